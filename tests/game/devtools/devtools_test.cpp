/*
 * Drives the developer tools through key, pad, stick and mouse input and checks them by what is on
 * the screen and in the game's state. Most tests start from a Developer, a Stage that has entered
 * the title room with a pad connected and, unless told otherwise, the tools switched on. The
 * launcher tests pick rows of its menu, the overlay tests use hotkeys while debugKey is held, and
 * the last ones run the placeholder objects.
 */
#include <gmock/gmock.h>

#include "game/devtools/launcher.h"
#include "game/devtools/overlay.h"
#include "game/devtools/placeholders.h"
#include "game/player/floor.h"
#include "game/player/player.h"
#include "game/story/missions.h"
#include "support/reader.h"
#include "support/stage.h"

namespace vq::test {
namespace {

using rt::keyOf;
using rt::PadButton;

class Developer : public Stage {
 public:
  explicit Developer(bool developer = true) : Stage({.developer = developer}) {
    // The pad is announced before the title room is entered, as the tests steer with its buttons
    // and stick.
    host.input.feed(rt::PadNotice{0, true});
    enter("titleNew"_room);
    state().pauseTimeout = PauseTimeout::done;
    run();
  }

  void pressTimes(int times, PadButton button) {
    for (int i = 0; i < times; ++i) press(button);
  }

  /// Opens the launcher, goes down so many rows and confirms.
  void launch(int row) {
    press(keyOf('M'));
    pressTimes(row, PadButton::down);
    press(rt::Key::enter);
  }

