/*
 * Turns the evening's state into destinations: the next night talk or day's card, the date's room
 * and partner, the ending, and the message lamp. The objects do this as their room is created,
 * except that the goodnight waits for its fade before it picks a route.
 */
#include "game/scenes/evening.h"

#include "game/story/missions.h"

namespace vq {
namespace {

/// The hologram menu stores 1 and 2 from its first page and 4 and 5 from its second; 3 turns the page.
Partner partnerOfChoice(int choice) {
  switch (choice) {
    case 1: return Partner::radove;
    case 2: return Partner::vozi;
    case 4: return Partner::rizodu;
    case 5: return Partner::vovera;
    default: return Partner::none;
  }
}

}  // namespace

void objGoodnight::create() {
  state.beginScene();
  state.hideFilter = true;
  state.day4Flash = false;
  after(15_ticks, [this] { leave_.start(); });
}

void objGoodnight::route() {
  // Only evenings after the first night get a talk. On storm day with the time still evening, for
  // example, the route is cut_day05_night.
  if (state.dayTime != DayTime::evening || state.whichDay == firstNight)
    return game.goTo({"cutDayCount"_room, offStage});
  game.goTo(state.whichDay == stormDay          ? "cut_day05_night"_room
            : state.whichDay == terraformingDay ? "cut_day10_night"_room
                                                : "cut_day01_night"_room);
}

void objCTRLwhichDate::create() {
  state.beginScene();
  switch (state.whichDay) {
    case stormDay: return chooseMegaDate("megadate01_00"_room, "cla_tr14"_key, state.whichMega1);
    case terraformingDay: return chooseMegaDate("megadate02_00"_room, "cut_day10_sync"_key, state.whichMega2);
    case shipDay: return chooseMegaDate("megadate03_00"_room, "cla_ship03"_key, state.whichMega3);
    case lastDay:
      state.whichDate = "goodbye_00"_room;
      if (state.whichMega3 != Partner::none) state.whoDate = state.whichMega3;
      return;
    default:
      // On ordinary days a synced dome mission supplies both the room and the partner. Without
      // one, the values already in the state stand.
      if (const auto synced = state.missionIn(MissionState::synced, Site::domes)) {
        state.whichDate = game.content.missions.at(*synced).date;
        // The cast relies on Site and Partner using the same numbers for the domes.
        state.whoDate = static_cast<Partner>(synced->site);
      }
  }
}

void objCTRLwhichDate::chooseMegaDate(Room first, Key choice, Partner& chosen) {
  // Partner indices and track slots are ordered differently: index 1 counts in slot 3, index 2 in
  // slot 1.
  constexpr std::size_t trackSlotOf[] = {0, 3, 1, 2};
  state.whichDate = first;
  const Partner partner = partnerOfChoice(progress[choice]);
  // The room is already set by now, so a missing choice changes neither the partner nor the track.
  if (partner == Partner::none) return;
  state.whoDate = chosen = partner;
  ++state.dateTrack[trackSlotOf[indexOf(partner)]];
}

void objCTRLwhichEnd::create() {
  if (game.room() == "cut_day16_end03a"_room) state.whichEnd = Ending::vornal;
  if (game.room() == "cut_day16_end03b"_room) state.whichEnd = Ending::quibri;
}

void objMsgCTRL::create() {
  // From the evening of message day onwards the flag keeps its earlier value.
  if (state.whichDay != messageDay)
    state.hasMsg = false;
  else if (state.dayTime < DayTime::evening)
    state.hasMsg = !progress.touched("msg_radove_01"_key);
}

}  // namespace vq
