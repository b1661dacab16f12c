/*
 * Runs the hotspots that take the player out of a room to a story scene or to the mission select.
 * Each touch() claims the label and passes a destination, if there is one, to offer(), which waits
 * for the button and then starts the leaving. The day, the hour, the AI's status and the missions
 * done decide whether a hotspot stays, what it is called and where it leads.
 */
#include "game/world/home/hotspots.h"

#include "game/story/missions.h"

namespace vq {

void StoryHotspot::offer(std::optional<Destination> destination) {
  showTapButton();
  // The button is shown by now even without a destination. Only a push with somewhere to go, no
  // open text box and no fade under way gets further.
  if (!pushed() || !destination || state.textBox == TextBox::open || anyFade(game)) return;
  dropText(game);
  state.holds.take(Hold::door, Span::rooms);
  // The place is noted while the player is still in it, and destination_ is filled before leave_
  // starts.
  state.returnPoint = game.here();
  game.player->stopPath();
  destination_ = *destination;
  leave_.start();
}

void objMissionSelect::create() {
  StoryHotspot::create();
  myLabel = "txt_clb_msnslct"_txt;
  const MissionDef* mission = game.content.missions.startingIn(game.room());
  const bool flightTime = state.dayTime == DayTime::morning || state.dayTime == DayTime::mission;
  // The shuttle bay goes by the hour. Elsewhere the mission that starts in this room must have its
  // doneKey touched; a room where no mission starts is not grounded.
  const bool grounded =
      game.room() == "colAMission"_room ? !flightTime : mission && !progress.touched(mission->doneKey);
  if (state.whichDay < firstDay || grounded) remove();
}

void objMissionSelect::touch() {
  claim(name(), Action::confirm);
  offer(Destination{"missionSelect"_room, {224, 83}});
}

void objCoreAccess::create() {
  StoryHotspot::create();
  switch (state.dayTime) {
    case DayTime::waking: myLabel = "txt_clb_core0m"_txt; break;
    case DayTime::morning: myLabel = "txt_clb_core00"_txt; break;
    case DayTime::mission: myLabel = "txt_clb_core01"_txt; break;
    case DayTime::back: myLabel = "txt_clb_core02"_txt; break;
    case DayTime::evening: myLabel = "txt_clb_core03"_txt; break;
    default: myLabel = "txt_clb_core04"_txt;
  }
}

std::optional<Destination> objCoreAccess::route() const {
  const DayTime time = state.dayTime;
  const auto to = [](Room room) { return Destination{room, {144, 190}}; };
  if (time == DayTime::evening || (state.aiStatus != AiStatus::available && state.whichDay != shipDay))
    return {};
  // The order decides: the last day comes before the tests of the hour, and waking before the
  // prologue's own routes. So the prologue's night leads to the mission select, its waking to the
  // morning scene, and the mission hour of an ordinary day to nothing.
  if (state.whichDay == lastDay) return to("cut_day16_end00"_room);
  if (time == DayTime::waking) return to("cut_day01_morn"_room);
  if (state.whichDay == prologueDay) {
    if (time == DayTime::night) return Destination{"missionSelect"_room, {192, 190}};
    if (time <= DayTime::back) return to("cutAIaccess1"_room);
  }
  if (time == DayTime::morning) return to("cut_day01_morn"_room);
  if (time == DayTime::back) return to("cutSyncCheck"_room);
  return {};
}

void objCoreAccess::touch() {
  const std::optional<Destination> destination = route();
  // On the day of the ship the AI answers even while it sulks, though the label says otherwise.
  const bool looksOpen =
      destination && (state.aiStatus == AiStatus::available || state.dayTime == DayTime::waking);
  claim(looksOpen ? name() : name() + " - " + game.texts["txt_unusable"_txt],
        destination ? Action::confirm : Action::none);
  // This goes by the destination alone, so a core labelled unusable can still be entered when
  // route() gives a way.
  offer(destination);
}

}  // namespace vq