  void enterEmpty(Room room) {
    blank(room);
    enter(room);
  }
};

TEST(DeveloperTools, AreDeadInAnyOtherBuild) {
  Developer stage(false);
  stage.hold(debugKey);
  for (const char letter : {'M', 'H', 'G', 'F'}) stage.press(keyOf(letter));
  stage.press(PadButton::right);
  EXPECT_FALSE(stage.shows("DEBUG MISSION SELECT") || stage.shows("GLOBAL STATE"));
  EXPECT_FALSE(stage.game().world.exists<objDebugMissionSelect>());
  EXPECT_FALSE(stage.state().debugShowTestButtons || stage.state().hideFilter);
  EXPECT_EQ(stage.state().whichDay, prologueDay);
}

TEST(Launcher, EveryRowPutsThePlayerOnTheFloorOfItsRoom) {
  // One day for each launcher row. The first rows are the missions in the order of the content,
  // and the last, row 18 on day 4, is the date that the next test reaches by going up.
  constexpr int days[] = {1, 6, 11, 2, 7, 12, 3, 8, 13, 4, 9, 14, 10, 15, 1, 1, 2, 3, 4};
  const Stage probe;
  const auto missions = probe.content.missions.all();
  for (int row = 0; row < std::ssize(days); ++row) {
    SCOPED_TRACE(row);
    const bool flight = row < std::ssize(missions);
    const Room room = flight ? missions[row].start.room : row == 14 ? "colAMission"_room : "colAHallF"_room;
    // A fresh game for each row, since a launch leaves its day and missions behind.
    Developer stage;
    // A saved game that waits to be resumed must not divert it.
    stage.state().gameLoaded = GameLoaded::waiting;
    stage.state().checkPoint = Checkpoint::midMission;
    // Rows whose room the content lacks are passed over here; the refusal itself has its own test.
    if (!stage.content.rooms.has(room)) continue;
    stage.launch(row);
    ASSERT_GE(stage.runUntilIn(room), 0);
    stage.run(10_ticks);
    EXPECT_EQ(stage.state().whichDay, days[row]);
    // The act must suit the day, or no save of the launched game would be taken.
    EXPECT_EQ(stage.state().whichAct, days[row] > terraformingDay ? 3 : days[row] >= stormDay ? 2 : 1);
    EXPECT_EQ(stage.state().missionIn(MissionState::underWay),
              flight ? std::optional(missions[row].mission) : std::nullopt);
    EXPECT_FALSE(blockedAt(stage.game(), stage.game().player->position));
    EXPECT_FALSE(stage.state().debugMissionMenuOpen);
  }
}

TEST(Launcher, ADateClearsTheMissionsAndSyncsItsPartners) {
  Developer stage;
  // A synced mission at another site, and below it another area, give the launch something to
  // replace.
  stage.state().missions[{Site::domes, 2}] = MissionState::synced;
  stage.state().currentArea = Area::domes;
  stage.press(keyOf('M'));
  // Up from the first row wraps round to the last.
  stage.press(rt::Key::up);
  EXPECT_TRUE(stage.shows("> Vovera date 1   [Day 4]"));
  stage.press(xKey);
  EXPECT_EQ(stage.state().missionIn(MissionState::synced), Mission{Site::colonyB});
  EXPECT_EQ(stage.state().dayTime, DayTime::night);
  EXPECT_EQ(stage.state().aiStatus, AiStatus::busy);
  EXPECT_EQ(stage.state().currentArea, Area::home);
}

TEST(Launcher, RefusesARoomThatIsNotThere) {
  Developer stage;
  // Emptied only now, because the constructor had to enter the title room first.
  stage.content.rooms = {};
  stage.launch(0);
  stage.run(10_ticks);
  EXPECT_EQ(stage.game().room(), "titleNew"_room);
  EXPECT_EQ(stage.state().whichDay, prologueDay);
  EXPECT_FALSE(stage.state().missionIn(MissionState::underWay));
}

TEST(Launcher, AHeldStickRepeatsAndEscapeLeavesWithoutPausing) {
  Developer stage;
  stage.press(keyOf('M'));
  stage.host.input.feed(rt::StickMoved{0, rt::PadAxis::vertical, 1});
  // The first step falls within 8 frames and the repeat on the frame after: from the first row to
  // Mission 2, then to Mission 3.
  stage.run(8_frames);
  EXPECT_TRUE(stage.shows("> Mission 2   [Day 6]"));
  stage.run();
  EXPECT_TRUE(stage.shows("> Mission 3   [Day 11]"));
  stage.press(cancelKey);
  EXPECT_FALSE(stage.state().guiOn || stage.state().debugMissionMenuOpen);
}

TEST(Overlay, ShowsWhileHeldWithEveryLineOnTheScreen) {
  Developer stage;
  stage.enter([](RoomSetup& room) {
    room.place<objPlayer>(Vec{50, 50});
    room.place<objFreeTrigger>(Vec{50, 50});
  });
  stage.state().missions[{Site::mines, 0}] = MissionState::broughtHome;
  stage.hold(debugKey);
  stage.run(2_frames);
  EXPECT_TRUE(stage.shows("curObj object: objFreeTrigger"));
  EXPECT_TRUE(stage.shows("missions[1,0] = ready to sync; missionItems=2"));
  // Goes through whatever texts were drawn, so that a line added to the overlay later is held to
  // the same limit.
  for (const rt::DrawCommand& command : stage.host.picture.overlay)
    if (const auto* text = std::get_if<rt::TextCommand>(&command)) {
      EXPECT_LT(text->position.y, stage.state().mainHH - 20) << text->text;
    }
  stage.hold(debugKey, false);
  stage.run();
  EXPECT_FALSE(stage.shows("GLOBAL STATE"));
}

TEST(Overlay, HotkeysStepTheCalendarWithinItsBounds) {
  Developer stage;
  State& state = stage.state();
  // The hub of act 2 must be there before the day steps into that act, as the room changes along
  // with it.
  stage.blank("colAhub_act2"_room);
  stage.enterEmpty("colAhub"_room);
  stage.hold(debugKey);
  stage.pressTimes(6, PadButton::right);
  EXPECT_EQ(stage.game().room(), "colAhub_act2"_room);
  EXPECT_EQ(state.whichAct, 2);
  // More presses than there are days left, so the calendar has to stop by itself at 21.
  stage.pressTimes(30, PadButton::right);
  stage.pressTimes(9, PadButton::down);
  EXPECT_EQ(std::tuple(state.whichDay, state.whichAct, state.dayTime), std::tuple(21, 3, DayTime::waking));

  stage.enterEmpty("colAhub"_room);
  // Thirty days back from 21 would be -9, but the calendar stops at -1.
  stage.pressTimes(30, PadButton::left);
  stage.pressTimes(9, PadButton::up);
  stage.pressTimes(3, PadButton::rightShoulder);
  EXPECT_EQ(stage.game().room(), "colAhub"_room);
  EXPECT_EQ(std::tuple(state.whichDay, state.whichAct, state.dayTime), std::tuple(-1, 0, DayTime::afterDate));

  // From -1 a step to the right would show as 0 if the open terminal did not block it.
  state.terminal = Terminal::open;
  stage.press(PadButton::right);
  EXPECT_EQ(state.whichDay, -1);
}

TEST(Overlay, BothResetKeysTogetherGoBackToTheFirstMorning) {
  Developer stage;
  stage.state().missions[{Site::rift}] = MissionState::underWay;
  stage.hold(debugKey);
  stage.hold(keyOf('U'));
  stage.run();
  stage.press(keyOf('I'));
  EXPECT_EQ(stage.runUntilIn("colAMission"_room, 10_ticks), -1);

  stage.hold(keyOf('U'), false);
  stage.hold(keyOf('U'));
  stage.press(keyOf('I'));
  ASSERT_GE(stage.runUntilIn("colAMission"_room, 10_ticks), 0);
  stage.run(10_ticks);
  EXPECT_EQ(stage.state().whichDay, 1);
  EXPECT_EQ(stage.state().missions[{Site::rift}], MissionState::notStarted);
  EXPECT_FALSE(blockedAt(stage.game(), stage.game().player->position));
}

TEST(Buttons, EachFlipsItsOwnSwitchInAnyRoomOnceShown) {
  Developer stage;
  const State& state = stage.state();
  // Clicks at a distance from the right edge and gives the four switches as digits, in the order
  // debugMode, debugShowControlObjects, debugAlwaysRun, forceMobileUI.
  const auto switchesAfterClick = [&](double inset) {
    stage.click({state.mainWW - inset, state.mainHH - 120.0});
    return fmt::format("{:d}{:d}{:d}{:d}", state.debugMode, state.debugShowControlObjects,
                       state.debugAlwaysRun, state.forceMobileUI);
  };
  EXPECT_EQ(switchesAfterClick(320), "0000");
  stage.press(keyOf('H'));
  stage.enterEmpty(Stage::testRoom);
  EXPECT_EQ(switchesAfterClick(220), "1000");
  EXPECT_EQ(switchesAfterClick(320), "1100");
  // 370 falls in the gap between the buttons hit at 320 and 420, so nothing flips.
  EXPECT_EQ(switchesAfterClick(370), "1100");
  EXPECT_EQ(switchesAfterClick(420), "1110");
  EXPECT_EQ(switchesAfterClick(520), "1111");
  EXPECT_EQ(switchesAfterClick(220), "0111");
}

TEST(Placeholders, TheDirectorTheReadoutTheSpawnerAndTheWatermarkRun) {
  test::Stage stage;
  stage.state().debugMode = stage.state().debugSkip = true;
  stage.enter([](RoomSetup& room) {
    room.add<objDebug1>();
    room.add<objDirector>();
    room.add<objDraw>();
    room.add<objPCMacBeta>();
  });
  EXPECT_TRUE(stage.game().player);
  EXPECT_FALSE(stage.state().debugSkip);
  EXPECT_TRUE(stage.shows("BETA"));
  EXPECT_FALSE(stage.shows("PERS0:"));

  stage.hold(rt::keyOf('C'));
  stage.run();
  EXPECT_TRUE(stage.state().cc_control());
  stage.press(rt::Key::numpad1);
  stage.run(15_ticks);
  EXPECT_EQ(stage.game().world.find<objDirector>()->cut01, objDirector::Cut::running);
  EXPECT_TRUE(stage.shows("PERS0:"));
}

TEST(Placeholders, TheUnwrittenTextSpeaksOnceAndTheCardSkipsToTheMorning) {
  Developer stage;
  stage.enter([](RoomSetup& room) {
    room.place<objPlayer>(Vec{50, 50});
    room.place<objFreeTrigger>(Vec{50, 50});
  });
  // The trigger is gone after its two pages, so standing on its place cannot start them again.
  EXPECT_EQ(readOn(stage), (Pages{"Need text", "still need text"}));
  EXPECT_FALSE(stage.game().world.exists<objFreeTrigger>());

  // The card leads to cutMorning, which needs a room to arrive in.
  stage.blank("cutMorning"_room);
  stage.enter([](RoomSetup& room) { room.add<objIntro01>(); });
  EXPECT_TRUE(stage.shows("Now entering debug mode"));
  stage.press(xKey);
  EXPECT_GE(stage.runUntilIn("cutMorning"_room), 0);
  EXPECT_TRUE(stage.state().debugSkip);
}

}  // namespace
}  // namespace vq::test
