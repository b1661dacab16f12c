/*
 * Walks the player through doors, locks, password doors, obstacles and lifts, and checks where
 * they end up and whether they are in control again. begin builds the test room with an exit
 * around the player's starting point, confirm operates it, and the test ends in expectArrival or
 * expectToStay. A ride goes from the test room through a passage room, chosen by the kind of exit
 * and the state of the missions, to nextRoom. Locks are read from progress, which lasts across the
 * rooms of a test.
 */
#include <algorithm>

#include "game/dialogue/ai_panel.h"
#include "game/player/doors.h"
#include "game/player/lift.h"
#include "game/player/tap_button.h"
#include "play.h"
#include "runtime/error.h"

namespace vq::test {
namespace {

using testing::EndsWith;

class Exits : public Play {
 protected:
  static constexpr Vec landing{40, 50};
  const Doorway doorway{Way::backRight, {nextRoom, landing}, "txt_elv_01"_txt};

  // Follows the ride in order: first the passage, with the player hidden, then nextRoom with the
  // player visible, free and on the landing. The waits must take more than 0 frames, so a room
  // that was already current does not count.
  void expectArrival(Room passage) {
    ASSERT_GT(runUntilIn(passage, 200_frames), 0);
    EXPECT_TRUE(state().hidePlayer);
    ASSERT_GT(runUntilIn(nextRoom, 400_frames), 0);
    EXPECT_EQ(player().position, landing);
    EXPECT_TRUE(player().visible);
    EXPECT_FALSE(state().cc_control());
  }

  // Waits 200 frames, far longer than the 30 between a door's signal and its passage, so a late
  // departure would be caught too.
  void expectToStay() {
    run(200_frames);
    EXPECT_EQ(game().room(), testRoom);
    EXPECT_FALSE(state().cc_control());
  }

