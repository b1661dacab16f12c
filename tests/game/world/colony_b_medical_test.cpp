/*
 * Plays another colony B mission from landing to take-off, then checks single rules of it in rooms
 * prepared by hand. The mission has two halves, medical records counted down in missionItems and
 * supplies counted up under qtyMeds, and much of what is said depends on which half is short and
 * what was found first. The case loops share one game, so they must reset the keys they care about
 * before entering the room again. The last two tests measure the picture instead of the text:
 * where the player stops in front of a thing, and where the tap button is drawn.
 */
#include <gmock/gmock.h>

#include "game/dialogue/fixture.h"
#include "game/player/exit.h"
#include "game/player/floor.h"
#include "game/player/tap_button.h"
#include "game/story/missions.h"
#include "game/world/home/hotspots.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using enum Choice;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr Mission medicalWing{Site::colonyB, 1};

class MedicalWing : public testing::Test, protected Explorer {
 protected:
  MedicalWing() : Explorer(medicalWing, Area::colonyB, 6) {}

  void record(std::initializer_list<Key> keys) {
    for (const Key key : keys) progress().set(key);
  }

  // Counts down, not up: scanning a record lowers it by one, and at zero the records half of the
  // mission is complete.
  int recordsLeft() { return state().missionItems[medicalWing]; }

  Pages scan(Key key) {
    EXPECT_TRUE(walkTo(*this, thing(key))) << key.name();
    const Pages pages = scanHere(*this);
    // Some time passes after the pages are read, before the caller's next step. Dialogue that a
    // find sets off is still there for a listen that follows, as after clb2_medRec04.
    run(20_ticks);
    return pages;
  }

  Pages use(const Interactable& target, const std::vector<Choice>& answers = {}) {
    EXPECT_TRUE(walkTo(*this, target)) << target.name();
    press(xKey);
    return listen(answers);
  }

  Pages take(Key key) {
    // The room is noted before the item is used, because taking it plays in cutTakeItem and must
    // end in the room where it began.
    const Room here = game().room();
    const Pages pages = use(thing(key));
    arriveIn("cutTakeItem"_room);
    arriveIn(here);
    return pages;
  }

  /// Asks the door for its keyboard, types the code and waits for the room beyond.
  void unlock(Room room, std::string_view code, Room beyond) {
    EXPECT_TRUE(walkTo(*this, doorTo(room)));
    press(xKey);
    readOn(*this, {square});
    // The keyboard gets a fixed time to come up after the question is answered; the digits go to
    // it only from then on. menuKey then enters the code.
    run(30_ticks);
    for (const char key : code) press(rt::keyOf(key));
    press(menuKey);
    arriveIn(beyond);
  }

  Pages pagesOf(TextName table, std::initializer_list<Cell> wanted) { return cells(*this, table, wanted); }
};

