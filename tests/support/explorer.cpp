/*
 * Plays a mission by keyboard as a player would: it sets up the state, walks to doors and things,
 * presses confirm and collects the text that follows. Doors and things are looked up in the world
 * as it is now, so a lookup has to come after arrival in their room. `reach` hears out
 * interruptions with the shared `answers` and walks on, while `pushDoorTo` walks just once.
 */
#include "support/explorer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/player/player.h"

namespace vq::test {

Explorer::Explorer(Mission mission, Area area, int day) {
  run(8_frames);
  state().whichDay = day;
  state().whichAct = 1;
  state().dayTime = DayTime::mission;
  state().missions[mission] = MissionState::underWay;
  state().currentArea = area;
}

void Explorer::standIn(Arrival place) {
  game().ensure<objPlayer>().placeAt(place.resolve(game()).point);
  enter(place.room);
  run(16_frames);
}

void Explorer::arriveIn(Room room) {
  ASSERT_GE(runUntilIn(room, 900_frames), 0) << nameOf(room);
  run(15_ticks);
}

Pages Explorer::listen(const std::vector<Choice>& answers) {
  const Pages pages = readOn(*this, answers);
  run(20_ticks);
  return pages;
}

void Explorer::pushDoorTo(Room room) {
  ASSERT_TRUE(walkTo(*this, doorTo(room))) << nameOf(room) << " from " << nameOf(game().room());
  press(xKey);
}

void Explorer::follow(std::initializer_list<Room> route) {
  for (const Room room : route) {
    pushDoorTo(room);
    arriveIn(room);
  }
}

const Interactable& Explorer::thing(Key key) {
  for (const Interactable* candidate : game().world.all<Interactable>())
    if (candidate->globSet == key) return *candidate;
  throw std::out_of_range(std::string(key.name()));
}

const Exit& Explorer::doorTo(Room room) {
  // Only an exit's first destination counts; a room that stands second in the list is not found
  // here.
  for (const Exit* exit : game().world.all<Exit>())
    if (exit->destinations().front().room == room) return *exit;
  throw std::out_of_range(std::string(nameOf(room)));
}

void Explorer::reach(const Interactable& thing) {
  // A text box sends it round again even after arriving. Three interruptions still leave a fourth
  // walk to succeed; a fourth interruption fails the test.
  for (int remarks = 0; remarks < 4; ++remarks) {
    const bool arrived = walkTo(*this, thing);
    if (state().textBox != TextBox::none)
      listen(answers);
    else if (arrived)
      return;
  }
  FAIL() << thing.name() << " is out of reach in " << nameOf(game().room());
}

Pages Explorer::scan(Key key) {
  reach(thing(key));
  const Pages pages = scanHere(*this, answers);
  run(4_frames);
  EXPECT_TRUE(progress().done(key)) << key.name();
  return pages;
}

Pages Explorer::use(Key key) {
  reach(thing(key));
  press(xKey);
  return readOn(*this, answers);
}

}  // namespace vq::test
