/*
 * Registers the rooms of the dates: the steps of each evening, the last looks, the way in and out,
 * the pauses and the morning message. Registration only stores set-up functions; who the partner
 * is and what the story has recorded are read when a room is set up. The steps' talks are run by
 * objDateStory, while the rooms around them are short timed scenes that fade on to the next. A
 * parting fades to `cutDateEnd`, which stops the music and moves the missions on.
 */
#include "game/dates/rooms.h"

#include "game/dates/date_story.h"
#include "game/dates/evenings.h"
#include "game/presentation/sound/room_sound.h"
#include "game/scenes/clock.h"
#include "game/scenes/evening.h"
#include "game/story/director.h"
#include "game/story/loader.h"
#include "game/terminal/terminal.h"

namespace vq::dates {
namespace {

void addSteps(Rooms& rooms, const Evening& evening) {
  const Set& set = *evening.set;
  for (const Step& step : evening.steps) {
    // The step is captured by copy because the list it comes from is gone once registration ends.
    // The set is captured by reference, which holds because the sets are constants that live as
    // long as the program.
    const auto setUp = [&set, step](RoomSetup& room) {
      const Partner partner = set.partner(room.state);
      dress(room, set);
      light(room, set, step.shot);
      panIn(room);
      placePlayer(room, partner, step.shot);
      room.add<objDateStory>(step, partner);
    };
    // The first step gets the opening picture whatever its shot. `megadate01_00` is a reverse
    // shot, for which `planOf` would give the wide picture, yet it is shown with
    // `megadate01Opening`.
    rooms.add(step.room, setUp, &step == &evening.steps.front() ? set.opening : set.planOf(step.shot));
  }
}

/// The last look at the partner, after the last word.
struct Parting {
  Room room;
  const Set* set;
  Ticks hold;
  int day;  ///< Of the evening that it ends, in one order of the story.
};

// One entry serves all of Rizodu's evenings and carries the day of the first, 4. The table is
// static, so the set-up functions can keep references into it.
constexpr Parting partings[] = {
    {"cutDateWinLast"_room, &flat, 75_ticks, 11},       {"dateVozi01_exit"_room, &terrace, 45_ticks, 2},
    {"cutDateVoveraLast"_room, &office, 75_ticks, 14},  {"dateVovera02_exit"_room, &office, 75_ticks, 8},
    {"dateVovera03_exit"_room, &office, 75_ticks, 14},  {"dateRizodu01_exit"_room, &farm, 90_ticks, 4},
    {"megadate01_exit"_room, &aurora, 75_ticks, 5},     {"megadate02_end"_room, &lookout, 145_ticks, 10},
    {"megadate03_end"_room, &afterwards, 75_ticks, 15}, {"goodbye_end"_room, &chamber, 30_ticks, lastDay},
};

void part(RoomSetup& room, const Parting& parting) {
  const Set& set = *parting.set;
  const Partner partner = set.partner(room.state);
  // Sets are told apart by address, so a copy of `chamber` would not count as it. The goodbye uses
  // the group shot, for which `light` adds nothing, and fades to white.
  const bool forGood = &set == &chamber;
  const Shot shot = forGood ? Shot::group : Shot::reverse;
  dress(room, set);
  light(room, set, shot);
  panAway(room);
  if (set.host == Partner::none)
    room.add<Portrait>(partner, shot);
  else
    placeWaving(room, partner);
  placePlayer(room, partner, Shot::reverse);
  scene(room).fadeAt(parting.hold, {"cutDateEnd"_room, besideChair.point},
                     forGood ? FadeColour::white : FadeColour::black);
}

void startDate(RoomSetup& room) {
  room.add<objCTRLwhichDate>();
  room.add<objAudMissCTRL>(DateLoading::way_in);
}

void endDate(RoomSetup& room) {
  State& state = room.state;
  room.add<objAudMissCTRL>(DateLoading::way_out);
  room.add<objDaytime>(objDaytime::When::roomEnd,
                       state.whichDay == lastDay ? DayTime::morning : DayTime::afterDate);

  objSoundStop& silence = room.add<objSoundStop>();
  // The lookout and the afterwards set play the same music as the aurora, so stopping the aurora's
  // covers all three mega dates.
  for (const Set* set : {&flat, &terrace, &office, &farm, &aurora, &chamber})
    silence.stop(set->music, StopFade::twoSeconds);
  if (state.whichDay == lastDay) silence.stop("sndBGMmissionSuccess"_snd, StopFade::twoSeconds);

  scene(room).hidesFog().fadeAt(90_ticks, {"cutHoloExit"_room, besideChair.point}).closing([&state] {
    state.hideFilter = false;
    state.advanceMissions(MissionState::synced, MissionState::dated, Site::terraforming);
  });
}

// `nextScene` is handed on while the room is set up, so it must be set before the player enters.
// The same holds for `fallSilent`.
void sitDown(RoomSetup& room) {
  scene(room)
      .blocksControl()
      .sound(30_ticks, "sndGenericClothingShuffle3"_snd)
      .fadeAt(60_ticks, room.state.nextScene);
}

void fallSilent(RoomSetup& room) { scene(room).blocksControl().fadeAt(30_ticks, room.state.nextScene); }

/// It is Radove's face on the terminal, whoever the player saw last night.
void playMessage(RoomSetup& room) {
  // The first time the whole message is read; once its key is touched, only column 5.
  const auto inFullOnce = [](Talk& talk) {
    talk.touched("msg_radove_01"_key) ? talk.pages({5}) : talk.all();
  };
  scrTerminal(room.game, TerminalKind::message);
  // The key is given by hand because `keyOf` rewrites only names that begin with `date`, and would
  // look for a key spelt `msgRadove01`.
  room.add<objDateStory>(
      Step("msgRadove01"_room, Shot::medium, "msg_radove_01"_key).reads(inFullOnce).then("msgEnd"_room),
      Partner::radove);
}

}  // namespace
}  // namespace vq::dates