TEST_F(MedicalWing, TheMissionIsPlayedFromLandingToTakeOff) {
  standIn(content.missions.at(medicalWing).start);
  EXPECT_THAT(listen(), SizeIs(2));
  follow({"colB2rec"_room});
  EXPECT_THAT(listen(), SizeIs(2));
  EXPECT_THAT(use(doorTo("colB2start"_room)), ElementsAre(cell("txt_clb2_lck1a"_txt, 0, 0)));
  EXPECT_THAT(use(doorTo("colB2hallL"_room)), ElementsAre(cell("txt_clb2_lck2"_txt, 0, 0)));
  EXPECT_THAT(use(doorTo("colB2hallTop"_room)), ElementsAre(cell("txt_clb2_lck3"_txt, 0, 0)));
  EXPECT_THAT(use(doorTo("cutColB2recepSwitch"_room)), ElementsAre(cell("txt_clb2_drStn_lck0"_txt, 0, 0)));
  // The record cannot be read until the reception switch has been worked; it is scanned right
  // after that scene. The cast to a reference throws if the thing is not a Fixture, so a change of
  // type fails the test too.
  EXPECT_TRUE(dynamic_cast<const Fixture&>(thing("clb2_medRec01"_key)).disabled());

  follow({"colB2hallR"_room});
  const Pages note = scan("clb2_note01"_key);
  EXPECT_THAT(note.back(), HasSubstr(game().passcodes.clb2pass02));
  EXPECT_EQ(use(thing("clb2_note01"_key)), note);
  scan("clb2_lanceBody"_key);

  follow({"colB2rec"_room});
  unlock("cutColB2recepSwitch"_room, game().passcodes.clb2pass02, "cutColB2recepSwitch"_room);
  EXPECT_THAT(listen(), SizeIs(5));
  arriveIn("colB2rec"_room);
  EXPECT_FALSE(state().cc_control());
  EXPECT_TRUE(progress().done("clb2_cutRecepSwitch"_key));
  // The switch is used up: its door no longer exists in the room, and doorTo reports that by
  // throwing.
  EXPECT_THROW(doorTo("cutColB2recepSwitch"_room), std::out_of_range);
  // Four records are to be found. This first one says that three are left, and clb2_medRec03 later
  // says two. The last two name no number, a rule that has its own test below.
  EXPECT_THAT(scan("clb2_medRec01"_key).back(), HasSubstr(game().texts["txt_three"_txt]));

  follow({"colB2hallL"_room});
  // Entering this hall for the first time must not set the checkpoint. It is set on the return
  // from colB2exam, after supplies and a record have been found there.
  EXPECT_NE(state().checkPoint, Checkpoint::midMission);
  EXPECT_THAT(use(doorTo("colB2xray"_room)), ElementsAre(cell("txt_clb2_drXray_lck0"_txt, 0, 0)));
  follow({"colB2exam"_room});
  EXPECT_THAT(scan("clb2_meds01"_key), SizeIs(2));
  EXPECT_THAT(scan("clb2_medRec03"_key).back(), HasSubstr(game().texts["txt_two"_txt]));
  follow({"colB2hallL"_room});
  EXPECT_EQ(state().checkPoint, Checkpoint::midMission);

  follow({"colB2hallTop"_room});
  const Pages refusal = use(thing("clb2_terminal01"_key));
  EXPECT_THAT(refusal, ElementsAre(cell("obj_clb2_terminal01"_txt, 1, 0)));
  // This key is not a plain flag. It holds 2 after the terminal has refused, and 1 once it has
  // been read after the data card was taken.
  EXPECT_EQ(progress()["clb2_terminal01"_key], 2);
  follow({"colB2OR"_room});
  take("clb2_dataCard01"_key);
  EXPECT_THAT(scan("clb2_xuBody"_key), SizeIs(3));
  EXPECT_THAT(scan("clb2_remains01"_key), SizeIs(2));
  EXPECT_THAT(scan("clb2_medRec02"_key), SizeIs(4));
  EXPECT_THAT(scan("clb2_meds04"_key), SizeIs(2));
  follow({"colB2hallTop"_room});
  EXPECT_THAT(use(thing("clb2_terminal01"_key)), Contains(HasSubstr(game().passcodes.clb2pass01)));
  EXPECT_EQ(progress()["clb2_terminal01"_key], 1);
  // A second reading leaves out the opening and starts at cell {1, 2}.
  EXPECT_THAT(use(thing("clb2_terminal01"_key)),
              ElementsAreArray(pagesOf("obj_clb2_terminal01"_txt, {{1, 2}, {1, 3}, {1, 4}})));
  follow({"colB2ICUR2"_room});
  EXPECT_THAT(scan("clb2_meds03"_key), SizeIs(2));

  follow({"colB2hallTop"_room, "colB2hallL"_room});
  unlock("colB2xray"_room, game().passcodes.clb2pass01, "colB2xray"_room);
  EXPECT_THAT(scan("clb2_medRec04"_key), SizeIs(3));
  // The fourth record completes its half and is announced at once. The supplies are completed
  // after it, so clb2_trDone is told with cell {1, 0} and clb2_trDone2 follows; finding the
  // supplies first takes the other branch.
  EXPECT_THAT(listen(), ElementsAre(cell("obj_clb2_trMedRec"_txt, 1, 1)));
  EXPECT_THAT(scan("clb2_meds02"_key), SizeIs(1));
  EXPECT_THAT(listen(), ElementsAre(cell("obj_clb2_trDone"_txt, 1, 0)));
  EXPECT_THAT(listen(), ElementsAre(cell("obj_clb2_trDone2"_txt, 1, 0)));
  EXPECT_TRUE(progress().done("clb2_trDone2"_key));

  follow({"colB2hallL"_room});
  EXPECT_TRUE(walkTo(*this, doorTo("colB2xray"_room)));
  // The label for the door in reach is given a few frames to appear before it is read.
  run(4_frames);
  EXPECT_THAT(state().labelMe, HasSubstr(game().texts["txt_unlocked"_txt]));
  follow({"colB2rec"_room});
  // This walk is meant to fail: a dialogue with a question stops the player before the door. Once
  // it is answered with circle, the same way can be followed.
  EXPECT_FALSE(walkTo(*this, doorTo("colB2start"_room)));
  EXPECT_THAT(listen({circle}), SizeIs(4));
  follow({"colB2start"_room});
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  // A game resumed at this checkpoint puts the player here, so the point must be open floor.
  EXPECT_FALSE(blockedAt(game(), state().whichCheck.point));
  run(70_ticks);
  EXPECT_FALSE(game().mixer.playing("sndBGMcolB2"_snd));
  EXPECT_FALSE(game().world.exists<Exit>());
  EXPECT_TRUE(walkTo(*this, *game().world.find<objMissionSelect>()));
}

