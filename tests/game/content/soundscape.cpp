/*
 * Works out which sound groups are loaded and which sounds still play as a room is entered, by
 * running a visit through the rooms that come before it. soundscapeBefore keeps each answer for
 * the life of the process, so find runs one visit for each pair of room and moment. The mixer is
 * read last, after the step into a silent room.
 */
#include "soundscape.h"

#include <fnmatch.h>

#include <map>

#include "game/story/missions.h"
#include "rehearsal/visit.h"
#include "rooms_to_come.h"
#include "support/stage.h"

namespace vq::test {
namespace {

constexpr Frames loadingTime = 20_ticks;

bool isDate(Room room) {
  // Takes dateWin01_01 but not a name that begins with dateEnd; fnmatch gives 0 for a match.
  return fnmatch("@(date!(End*)|megadate*|goodbye*|cutDate*Last)", std::string(nameOf(room)).c_str(),
                 FNM_EXTMATCH) == 0;
}

Soundscape find(Room room, rehearsal::Moment moment) {
  if (room == "setup"_room) return {};
  rehearsal::Visit visit(bakedCatalog(), contentWithStandIns(), "loadStart"_room,
                         {.day = moment.day, .time = moment.time});
  Game& game = visit.game();
  const auto passThrough = [&](Room next, Frames stay) {
    game.goTo(next);
    visit.run(stay);
  };
  passThrough("loadStart"_room, loadingTime);
  passThrough("loadColA"_room, loadingTime);
  const std::optional<Mission> mission = game.state.missionIn(MissionState::underWay);
  if (mission) passThrough("loadMission"_room, loadingTime);
  if (isDate(room)) passThrough("cutDateStart"_room, loadingTime);

  if (!game.planOf(room).floor.empty() && !game.content.missions.startingIn(room)) {
    // With a mission under way the stop is that mission's missionCP2. Otherwise day -1 leads to
    // the shuttle bay, and day 3 in the morning to the bedside.
    const Room arrivesHome = moment.day < 0 || moment.time == DayTime::back ? shuttleBay.room : bedside.room;
    passThrough(mission ? game.content.missions.at(*mission).missionCP2 : arrivesHome, 1_frames);
  }
  // Any silent room will do, to end what belongs to the last one alone.
  passThrough("logoTitle"_room, 1_frames);

  Soundscape found;
  for (const Sound sound : allSounds()) {
    if (const int group = number(soundGroupOf(sound)); game.mixer.groupLoaded(group))
      found.groups.insert(group);
    if (game.mixer.playing(sound)) found.loops.insert(sound);
  }
  return found;
}

}  // namespace

const Soundscape& soundscapeBefore(Room room, rehearsal::Moment moment) {
  static std::map<std::pair<Room, rehearsal::Moment>, Soundscape> known;
  const std::pair key(room, moment);
  // Entries of a std::map stay where they are, so references handed out earlier survive later
  // additions.
  if (!known.contains(key)) known.emplace(key, find(room, moment));
  return known.at(key);
}

}  // namespace vq::test