void vq::addDateRooms(Rooms& rooms) {
  using namespace dates;
  // Each partner's three evenings, and the mega dates and the goodbye, on the days of one order of the story.
  const std::pair<std::vector<Evening> (*)(), std::vector<int>> outlines[] = {
      {radovesEvenings, {1, 6, 11}},
      {vozisEvenings, {2, 7, 12}},
      {voverasEvenings, {3, 8, 14}},
      {rizodusEvenings, {4, 9, 13}},
      {sharedEvenings, {stormDay, terraformingDay, shipDay, lastDay}},
  };
  for (const auto& [outline, days] : outlines) {
    const std::vector<Evening> evenings = outline();
    for (std::size_t i = 0; i < evenings.size(); ++i) {
      // Evenings and days are paired by index: Rizodu's second evening, at i = 1, gets day 9. An
      // outline with more evenings than days makes `at` throw.
      rooms.meet(Occasion{days.at(i), DayTime::night});
      addSteps(rooms, evenings[i]);
    }
  }
  for (const Parting& parting : partings) {
    rooms.meet(Occasion{parting.day, DayTime::night});
    rooms.add(
        parting.room, [&parting](RoomSetup& room) { part(room, parting); }, parting.set->parting);
  }

  describeSharedEvenings(rooms);
  rooms.meet(Occasion{firstDay, DayTime::night});
  rooms.add("cutDateStart"_room, startDate, "dateThreshold"_plan);
  rooms.add("cutDateEnd"_room, endDate, "dateThreshold"_plan);
  rooms.add("dateTrans_sit"_room, sitDown, "datePause"_plan);
  rooms.add("dateTrans_shuffle"_room, fallSilent, "datePause"_plan);
  rooms.meet(Occasion{firstDay, DayTime::morning});
  rooms.add("msgRadove01"_room, playMessage, flat.medium);
  addFlushRoom(rooms, {.room = "loadDateFlushPre"_room, .next = "cutDateStart"_room});
  addFlushRoom(rooms, {.room = "loadDateFlushPost"_room, .next = "cutDateEnd"_room});
}