TEST_F(MedicalWing, TheWayOutSaysWhichHalfIsShortAsTheRoomBegins) {
  const struct {
    std::initializer_list<Key> done;
    int supplies;
    int records;
    // The text depends on both halves: "a" before the errand is known, "b" with both halves short
    // (3 supplies, 1 record left), "c" with no record left but only 2 supplies, and "d" with all 4
    // supplies but 2 records left.
    TextName says;
  } cases[] = {{{"clb2_tr3"_key}, 0, 4, "txt_clb2_lck1a"_txt},
               {{"clb2_recepSwitch"_key}, 3, 1, "txt_clb2_lck1b"_txt},
               {{"clb2_recepSwitch"_key, "clb2_trMedRec"_key}, 2, 0, "txt_clb2_lck1c"_txt},
               {{"clb2_recepSwitch"_key, "clb2_trDone"_key}, 4, 2, "txt_clb2_lck1d"_txt}};
  for (const auto& [done, supplies, records, says] : cases) {
    SCOPED_TRACE(says.name());
    // Each case sets some of these keys and the game carries over to the next, so they are cleared
    // first. clb2_tr3 is left out of the list and stays set from the first case on.
    for (const Key key : {"clb2_recepSwitch"_key, "clb2_trMedRec"_key, "clb2_trDone"_key})
      progress().set(key, 0);
    record(done);
    progress().set("qtyMeds"_key, supplies);
    state().missionItems[medicalWing] = records;
    standIn({"colB2rec"_room, {296, 236}});
    EXPECT_THAT(use(doorTo("colB2start"_room)), ElementsAre(cell(says, 0, 0)));
  }
}