  // Both finders dereference their result, so call them only while the room has an exit, or the
  // tap button is showing.
  Exit& theExit() { return *game().world.find<Exit>(); }
  Vec button() { return game().world.find<objUIcontextualTapButton>()->position; }
};

TEST_F(Exits, ADoorLeavesFifteenTicksAfterTheSignal) {
  Doorway toScene = doorway;
  toScene.bringMeBack = true;
  begin([&](RoomSetup& room) { openExit(room, zone, toScene); });
  EXPECT_EQ(state().labelMe, text("txt_elv_01"_txt));
  confirm();
  EXPECT_TRUE(state().cc_control());
  runUntil([&] { return findFade(game())->signalling(); });
  // Steps past the frame of the signal itself. The count that follows is in frames: fifteen ticks
  // make 30.
  run();
  EXPECT_EQ(runUntilIn("doorColAanim"_room), 30);
  runUntilIn(nextRoom);
  EXPECT_EQ(state().playerDir, Facing::upRight);
  // bringMeBack has stored the room and the spot the player left from.
  EXPECT_EQ(state().returnPoint.room, testRoom);
  EXPECT_EQ(state().returnPoint.point, start);
  EXPECT_EQ(runUntil([&] { return !anyFade(game()); }), 9);
}

TEST_F(Exits, APointerOpensADoorByADoubleTapOnItsButtonAsTheLabelSaysUntilItHasBeenDone) {
  const auto door = [&](RoomSetup& room) { openExit(room, zone, doorway); };
  begin(door);
  const std::string taught = text("txt_elv_01"_txt) + " - double-click the button";
  EXPECT_FALSE(shows(taught)) << "keys have their button's picture beside the name";
  // A tap anywhere tells the game that a pointer is in use, and the label then changes to teach
  // the double tap.
  tap(start);
  run(40_frames);
  EXPECT_TRUE(shows(taught));
  // A single tap only arms the button. The next tap, ten frames later, opens the door.
  tap(button());
  run(10_frames);
  EXPECT_FALSE(theExit().leaving());
  tap(button());
  expectArrival("doorColAanim"_room);

  begin(door);
  tap(start);
  run(40_frames);
  EXPECT_TRUE(shows(text("txt_elv_01"_txt)));
  EXPECT_FALSE(shows(taught)) << "once is enough";
}

// Standing in a doorway at the foot of the view, or at a desk, the player was under the button; at a
// doorway in the top left corner, the button went over their head and under the AI's face box.
TEST_F(Exits, TheTapButtonStandsOffThePlayerAndAboveTheLabelAndClearOfTheFaceBox) {
  const Rect view = game().world.camera.view();
  const Vec low{view.centre().x, view.bottom() - 4}, high{view.centre().x, view.y + 28};
  const Vec corner{view.x + 20, view.y + 90};
  const struct {
    const char* where;
    Vec feet;
    Rect zone;
  } doors[] = {{"at the foot of the view", low, Rect{low.x - 15, low.y - 20, 30, 24}},
               {"wide and low", low, Rect{view.x, low.y - 12, view.width, 16}},
               {"at the top, with no room over the head", high, Rect{high.x - 10, view.y, 20, 32}},
               {"in the top left corner", corner, Rect{view.x, corner.y - 40, 24, 48}}};
  for (const auto& [where, feet, door] : doors) {
    SCOPED_TRACE(where);
    begin([&](RoomSetup& room) { openExit(room, door, doorway); });
    player().placeAt(feet);
    tap(feet);
    run(40_frames);
    ASSERT_TRUE(game().world.exists<objUIcontextualTapButton>());
    const auto& shown = *game().world.find<objUIcontextualTapButton>();
    // Samples the player's body from just above the feet to 24 units up; y grows downwards, so the
    // height is subtracted.
    for (const double height : {1.0, 8.0, 16.0, 24.0})
      EXPECT_FALSE(shown.hit(game().world.toCanvas(feet - Vec{0, height}))) << "on the player " << height;
    const double stripTop = state().guiBL - 56.0;
    EXPECT_FALSE(shown.hit({game().world.toCanvas(shown.position).x, stripTop + 1})) << "on the label strip";
    const Rect face = aiFaceBoxFrame();
    int underFace = 0;
    // Tries a grid of points 6 units apart and counts the hits, so an overlap gives one failure
    // rather than one for each point.
    for (double x = face.x; x < face.right(); x += 6)
      for (double y = face.y; y < face.bottom(); y += 6) underFace += shown.hit({x, y}) ? 1 : 0;
    EXPECT_EQ(underFace, 0) << "under the face box";
    // A button that has moved out of the way must still work.
    tap(button());
    run(10_frames);
    tap(button());
    expectArrival("doorColAanim"_room);
  }
}

TEST_F(Exits, AnotherFadeOperatesNoExitAndSwallowsThePress) {
  // Three kinds of exit share the zone, so a press that got through would start a ride, a refusal
  // or a question, and each of these would show.
  begin([&](RoomSetup& room) {
    openExit(room, zone, doorway);
    lockExit(room, zone, doorway, {.toUnlockMe = "sys_permLock"_key});
    lift(room, zone, {.up = doorway.to});
  });
  // This fade belongs to none of the exits.
  startFade(game());
  run(25_frames);
  confirm();
  expectToStay();
}

TEST_F(Exits, AHeldPlayerIsNeverLeftBehind) {
  begin([&](RoomSetup& room) { openExit(room, zone, doorway); });
  confirm();
  // The player is moved out of the zone after the press; the door has already taken hold of them
  // and must finish the ride.
  player().placeAt({200, 100});
  expectArrival("doorColAanim"_room);
}

TEST_F(Exits, GatesShutOrRemoveAnOpenExit) {
  state().whichDay = 5;
  state().dayTime = DayTime::night;
  // It is night on day 5. dayTimeLock shuts the exit outside the time it names, so night leaves it
  // open and waking shuts it. lockTimes and dayLock shut it on a match, so day 5 locks and day 16
  // does not.
  const std::pair<Gates, bool> cases[] = {{{.dayTimeLock = DayTime::night, .dayLock = 16}, false},
                                          {{.dayTimeLock = DayTime::waking}, true},
                                          {{.lockTimes = {DayTime::night, DayTime::afterDate}}, true},
                                          {{.dayLock = 5}, true}};
  for (const auto& gated : cases) {
    begin([&](RoomSetup& room) { openExit(room, zone, doorway, gated.first); });
    EXPECT_EQ(theExit().locked(), gated.second);
  }
  // The room of the last case, which is locked, is still the current one.
  EXPECT_THAT(state().labelMe, EndsWith(text("txt_unusable"_txt)));
  confirm();
  expectToStay();

  // com_laptop is unset, and a killIf key in that state removes the exit altogether instead of
  // locking it.
  begin([&](RoomSetup& room) { openExit(room, zone, doorway, {.killIf = "com_laptop"_key}); });
  EXPECT_FALSE(game().world.exists<Exit>());
}

TEST_F(Exits, ALockRefusesUntilItsKeyTurnsWithinTheVisit) {
  // shutAt is the value of the key that keeps the exit shut: 0 for the locks that open once it is
  // set, 1 for reverseLock, which works the other way round.
  const struct {
    Lock lock;
    Key key;
    int shutAt;
  } cases[] = {{{.toUnlockMe = "com_laptop"_key, .myCheckDS = "com_panel"_key}, "com_laptop"_key, 0},
               {{.triggerLock = "com_tr1"_key}, "com_tr1"_key, 0},
               {{.reverseLock = "com_server"_key}, "com_server"_key, 1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.key.name());
    progress().set(each.key, each.shutAt);
    begin([&](RoomSetup& room) { lockExit(room, zone, doorway, each.lock); });
    EXPECT_THAT(state().labelMe, EndsWith(" - " + text("txt_locked"_txt)));
    confirm();
    EXPECT_EQ(state().stringMe, text("txt_wts_lck1"_txt));
    EXPECT_TRUE(playing("sndDoorLock_closed"_snd));
    read();
    expectToStay();

    // Flips the key, 0 to 1 or 1 to 0, without entering the room again, so the lock has to be read
    // at the press and not when the room is built.
    progress().set(each.key, 1 - each.shutAt);
    confirm();
    EXPECT_TRUE(playing("sndDoorLock_open"_snd));
    expectArrival("doorColAanim"_room);
    run(20_frames);
  }
  // Only the first case names com_panel, so its record has to last through the other two.
  EXPECT_TRUE(progress().done("com_panel"_key));
}

TEST_F(Exits, APadOpensALevelExitOnceItsKeyIsSet) {
  host.input.feed(rt::PadNotice{0, true});
  begin([&](RoomSetup& room) { levelExit(room, zone, doorway, "com_laptop"_key); });
  press(rt::PadButton::face1);
  EXPECT_EQ(state().textBox, TextBox::open);
  read();
  expectToStay();
  progress().set("com_laptop"_key);
  press(rt::PadButton::face1);
  expectArrival("doorColAanim"_room);
}

TEST_F(Exits, ASilentLockOnlySounds) {
  begin([&](RoomSetup& room) {
    lockExit(room, zone, doorway, {.toUnlockMe = "sys_permLock"_key, .noText = true});
  });
  confirm();
  EXPECT_TRUE(playing("sndTermNo"_snd));
  // Without text there is nothing to read, so the player must not be held either.
  EXPECT_EQ(state().textBox, TextBox::none);
  EXPECT_FALSE(state().cc_control());
}

TEST_F(Exits, APasswordDoorHoldsThePlayerFromTheRightEntryOn) {
  const auto door = [&](bool notReady) {
    // notReady is captured by value, so the setup does not depend on a parameter that ends with
    // the call to door.
    begin([&, notReady](RoomSetup& room) {
      passwordExit(room, zone, doorway, {.globSet = "com3_dr4F"_key, .pwLock = "7", .notReady = notReady});
    });
    confirm();
  };
  door(true);
  EXPECT_EQ(state().stringMe, text("txt_dr_notReady"_txt));
  read();
  expectToStay();

  door(false);
  // Answer 2 walks away from the door; answer 1, further down, brings up the keyboard.
  answer('2');
  expectToStay();
  confirm();
  answer('1');
  run(60_ticks);
  press(rt::keyOf('7'));
  run(15_ticks);
  press(rt::Key::enter);
  run(2_frames);
  // Left is held down while the door is opening. The wait ends on a change of room or on the first
  // step, so a player who was let go too early would still be in the test room, and the next check
  // would fail.
  hold(rt::Key::left);
  runUntil([&] { return game().room() != testRoom || player().position != start; });
  hold(rt::Key::left, false);
  EXPECT_EQ(game().room(), "doorColAanim"_room);
  EXPECT_TRUE(progress().done("com3_dr4F"_key));
}

TEST_F(Exits, VinesRecedeSendThePlayerBackAndThenLetThemThrough) {
  begin([&](RoomSetup& room) {
    obstacleExit(room, zone, doorway,
                 {.toUnlockMe = "com_laptop"_key,
                  .myDS = "com_panel"_key,
                  .toolPage = "txt_dr_right"_txt,
                  .animToUse = "doorVine"_room,
                  .animWay = Way::frontLeft});
  });
  confirm();
  read();
  expectToStay();

  // With the key set, the same press shows the tool page and plays the clearing in a passage of
  // its own, which leads back here and not to nextRoom.
  progress().set("com_laptop"_key);
  confirm();
  EXPECT_EQ(state().stringMe, text("txt_dr_right"_txt));
  read();
  ASSERT_GT(runUntilIn("doorVine"_room), 0);
  ASSERT_GT(runUntilIn(testRoom), 0);
  EXPECT_EQ(player().position, start);
  EXPECT_EQ(state().playerDir, Facing::downLeft);
  EXPECT_TRUE(progress().done("agr_machine02"_key));
  read();
  EXPECT_EQ(state().stringMe, text("txt_trigText"_txt));
  // 2 marks the obstacle as cleared, so the next press is an ordinary departure.
  EXPECT_EQ(progress()["com_panel"_key], 2);

  // A cleared obstacle does not hold the player, who may think better of it.
  confirm();
  player().placeAt({200, 100});
  expectToStay();
  player().placeAt(start);
  confirm();
  expectArrival("doorColAanim"_room);
}

TEST_F(Exits, AForcedDoorIsPassedAtOnce) {
  progress().set("com_laptop"_key);
  // No animToUse is given, so there is no trip out and back: one press clears the obstacle and
  // passes through.
  begin([&](RoomSetup& room) {
    obstacleExit(room, zone, doorway, {.toUnlockMe = "com_laptop"_key, .myDS = "com_panel"_key});
  });
  EXPECT_THAT(state().labelMe, EndsWith(" - " + text("txt_usable"_txt)));
  confirm();
  read();
  expectArrival("doorColAanim"_room);
  EXPECT_EQ(progress()["com_panel"_key], 2);
}

TEST_F(Exits, ALiftRidesWhereTheAnswerSays) {
  // elsewhere is not the room that expectArrival waits for, so a lift that went the wrong way
  // would fail.
  const Arrival there = doorway.to, elsewhere = "colAHallE"_room;
  // The digit counts the answers on offer, not fixed directions. With both ways open 1 is up, 2 is
  // down and 3 stays; with only one way, 1 takes it, even if it is down, and 2 stays. An empty
  // ride means that the player stays.
  const struct {
    Lift settings;
    char digit;
    std::optional<Room> ride;
  } cases[] = {
      {{.up = there, .down = elsewhere}, '1', "doorElevUp"_room},
      {{.up = there, .down = there}, '3', {}},
      {{.up = there}, '2', {}},
      {{.elevType = LiftType::monorail, .up = elsewhere, .down = there}, '2', "doorElevDown"_room},
      {{.elevType = LiftType::ladder, .exitDir = Way::backRight, .down = there}, '1', "doorElevDown"_room}};
  for (const auto& each : cases) {
    begin([&](RoomSetup& room) { lift(room, zone, each.settings); });
    run(10_frames);
    confirm();
    answer(each.digit);
    each.ride ? expectArrival(*each.ride) : expectToStay();
  }
  // The last case was a ladder with exitDir backRight. The player comes off it facing downLeft,
  // the reverse of what a doorway with that way gives.
  EXPECT_EQ(state().playerDir, Facing::downLeft);
  // The climbing sound must not run on after the arrival.
  EXPECT_FALSE(playing("sndDoorLadder1"_snd));
}

TEST_F(Exits, ALiftUnlockedDuringTheVisitRides) {
  begin([&](RoomSetup& room) { lift(room, zone, {.up = doorway.to, .toUnlockMe = "com_laptop"_key}); });
  confirm();
  // A locked lift refuses before it asks where to go.
  EXPECT_EQ(state().stringMe, text("txt_wts_lck1"_txt));
  read();
  expectToStay();
  progress().set("com_laptop"_key);
  confirm();
  answer('1');
  expectArrival("doorElevUp"_room);
}

TEST_F(Exits, ThePassageFollowsTheMissionUnderWay) {
  state().currentArea = Area::comms;
  // This mission belongs to another site than the current area, so it does not change the passage.
  state().missions[{Site::mines, 2}] = MissionState::underWay;
  EXPECT_EQ(scr_areaCheck(state()), "doorColAanim"_room);
  state().missions[{Site::comms, 1}] = MissionState::underWay;
  EXPECT_EQ(scr_areaCheck(state()), "doorOutside1"_room);
  state().currentArea = Area::mines;
  EXPECT_EQ(scr_areaCheck(state()), "doorCaves3"_room);
}

TEST_F(Exits, EveryPassageDeliversAndHandsBackControl) {
  state().whichDay = 1;
  // Both possible destinations are set, so the ride ends in nextRoom whichever of them a passage
  // uses.
  state().returnPoint = state().doorSlot(state().whichWay) = {nextRoom, landing};
  begin();
  for (const Room passage : allRooms()) {
    // Passages are found by their name, so a room added under a door name is tested without a
    // change here.
    if (!nameOf(passage).starts_with("door")) continue;
    SCOPED_TRACE(nameOf(passage));
    // The previous ride left the player on the landing; moving them away gives the check of their
    // position a meaning.
    player().placeAt(start);
    game().goTo(passage);
    expectArrival(passage);
    EXPECT_FALSE(state().hideAI);
    EXPECT_FALSE(state().titleScreen);
    run(40_frames);
  }
}

TEST_F(Exits, ThePicturesAheadAreReadiedFromTheDoorOnAndThroughEveryPassage) {
  const std::vector<rt::Layer>& layers = game().planOf(nextRoom).layers;
  // all_of is true for an empty list, so without layers readied would prove nothing.
  ASSERT_FALSE(layers.empty());
  // True when each layer image of nextRoom is already being drawn somewhere in the world with
  // alpha 0, unseen but in use before the room is entered.
  const auto readied = [&] {
    return std::ranges::all_of(layers, [&](const rt::Layer& layer) {
      return std::ranges::any_of(game().host.picture.world, [&](const rt::DrawCommand& command) {
        const auto* sprite = std::get_if<rt::SpriteCommand>(&command);
        return sprite && sprite->sprite == layer.image && sprite->paint.alpha == 0;
      });
    });
  };
  state().whichDay = 1;
  begin([&](RoomSetup& room) { openExit(room, zone, doorway); });
  EXPECT_FALSE(readied());
  confirm();
  run();
  EXPECT_TRUE(readied()) << "as the screen darkens";

  for (const Room passage : allRooms()) {
    if (!nameOf(passage).starts_with("door")) continue;
    SCOPED_TRACE(nameOf(passage));
    state().returnPoint = state().doorSlot(state().whichWay) = {nextRoom, landing};
    game().goTo(passage);
    run(2_frames);
    // A passage may have moved on within the two frames, and then there is nothing left to check
    // in it.
    if (game().room() == passage) {
      EXPECT_TRUE(readied());
    }
    runUntilIn(nextRoom, 400_frames);
  }
}

TEST_F(Exits, InThePrologueTheAIStaysHiddenUntilTheTower) {
  state().doorSlot(state().whichWay) = {nextRoom, landing};
  for (const Room front : {"colAhub"_room, "commsA1F"_room}) {
    // Only the room behind the front way changes between the passes; the ride itself still goes to
    // nextRoom.
    state().doorSlot(Way::front).room = front;
    enter("doorCommsAnim"_room);
    runUntilIn(nextRoom);
    // Expects the AI to stay hidden for colAhub and to appear for commsA1F.
    EXPECT_EQ(state().hideAI, front != "commsA1F"_room);
  }
}

TEST_F(Exits, EverySpotOfARoomIsAPlaceToStand) {
  const rt::PlanInfo& plan = game().planOf(nextRoom);
  ASSERT_FALSE(plan.spots.empty());
  for (const auto& spot : plan.spots)
    EXPECT_FALSE(plan.blocked(Arrival(nextRoom, spot.first.c_str()).resolve(game()).point)) << spot.first;
  // An unknown spot name must stop the game with an error and not fall back to some default place.
  EXPECT_THROW(Arrival(nextRoom, "nowhere").resolve(game()), rt::FatalError);
}

}  // namespace
}  // namespace vq::test
