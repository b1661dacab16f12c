/*
 * Walks a player about the base and checks which doors, things and texts each hour of the story
 * offers. The helpers build on each other: begin sets the clock and places the player, use walks
 * to a thing known by its label and presses, and go, read and expectRefusal add what should
 * follow. The clock has to be set before a room is entered, because rooms arrange their ways by
 * it. Besides whole days played on foot, tables of moments cover the open ways and the gazette,
 * and several tests measure the camera or where a walk or a tap ends.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/dialogue/hotspot.h"
#include "game/player/exit.h"
#include "game/player/player.h"
#include "game/world/home/gazette.h"
#include "support/walker.h"

namespace vq::test {
namespace {

using enum DayTime;
using enum Choice;
using testing::ElementsAre;

/// A player who gets about the base on foot, and reads whatever is said on the way.
class Home : public testing::Test, protected Stage {
 protected:
  Home() {
    run(8_frames);
    game().ensure<objPlayer>();
  }

  void setClock(int day, DayTime time) {
    state().whichDay = day;
    state().dayTime = time;
    // The act follows from the day: 0 before day 1, 1 up to the day before the storm, 2 from the
    // storm through terraformingDay itself, 3 after it. The last day turns to act 4 from the
    // return onwards, which relies on DayTime being declared in the order of the day.
    state().whichAct = day < 1 ? 0 : day < stormDay ? 1 : day <= terraformingDay ? 2 : 3;
    if (day == lastDay && time >= back) state().whichAct = 4;
  }

  void standIn(Destination place) {
    // The point is set before the room is entered, so the room begins with the player already in
    // place.
    game().player->position = place.point;
    enter(place.room);
    run(8_frames);
  }

  void begin(int day, DayTime time, Destination place) {
    // In this order, since a room looks at the day and hour as it begins.
    setClock(day, time);
    standIn(place);
  }

  /// The first answer, unless `answers` says otherwise.
  void listen(std::vector<Choice> answers = {}) {
    // Eight more squares are added behind the given answers, so {triangle} answers the first
    // question with triangle and the following ones with square, and an empty list gives square
    // throughout.
    answers.resize(answers.size() + 8, square);
    readOn(*this, answers);
    run(20_ticks);
  }

  // Things are known by the first cell of their text, as a player knows them by their label. The
  // first match wins, and null means that nothing here bears the label, which some tests expect.
  Interactable* find(TextName label) {
    for (Interactable* thing : game().world.all<Interactable>())
      if (thing->name() == game().texts.at(label, {0, 0})) return thing;
    return nullptr;
  }

  void use(TextName label) {
    const Interactable* thing = find(label);
    ASSERT_TRUE(thing) << game().texts.at(label, {0, 0}) << " in " << nameOf(game().room());
    // The player is set down on each step of the way instead of jumping to its end, so that
    // whatever waits for them in between is set off as it would be on foot.
    for (const Vec step : wayTo(game(), *thing)) {
      game().player->position = step;
      run(2_frames);
      // A talk on the way is read at once, or it would still be open when the key is pressed.
      if (state().textBox != TextBox::none) listen();
    }
    run(4_frames);
    // Only the press is made here. Waiting for its result is left to the caller, since that may be
    // a new room, a talk or a refusal.
    press(xKey);
  }

  void go(TextName label, Room to) {
    use(label);
    // A negative result means that 900 frames were not enough. The assertion leaves this helper
    // only, so the test goes on to its next step from wherever the player is.
    ASSERT_GE(runUntilIn(to, 900_frames), 0) << nameOf(to) << " from " << nameOf(game().room());
    run(15_ticks);
  }

  void read(TextName label) {
    use(label);
    listen();
  }

  void expectRefusal(TextName label, TextName page) {
    use(label);
    // The pages are needed for the comparison, so this reads them itself instead of calling
    // listen. The refusal must be that one page and nothing more.
    EXPECT_THAT(readOn(*this), ElementsAre(game().texts[page]));
    run(20_ticks);
  }

  // Gathers where one could go from here, through unlocked exits and through hotspots that lead to
  // a room. An exit counts by its first destination. Being a set, the result ignores order, and
  // two ways to the same room count once.
  std::set<Room> openWays() {
    std::set<Room> rooms;
    for (const Exit* exit : game().world.all<Exit>())
      if (!exit->locked()) rooms.insert(exit->destinations().front().room);
    for (const objItemHotspot* spot : game().world.all<objItemHotspot>())
      if (spot->whichRoom()) rooms.insert(*spot->whichRoom());
    return rooms;
  }
};

constexpr Destination mosaic(Room hub) { return {hub, {256, 180}}; }

TEST_F(Home, TheFirstDayLeadsFromBedToShuttleToDateAndBackToBed) {
  // The scenes that end each stretch are blanked, as only the arrival matters. The following begin
  // then sets the hour by hand.
  for (const Room scene : {"cut_day01_morn"_room, "missionSelect"_room, "cutSyncCheck"_room,
                           "cutBedtime1"_room, "cutHoloSim"_room, "cutBedAfterDate"_room})
    blank(scene);

  begin(1, waking, bedside);
  listen();
  go("txt_clb_dr_qtr"_txt, "colAHallE"_room);
  go("txt_clb_dr_hub"_txt, "colAhub"_room);
  go("txt_clb_dr_ai"_txt, "aiRoom"_room);
  go("txt_clb_core0m"_txt, "cut_day01_morn"_room);

  // The morning goes on from the place that was noted when the scene took the player away.
  begin(1, morning, state().returnPoint);
  go("txt_clb_dr_hub"_txt, "colAhub"_room);
  go("txt_clb_dr_hlF"_txt, "colAHallF"_room);
  go("txt_clb_dr_msn"_txt, "colAMission"_room);
  go("txt_clb_msnslct"_txt, "missionSelect"_room);

  begin(1, back, shuttleBay);
  go("txt_clb_dr_hlF"_txt, "colAHallF"_room);
  go("txt_clb_dr_hub"_txt, "colAhub"_room);
  go("txt_clb_dr_ai"_txt, "aiRoom"_room);
  go("txt_clb_core02"_txt, "cutSyncCheck"_room);

  begin(1, evening, state().returnPoint);
  go("txt_clb_dr_hub"_txt, "colAhub"_room);
  go("txt_clb_dr_qtr"_txt, "colAHallE"_room);
  go("txt_clb_dr_plr"_txt, "colAPlayerRoom"_room);
  // While the AI is not available the evening ends in bed. The status is then changed by hand, and
  // the same day is taken up again at night for the date.
  EXPECT_NE(state().aiStatus, AiStatus::available);
  go("txt_nit_sleep01"_txt, "cutBedtime1"_room);

  state().aiStatus = AiStatus::available;
  begin(1, night, bedside);
  go("txt_clb_dr_qtr"_txt, "colAHallE"_room);
  go("txt_clb_dr_hub"_txt, "colAhub"_room);
  go("txt_clb_dr_hlF"_txt, "colAHallF"_room);
  go("txt_clb_dr_holo"_txt, "holoSim"_room);
  go("txt_clb_date1"_txt, "cutHoloSim"_room);

  begin(1, afterDate, {"holoSim"_room, {288, 128}});
  go("txt_clb_dr_holoex"_txt, "colAHallF"_room);
  EXPECT_EQ(state().checkPoint, Checkpoint::afterDate);
  go("txt_clb_dr_hub"_txt, "colAhub"_room);
  go("txt_clb_dr_qtr"_txt, "colAHallE"_room);
  go("txt_clb_dr_plr"_txt, "colAPlayerRoom"_room);
  go("txt_nit_sleep02"_txt, "cutBedAfterDate"_room);

  // These talks were met while walking, not asked for, so they are checked together once the whole
  // day is over.
  for (const Key talk :
       {"cla_tr1"_key, "cla_tr2"_key, "cla_trMR01"_key, "cla_tr3"_key, "cla_tr4"_key, "cla_tr5"_key})
    EXPECT_TRUE(progress().done(talk)) << talk.name();
}

TEST_F(Home, InFromTheHubTheCoreShowsItsConsoleBelowTheTextPanel) {
  begin(1, waking, mosaic("colAhub"_room));
  go("txt_clb_dr_ai"_txt, "aiRoom"_room);
  const Rect console = game().world.plan().spots.at("core");
  const Rect view = game().world.camera.view();
  // The panel is measured in other units than the room, so its lower edge, plus one, is divided by
  // uuDif before it is added to the top of the view. The console must begin at or below that
  // height.
  const double belowPanel = view.y + (State::guiBM + 1.0) / State::uuDif;
  EXPECT_LE(belowPanel, console.y) << "the console stands behind the text panel, or above the view";
  EXPECT_LE(console.bottom(), view.bottom());
  // The label shows when something is within reach, so this asks that the player can use the
  // console without taking a step.
  run(10_frames);
  EXPECT_TRUE(state().labelOn) << "the player comes in beside the console but out of its reach";
}

TEST_F(Home, WalkingUpToTheCoreThePlayerStopsWhereTheConsoleShowsAboveTheirHead) {
  // A height in the room. Heights grow downwards, so a head with a greater value leaves the upper
  // half of the console in sight.
  static constexpr double consoleMiddle = 167;
  begin(2, morning, {"aiRoom"_room, {160, 300}});
  hold(rt::Key::up);
  ASSERT_GE(runUntil([this] { return state().labelOn; }, 300_frames), 0);
  hold(rt::Key::up, false);
  const rt::Instance& player = *game().player.get();
  // The position is that of the sprite's origin, so the scaled distance from its top is taken off.
  // A player at 210 with an origin 40 down and a scale of 1 has their head at 170, which passes.
  const double head = player.position.y - game().host.catalog[player.sprite].origin.y * player.scale.y;
  EXPECT_GT(head, consoleMiddle) << "the player hides the console that they have come to use";
}

TEST_F(Home, UpAndRightHeldFromBesideTheShrineLeadToTheQuartersDoor) {
  // Two starting points, as the feet meet the edge of the floor differently from each; both have
  // to end at the same door.
  for (const Vec from : {Vec{380, 170}, Vec{400, 195}}) {
    begin(1, morning, {"colAhub"_room, from});
    hold(rt::Key::up);
    hold(rt::Key::right);
    run(120_frames);
    hold(rt::Key::up, false);
    hold(rt::Key::right, false);
    const Interactable* door = find("txt_clb_dr_qtr"_txt);
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->onMe()) << "from " << from.x << ", " << from.y << " the feet stop at "
                              << game().player->position.x << ", " << game().player->position.y;
  }
}

TEST_F(Home, ATapOnTheCrewLaundryLeadsToTheFloorInFrontOfTheCounter) {
  begin(2, morning, {"colAHallE"_room, {256, 160}});
  // The spot is given in the room's measure, while a click is made on the canvas, hence the
  // conversion.
  click(game().world.toCanvas({151, 93}));  // a shirt on the line
  // Without this a tap that did nothing would pass: the wait below would end at once, and the
  // starting height of 160 already satisfies the last check.
  ASSERT_TRUE(game().player->onPath());
  ASSERT_GE(runUntil([this] { return !game().player->onPath(); }, 600_frames), 0);
  EXPECT_GE(game().player->position.y, 134) << "the player stands on the counter, behind the laundry";
}

TEST_F(Home, ATapOnADoorsPictureLeadsToWhereItIsUsed) {
  struct Case {
    Destination from;
    Vec onPicture;
  };
  // The quarters' west door, drawn upright above the floor's edge; the core's hatch, at its threshold.
  for (const Case& c :
       {Case{{"colAHallE"_room, {256, 160}}, {30, 120}}, Case{{"colAHallE"_room, {256, 160}}, {24, 104}},
        Case{{"colAHallE"_room, {256, 160}}, {40, 140}}, Case{{"aiRoom"_room, {160, 300}}, {160, 326}}}) {
    begin(2, morning, c.from);
    click(game().world.toCanvas(c.onPicture));
    ASSERT_GE(runUntil([this] { return !game().player->onPath(); }, 600_frames), 0);
    // The doors in both rooms lead to the hub and bear the same label, so one lookup serves the
    // whole table.
    const Interactable* door = find("txt_clb_dr_hub"_txt);
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->onMe()) << "in " << nameOf(c.from.room) << " a tap at " << c.onPicture.x << ", "
                              << c.onPicture.y << " ends at " << game().player->position.x << ", "
                              << game().player->position.y;
  }
}

TEST_F(Home, AfterTheStormTheDoorsEnforceThreeInspectionsInOrder) {
  blank("cut_day05_afterCheck02"_room);
  begin(stormDay, waking, bedside);
  go("txt_clb_dr_qtr"_txt, "colAHallE_act2"_room);
  // Refused in the morning, while the inspections are still to be made; at the end of this test
  // the same door opens.
  expectRefusal("txt_clb_dr_plr"_txt, "txt_clb_dr_day05_lck1"_txt);
  go("txt_clb_dr_hub"_txt, "colAhub_act2"_room);
  // Each refusal is tried before the inspection that lifts it. The ship opens the way to hall F,
  // and the shuttle opens the holosim.
  expectRefusal("txt_clb_dr_ai"_txt, "txt_clb_dr_ai_lck1"_txt);
  expectRefusal("txt_clb_dr_hlF"_txt, "txt_clb_dr_hlF_lck1"_txt);

  go("txt_clb_dr_ship"_txt, "colAShip"_room);
  read("obj_cla_ship02"_txt);
  go("txt_clb_dr_hub"_txt, "colAhub_act2"_room);
  go("txt_clb_dr_hlF"_txt, "colAHallF_act2"_room);
  expectRefusal("txt_clb_dr_holo"_txt, "txt_clb_dr_holo_lck1"_txt);

  go("txt_clb_dr_msn"_txt, "colAMission"_room);
  read("obj_cla_shuttle02"_txt);
  go("txt_clb_dr_hlF"_txt, "colAHallF_act2"_room);
  go("txt_clb_dr_holo"_txt, "holoSim"_room);
  read("obj_cla_holosim02"_txt);
  go("txt_clb_dr_holoex"_txt, "colAHallF_act2"_room);
  // The third inspection brings on the evening, which is what lets the player go back to their own
  // room.
  EXPECT_EQ(state().dayTime, evening);

  go("txt_clb_dr_hub"_txt, "colAhub_act2"_room);
  go("txt_clb_dr_qtr"_txt, "colAHallE_act2"_room);
  go("txt_clb_dr_plr"_txt, "colAPlayerRoom"_room);
  go("txt_nit_sleep03"_txt, "cut_day05_afterCheck02"_room);
  EXPECT_TRUE(progress().allDone({"cla_tr11"_key, "cla_tr12"_key, "cla_tr13"_key}));
}

TEST_F(Home, TheShipTalkBooksAPartnerAndBringsOnTheEvening) {
  begin(shipDay, morning, mosaic("colAhub_act2"_room));
  expectRefusal("txt_clb_dr_hlF"_txt, "txt_clb_dr_day15_lck1"_txt);
  go("txt_clb_dr_ship"_txt, "colAShip"_room);
  go("obj_cla_ship01"_txt, "cut_day15_ship"_room);
  // Noted as the scene begins, because the player has to be put back on exactly this point when it
  // ends.
  const Vec steps = state().returnPoint.point;

  // The answers are used in this order, one for each question of the talk, and together they lead
  // to the value 5 checked below.
  readOn(*this, {square, triangle, circle, square, circle, circle, circle, triangle});
  ASSERT_GE(runUntilIn("colAShip"_room), 0);
  EXPECT_EQ(progress()["cla_ship03"_key], 5);
  EXPECT_EQ(game().player->position, steps);
  listen();
  // The steps no longer lead to the talk, so it cannot be held twice; the hub is the one way left.
  EXPECT_THAT(openWays(), ElementsAre("colAhub_act2"_room));

  go("txt_clb_dr_hub"_txt, "colAhub_act2"_room);
  EXPECT_EQ(state().dayTime, evening);
  go("txt_clb_dr_qtr"_txt, "colAHallE_act2"_room);
  go("txt_clb_dr_plr"_txt, "colAPlayerRoom"_room);
  EXPECT_TRUE(progress().done("cla_trDay15_01"_key));
}

TEST_F(Home, OnTheDayOfTheShipTalkTheHangarComesInOverTheShipsStepsAndRisesToThePlayer) {
  begin(shipDay, morning, mosaic("colAhub_act2"_room));
  // Not go, which would let 15 more ticks pass after the arrival: the first view of the hangar is
  // what is checked here.
  use("txt_clb_dr_ship"_txt);
  ASSERT_GE(runUntilIn("colAShip"_room, 900_frames), 0);
  const Rect steps = game().world.plan().spots.at("steps");
  // True when the whole player, from head to feet, lies between the upper and lower edge of the
  // view.
  const auto playerShown = [this] {
    const Rect view = game().world.camera.view();
    const rt::Instance& player = *game().player.get();
    const double head = player.position.y - game().host.catalog[player.sprite].origin.y;
    return view.y <= head && player.position.y <= view.bottom();
  };
  EXPECT_GE(game().world.camera.view().bottom(), steps.bottom()) << "the steps lie below the view";
  EXPECT_TRUE(playerShown());
  // Every frame of the camera's rise is checked, so a moment in which the player slips out of view
  // is caught and named.
  for (int frame = 0; frame < 120; ++frame) {
    run();
    ASSERT_TRUE(playerShown()) << "frame " << frame;
  }
  // Exact equality, so the camera must have come to rest within the 120 frames, not merely be
  // close.
  EXPECT_EQ(game().world.camera.view().centre().y, game().player->position.y)
      << "the view has come up to the player";
}

TEST_F(Home, EachMomentOpensItsOwnWays) {
  struct Case {
    int day;
    DayTime time;
    Room room;
    std::set<Room> open;
    // Rows that do not name an ending get this one. It makes a difference on the last evening,
    // when the hub leads to the ship for vornal and to hall F for quibri.
    Ending ending = Ending::vornal;
  };
  // A way missing from a row must be shut, since the sets are compared whole. On day 2, for
  // instance, the hub leads to the AI room on waking, but at night to hall F instead. The empty
  // set on the last day means that the player cannot leave the AI room on coming back, though the
  // evening lets them out.
  const Case cases[] = {
      {prologueDay, mission, "colAhub"_room, {"colAHallF"_room, "aiRoom"_room}},
      {prologueDay, night, "colAHallF"_room, {"colAhub"_room}},
      {0, evening, "colAhub"_room, {"colAHallE"_room, "aiRoom"_room}},
      {0, evening, "colAHallE"_room, {"colAhub"_room, "colAPlayerRoom"_room}},
      {2, waking, "colAhub"_room, {"colAHallE"_room, "aiRoom"_room}},
      {2, back, "colAHallF"_room, {"colAhub"_room}},
      {2, back, "holoSim"_room, {"colAHallF"_room}},
      {2, night, "colAhub"_room, {"colAHallE"_room, "colAHallF"_room}},
      {2, night, "colAPlayerRoom"_room, {"colAHallE"_room}},
      {stormDay, evening, "colAhub_act2"_room, {"colAHallE_act2"_room}},
      {stormDay, night, "colAHallF_act2"_room, {"colAhub_act2"_room, "holoSim"_room}},
      {stormDay, afterDate, "colAHallF_act2"_room, {"colAhub_act2"_room}},
      {7, waking, "colAhub_act2"_room, {"colAHallE_act2"_room, "colAHallF_act2"_room, "aiRoom"_room}},
      {shipDay, waking, "colAhub_act2"_room, {"colAHallE_act2"_room, "aiRoom"_room}},
      {shipDay, morning, "colAhub_act2"_room, {"colAHallE_act2"_room, "colAShip"_room}},
      {lastDay, waking, "colAhub_act2"_room, {"colAHallE_act2"_room, "colAHallF_act2"_room}},
      {lastDay, waking, "colAHallF_act2"_room, {"holoSim"_room}},
      {lastDay, waking, "holoSim"_room, {"cutHoloSim"_room}},
      {lastDay, morning, "holoSim"_room, {"colAHallF_act2"_room}},
      {lastDay, morning, "colAHallF_act2"_room, {"colAMission"_room}},
      {lastDay, back, "colAHallF_act2"_room, {"colAhub_act4"_room}},
      {lastDay, back, "colAhub_act4"_room, {"aiRoom_act4"_room}},
      {lastDay, back, "aiRoom_act4"_room, {}},
      {lastDay, evening, "aiRoom_act4"_room, {"colAhub_act4"_room}},
      {lastDay, evening, "colAhub_act4"_room, {"colAShip_act4"_room}},
      {lastDay, evening, "colAShip_act4"_room, {"cutEndVornal01"_room}},
      {lastDay, evening, "colAhub_act4"_room, {"colAHallF_act2"_room}, Ending::quibri},
      {lastDay, evening, "colAHallF_act2"_room, {"colAhub_act4"_room, "holoSim_act4"_room}, Ending::quibri},
      {lastDay, evening, "holoSim_act4"_room, {"cutHoloSim"_room}, Ending::quibri},
  };
  for (const Case& moment : cases) {
    // Set before the room is entered, as its ways may depend on the ending.
    state().whichEnd = moment.ending;
    // The point is left at zero because nobody walks here: the ways are read from the room itself,
    // whether or not the player could reach them.
    begin(moment.day, moment.time, {moment.room, {}});
    EXPECT_EQ(openWays(), moment.open)
        << nameOf(moment.room) << " on day " << moment.day << " at " << static_cast<int>(moment.time);
  }
}

TEST_F(Home, TheMessageTakesOverTheTerminalOnlyOnItsDayAndUntilItIsRead) {
  const Destination door{"colAPlayerRoom"_room, {80, 184}};
  blank("msgStart"_room);
  begin(messageDay, morning, door);
  // The message takes the place of the usual terminal, so only one of the two labels can be found
  // at a time.
  EXPECT_FALSE(find("obj_cla_myTerminal"_txt));
  go("txt_clb_term02"_txt, "msgStart"_room);
  EXPECT_EQ(state().returnPoint.room, "colAPlayerRoom"_room);

  progress().set("msg_radove_01"_key);
  begin(messageDay, evening, door);
  EXPECT_FALSE(find("txt_clb_term02"_txt));

  // A save does not bring the lamp back with it.
  progress().set("msg_radove_01"_key, 0);
  // Together with the cleared key this is the state of a loaded save on which the message is
  // unread but its lamp is out. Coming back through the shuttle bay has to offer it again by the
  // evening.
  state().hasMsg = false;
  begin(messageDay, back, shuttleBay);
  // Whatever was being said in the bay is dropped, so that it does not run on into the next room.
  dropText(game());
  begin(messageDay, evening, door);
  EXPECT_TRUE(find("txt_clb_term02"_txt));

  // The message is still unread here, so it is the change of day that takes it away.
  begin(messageDay + 1, morning, door);
  EXPECT_FALSE(find("txt_clb_term02"_txt));
  EXPECT_TRUE(find("obj_cla_myTerminal"_txt));
}

TEST_F(Home, NothingCanBeExaminedWhileTheAiIsAway) {
  begin(shipDay, waking, bedside);
  // Compares pointers, so this holds only if the door is there and is the one thing that can be
  // used.
  EXPECT_THAT(game().world.all<Interactable>(), ElementsAre(find("txt_clb_dr_qtr"_txt)));
  begin(2, evening, {"colAmessHall"_room, {82, 152}});
  EXPECT_THAT(game().world.all<Interactable>(), ElementsAre(find("txt_clb_dr_qtr"_txt)));
}

TEST_F(Home, TheGazetteFollowsTheLastDateAndItsFinds) {
  struct Case {
    int day;
    Partner partner;
    std::vector<std::pair<Key, int>> keys;
    // The printed pages are cells of one table: the row stands for the edition, and the columns
    // are the pieces in it, in printing order.
    int row;
    std::vector<int> columns;
  };
  // Finds decide which columns are printed. Without com_pages2 the edition for day 3 leaves out
  // column 3, which the next row, with all three pages, has. The value counts as well as the key:
  // dat_vozi03_01 at 1 leaves column 3 out, and at 3 brings it in.
  const Case cases[] = {
      {1, Partner::vozi, {}, 1, {0}},
      {3, Partner::radove, {{"com_pages1"_key, 1}, {"com_pages3"_key, 1}}, 1, {1, 2, 4}},
      {2,
       Partner::radove,
       {{"com_pages1"_key, 1}, {"com_pages2"_key, 3}, {"com_pages3"_key, 1}},
       1,
       {1, 2, 3, 4}},
      {4, Partner::vozi, {{"dat_vozi01_06"_key, 2}}, 4, {1, 2, 4}},
      {stormDay, Partner::vovera, {{"qtySchematics"_key, 2}}, 3, {1, 2, 3, 4}},
      {6, Partner::vozi, {}, 5, {1, 5}},
      {10, Partner::rizodu, {{"agr2_labCoat01"_key, 1}}, 7, {1, 2, 3, 4}},
      {11, Partner::radove, {}, 10, {1, 2, 3, 4}},
      {12, Partner::vozi, {{"dat_vozi03_01"_key, 1}}, 14, {1, 2, 4}},
      {15, Partner::vozi, {{"dat_vozi03_01"_key, 3}}, 14, {1, 2, 3, 4}},
      {lastDay, Partner::vovera, {}, 15, {1}},
  };
  constexpr TextName table = "obj_cla_messScreen02"_txt;
  for (const Case& edition : cases) {
    setClock(edition.day, morning);
    state().whoDate = edition.partner;
    // Emptied first, so that finds from an earlier edition do not add their columns to this one.
    progress() = {};
    for (const auto& [key, value] : edition.keys) progress().set(key, value);

    // The gazette fills a talk that is never shown, so no room has to be entered and setting the
    // clock is enough.
    Talk talk(game(), table);
    home::gazette(talk);
    Pages printed;
    Pages wanted;
    // Only the first block is compared; at() throws if the gazette has added none.
    for (const Line& page : talk.blocks.at(0).pages) printed.push_back(page.text);
    for (const int column : edition.columns) wanted.push_back(game().texts.at(table, {edition.row, column}));
    EXPECT_EQ(printed, wanted) << "day " << edition.day;
  }
}

}  // namespace
}  // namespace vq::test