TEST_F(MedicalWing, ARecordCountsWhatIsLeftOnlyWhileTwoRemainAfterIt) {
  record({"clb2_cutRecepSwitch"_key, "clb2_recepSwitch"_key, "clb2_tr3"_key});
  const struct {
    int before;
    bool counted;
  } cases[] = {{4, true}, {3, true}, {2, false}, {1, false}};
  for (const auto& [before, counted] : cases) {
    SCOPED_TRACE(before);
    // The record must be unread again, and the count in place, before the room is entered.
    progress().set("clb2_medRec01"_key, 0);
    state().missionItems[medicalWing] = before;
    standIn({"colB2rec"_room, "desk"});
    const Pages pages = scan("clb2_medRec01"_key);
    // With 4 before it, 3 remain and a fifth page gives the number. With 2 before it, 1 remains
    // and there are four pages. With 1 before it none remain, and the message for complete records
    // follows.
    EXPECT_EQ(pages.size(), counted ? 5u : 4u);
    EXPECT_EQ(recordsLeft(), before - 1);
    if (before == 1) {
      EXPECT_THAT(listen(), ElementsAre(cell("obj_clb2_trMedRec"_txt, 1, 1)));
    }
  }
}

TEST_F(MedicalWing, TheSuppliesFoundFirstWaitForTheRecords) {
  record({"clb2_cutRecepSwitch"_key, "clb2_recepSwitch"_key, "clb2_meds01"_key, "clb2_meds02"_key,
          "clb2_meds03"_key});
  // record sets the keys of the three supplies but not their total, so the total is set by hand.
  // clb2_meds04 then brings it to 4.
  progress().set("qtyMeds"_key, 3);
  standIn({"colB2OR"_room, "door"});
  EXPECT_THAT(scan("clb2_meds04"_key), SizeIs(1));
  EXPECT_THAT(listen(), ElementsAre(cell("obj_clb2_trDone"_txt, 1, 1)));
  // The second closing message belongs to a finished mission, so it must not have started while
  // records are still to be found.
  EXPECT_FALSE(progress().touched("clb2_trDone2"_key));
}

TEST_F(MedicalWing, TheDeadAreToldAccordingToWhoWasFoundFirst) {
  standIn({"colB2ICUR2"_room, "door"});
  EXPECT_EQ(scan("clb2_dariusBody"_key).back(), cell("obj_clb2_dariusBody"_txt, 1, 4));
  EXPECT_THAT(scan("clb2_obasekiBody"_key), SizeIs(4));
  standIn({"colB2OR"_room, "door"});
  // The order of the two finds in this room changes both: remains first gives 1 and 2 pages, while
  // in the full playthrough the body came first and they gave 3 and 2.
  EXPECT_THAT(scan("clb2_remains01"_key), SizeIs(1));
  EXPECT_THAT(scan("clb2_xuBody"_key), SizeIs(2));
  standIn({"colB2hallR"_room, "rec-door"});
  EXPECT_THAT(scan("clb2_lanceBody"_key), SizeIs(3));
  // The remains count as a body too: two in colB2ICUR2, two in colB2OR and one in colB2hallR make
  // five.
  EXPECT_EQ(state().bodyCount, 5);
}

TEST_F(MedicalWing, TheDrawingOnTheSlingKnowsWhetherItIsTheFirst) {
  for (const int before : {0, 1}) {
    SCOPED_TRACE(before);
    progress().set("clb2_schematics"_key, 0);
    progress().set("qtySchematics"_key, before);
    standIn({"colB2xray"_room, "door"});
    const Pages pages = scan("clb2_schematics"_key);
    ASSERT_THAT(pages, SizeIs(3));
    // The number of drawings found before also picks the cell: {1, 0} for the first one and {1, 1}
    // for a later one.
    EXPECT_EQ(pages.front(), cell("obj_clb2_schematics"_txt, 1, before));
    EXPECT_EQ(progress()["qtySchematics"_key], before + 1);
  }
}

TEST_F(MedicalWing, AGameResumedInReceptionIsRemindedOfItsErrand) {
  record({"clb2_tr3"_key, "clb2_recepSwitch"_key, "clb2_cutRecepSwitch"_key});
  state().missionItems[medicalWing] = 2;
  // The room decides as it starts whether to give the reminder, so the marks of a resumed game are
  // set before standIn.
  state().gameLoaded = GameLoaded::resuming;
  state().checkSave = Checkpoint::midMission;
  standIn({"colB2rec"_room, {296, 242}});
  EXPECT_THAT(listen(), ElementsAre(cell("obj_load_trColB2"_txt, 1, 0)));
  press(rt::keyOf('H'));
  EXPECT_THAT(listen(), ElementsAre(cell("obj_help_trColB2"_txt, 1, 1)));
}

/// Walks up from below until the player first touches the thing that `target` finds in the room, and
/// lets go there.
template <typename Find>
const rt::Instance& walkUpTo(Explorer& stage, Arrival from, Find target) {
  stage.standIn(from);
  // The target is looked up after standIn, because the instance belongs to the room just entered.
  // That is why the caller passes a function and not a reference.
  const rt::Instance& thing = target();
  stage.hold(rt::Key::up);
  EXPECT_GE(stage.runUntil([&] { return stage.game().player->overlaps(thing); }, 300_frames), 0)
      << "never came in reach";
  // The key is released even if the thing was never reached, since the expectation above does not
  // end the function; otherwise the player would walk on.
  stage.hold(rt::Key::up, false);
  return thing;
}

// The y axis points down and a position marks the sprite's origin, so the top of the picture lies
// origin.y times the scale above it. At y 200 with origin 40 and scale 1, the head is at 160.
double headOf(Game& game) {
  const rt::Instance& player = *game.player.get();
  return player.position.y - game.host.catalog[player.sprite].origin.y * player.scale.y;
}

TEST_F(MedicalWing, WalkingUpToASmallThingThePlayerStopsBelowIt) {
  record({"clb2_tr3"_key, "clb2_tr8"_key});
  struct Case {
    Arrival from;
    Key key;
  };
  const Case cases[] = {
      {{"colB2rec"_room, {385, 228}}, "clb2_medRec01"_key},
      {{"colB2hallR"_room, {314, 228}}, "clb2_lanceBody"_key},
      {{"colB2OR"_room, {332, 188}}, "clb2_medRec02"_key},
  };
  for (const Case& each : cases) {
    const rt::Instance& thing =
        walkUpTo(*this, each.from, [&]() -> const rt::Instance& { return this->thing(each.key); });
    const rt::SpriteInfo& picture = game().host.catalog[thing.sprite];
    const double bottom = thing.position.y - picture.origin.y + picture.size.height;
    // The helmet may cover the lowest quarter of it, no more.
    EXPECT_GE(headOf(game()), bottom - picture.size.height / 4.0) << each.key.name() << " is hidden";
  }
}

TEST_F(MedicalWing, AtATerminalTheTapButtonLeavesItsScreenClear) {
  record({"clb2_tr3"_key, "clb2_tr8"_key});
  const auto buttonOver = [&](const rt::Instance& target) {
    // tapButtonPlace gives the point where the sprite's origin goes, so the origin is subtracted
    // to get the top left corner of the area it covers.
    const Vec at = tapButtonPlace(game(), target, "sprUIinteractIndicator"_spr);
    const rt::SpriteInfo& button = game().host.catalog["sprUIinteractIndicator"_spr];
    return Rect{at.x - button.origin.x, at.y - button.origin.y, 1.0 * button.size.width,
                1.0 * button.size.height};
  };

  // The triage screen on the reception desk, and the nurses' screen above its keyboard.
  const Rect triageScreen{325, 123, 30, 30};
  const rt::Instance& triage = walkUpTo(*this, {"colB2rec"_room, {309, 218}}, [&]() -> const rt::Instance& {
    return doorTo("cutColB2recepSwitch"_room);
  });
  EXPECT_FALSE(buttonOver(triage).overlaps(triageScreen));

  const Rect nursesScreen{294, 94, 32, 26};
  const rt::Instance& nurses =
      walkUpTo(*this, {"colB2hallTop"_room, {310, 225}},
               [&]() -> const rt::Instance& { return thing("clb2_terminal01"_key); });
  EXPECT_FALSE(buttonOver(nurses).overlaps(nursesScreen));
}

}  // namespace
}  // namespace vq::test
