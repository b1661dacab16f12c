/*
 * Plays the agroponics mission and checks the dome's floors, doors, crops and taps one by one. The
 * fixture's helpers build on each other: tryDoor walks up and presses, go adds the arrival, and
 * expectRefusal and clearVines add what is said instead. In the mission test, words read from
 * three notes become the password for the machine, whose product then opens the overgrown doors.
 * The other tests write progress keys first where remarks or locks would get in the way.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/dialogue/scan_item.h"
#include "game/player/exit.h"
#include "game/player/floor.h"
#include "game/player/tap_button.h"
#include "game/story/missions.h"
#include "game/terminal/key_entry.h"
#include "game/world/home/hotspots.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using enum Choice;
using testing::SizeIs;

constexpr Mission agroponics{Site::domes, 0};

/// A player who gets about the dome on foot, and hears Tally out on the way.
class Agroponics : public testing::Test, protected Explorer {
 protected:
  Agroponics() : Explorer(agroponics, Area::domes, 2) {}

  // This hides Explorer's listen within the fixture and answers yes to whatever is asked. A test
  // that needs another answer has to call Explorer::listen itself.
  Pages listen() { return Explorer::listen({square}); }

  // Nothing is waited for after the press, so the caller decides whether a refusal, a cut scene or
  // an arrival should follow.
  void tryDoor(Room room) {
    reach(doorTo(room));
    press(xKey);
  }

  void go(std::initializer_list<Room> rooms) {
    for (const Room room : rooms) {
      tryDoor(room);
      arriveIn(room);
    }
  }

  void expectRefusal(Room room, TextName table, Cell page = {0, 0}) {
    tryDoor(room);
    EXPECT_EQ(listen(), cells(*this, table, {page}));
  }

  // The first press on an overgrown door leads through the doorVine scene and back to the hub, not
  // into the room behind. The caller goes through the door in a second step. Both doors end on the
  // same remark, page {1, 2}.
  void clearVines(Room behind) {
    tryDoor(behind);
    readOn(*this);
    arriveIn("doorVine"_room);
    arriveIn("agroAhub"_room);
    EXPECT_EQ(listen(), cells(*this, "obj_agr_vineSm1"_txt, {{1, 2}}));
  }

  /// The word that one of Florent's notes gives away.
  std::string wordOn(Key note) {
    const std::string page = scan(note).back();
    // The word starts right after the phrase and ends before the next full stop or comma. In "The
    // word is amber." the phrase is found at 4, so the start is 12, the stop is at 17, and the 5
    // characters between them are "amber". The note's last page must contain the phrase.
    const auto start = page.find("word is ") + std::string_view("word is ").size();
    return page.substr(start, page.find_first_of(".,", start) - start);
  }
};

TEST_F(Agroponics, TheMissionIsSolvedFromWhatIsSaidInIt) {
  blank("missionSelect"_room);
  standIn(content.missions.at(agroponics).start);
  run(60_frames);
  EXPECT_THAT(listen(), SizeIs(4));
  go({"agroDecon1"_room, "agroStart"_room, "agroDecon1"_room, "agroAhub"_room});
  EXPECT_TRUE(playing("sndBGMagro1a"_snd));
  // From the hub three doors are tried that must stay shut for now: the way back out and the two
  // behind the vines.
  expectRefusal("agroDecon1"_room, "txt_agr_drD_lck"_txt);
  expectRefusal("agroA4"_room, "obj_agr_vineSm1"_txt, {1, 0});
  expectRefusal("agroA6"_room, "obj_agr_vineLg2"_txt, {1, 0});

  press(rt::keyOf('H'));
  EXPECT_EQ(listen(), cells(*this, "obj_help_trAgro1"_txt, {{1, 0}}));

  go({"agroA7"_room});
  scan("agr_resNotes01"_key);
  scan("agr_machine1"_key);
  go({"agroAhub"_room});
  scan("agr_plant01b"_key);
  // The password grows in the order of the notes, 01, 02 and 03, with one space between the words.
  // It is read from the game's own text, so rewording a note keeps the test valid as long as the
  // phrase stays.
  std::string password = wordOn("agr_florentNote01"_key);
  go({"agroA5"_room});
  scan("agr_plant06b"_key);
  scan("agr_plant07b"_key);
  go({"agroAhub"_room, "agroA2"_room});
  password += " " + wordOn("agr_florentNote02"_key);
  EXPECT_THAT(scan("agr_plant02b"_key), SizeIs(3));
  go({"agroA1"_room});
  scan("agr_plant03b"_key);
  scan("agr_zeduBody"_key);
  go({"agroA2"_room, "agroAhub"_room, "agroA3"_room});
  password += " " + wordOn("agr_florentNote03"_key);
  scan("agr_plant04b"_key);
  scan("agr_plant05b"_key);

  go({"agroAhub"_room, "agroA7"_room});
  EXPECT_THAT(scan("agr_machine2"_key), SizeIs(7));
  tryDoor("cutAgroMachine01"_room);
  readOn(*this, {square});
  // The keys are typed once the entry field exists; before that there is nothing to take them.
  ASSERT_GE(runUntil([this] { return game().world.exists<objTermKeyEntry>(); }), 0);
  // The carriage return at the end goes through keyOf like the letters and sends the password off.
  for (const char key : password + "\r") press(rt::keyOf(key));
  arriveIn("cutAgroMachine01"_room);
  EXPECT_THAT(listen(), SizeIs(6));
  arriveIn("agroA7"_room);
  go({"cutAgroMachine02"_room});
  arriveIn("agroA7"_room);
  EXPECT_EQ(listen(), cells(*this, "obj_agr_tr7"_txt, {{1, 0}}));
  // After the second scene the machine offers no more ways on, and the one exit left is the door
  // to the hub used next.
  EXPECT_THAT(game().world.all<Exit>(), SizeIs(1));

  go({"agroAhub"_room});
  EXPECT_EQ(state().checkPoint, Checkpoint::midMission);
  clearVines("agroA4"_room);
  go({"agroA4"_room});
  scan("agr_plant08b"_key);
  go({"agroAhub"_room});
  clearVines("agroA6"_room);
  go({"agroA6"_room});
  scan("agr_florentBody"_key);
  // The two bodies are agr_zeduBody, scanned in agroA1, and this one.
  EXPECT_EQ(state().bodyCount, 2);
  scan("agr_plant09b"_key);
  // The plant just scanned is the ninth and last, so the closing talk follows it directly.
  EXPECT_THAT(listen(), SizeIs(4));

  go({"agroAhub"_room, "agroDecon1"_room, "agroStart"_room});
  EXPECT_THAT(listen(), SizeIs(4));
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  reach(*game().world.find<objMissionSelect>());
  EXPECT_FALSE(playing("sndBGMagro1a"_snd) || playing("sndAmbDomes"_snd));
  press(xKey);
  arriveIn("missionSelect"_room);
}

// At each thing the player must overlap that thing and no other, so a press there cannot mean two
// things. The arrival points are gathered first and visited afterwards, because entering a room
// would change the world from which the loop is still reading its exits.
TEST_F(Agroponics, EveryArrivalIsOnTheFloorAndEverythingIsReachedByItself) {
  std::vector<Destination> arrivals;
  for (const Room room : {"agroDecon1"_room, "agroAhub"_room, "agroA1"_room, "agroA2"_room, "agroA3"_room,
                          "agroA4"_room, "agroA5"_room, "agroA6"_room, "agroA7"_room}) {
    // The hub and agroA1 are entered by named spots of their own; the other rooms share the name
    // "to-hub".
    standIn({room, room == "agroAhub"_room ? "shower" : room == "agroA1"_room ? "gap" : "to-hub"});
    const auto things = game().world.all<Interactable>();
    for (const Interactable* thing : things) {
      reach(*thing);
      for (const Interactable* other : things)
        EXPECT_EQ(game().player->overlaps(*other), other == thing)
            << thing->name() << " and " << other->name();
    }
    for (const Exit* exit : game().world.all<Exit>())
      if (const Arrival to = exit->destinations().front(); to.room != "cutAgroMachine01"_room)
        arrivals.push_back(to.resolve(game()));
  }
  for (const Destination arrival : arrivals) {
    enter(arrival.room);
    EXPECT_FALSE(blockedAt(game(), arrival.point)) << nameOf(arrival.room) << " " << arrival.point.x;
  }
}

TEST_F(Agroponics, HoldingOneDirectionEndsAtTheDoor) {
  struct Walk {
    Destination from;
    rt::Key key;
    Room door;
  };
  const Walk walks[] = {{{"agroStart"_room, {133, 264}}, rt::Key::up, "agroDecon1"_room},
                        {{"agroDecon1"_room, {162, 134}}, rt::Key::up, "agroAhub"_room},
                        {{"agroDecon1"_room, {160, 64}}, rt::Key::down, "agroStart"_room},
                        {{"agroAhub"_room, {886, 156}}, rt::Key::left, "agroA5"_room},
                        {{"agroAhub"_room, {1038, 206}}, rt::Key::up, "agroA4"_room},
                        {{"agroA2"_room, {206, 220}}, rt::Key::left, "agroA1"_room},
                        {{"agroA1"_room, {100, 140}}, rt::Key::right, "agroA2"_room},
                        {{"agroA5"_room, {304, 190}}, rt::Key::up, "agroAhub"_room}};
  // With these remarks already made, no talk breaks into a walk while the key is held.
  for (const Key remark : {"agr_tr1"_key, "agr_tr3"_key, "agr_tr4"_key, "agr_trWT"_key, "agr_tr6"_key,
                           "agr_trPlants2"_key, "agr_trVineSm1"_key, "agr_trVineLg2"_key})
    progress().set(remark);
  for (const Walk& walk : walks) {
    standIn(walk.from);
    hold(walk.key);
    // 1500 frames are 25 seconds, long enough for the player to come to rest. No action key is
    // pressed, so the door is touched and not entered.
    run(1500_frames);
    hold(walk.key, false);
    const auto leadsOn = [&](const Exit* exit) {
      return game().player->overlaps(*exit) && exit->destinations().front().room == walk.door;
    };
    EXPECT_TRUE(std::ranges::any_of(game().world.all<Exit>(), leadsOn))
        << nameOf(walk.from.room) << " to " << nameOf(walk.door);
  }
}

// No progress is set here on purpose: the crops must stay unscanned although the scan key is held
// for 120 frames, two full seconds, at each.
TEST_F(Agroponics, NoCropScansBeforeTheNotesAreRead) {
  standIn({"agroA5"_room, "to-hub"});
  for (const objScanItem* crop : game().world.all<objScanItem>()) {
    reach(*crop);
    hold(scanKey);
    run(120_frames);
    hold(scanKey, false);
    EXPECT_FALSE(crop->scanned());
  }
}

TEST_F(Agroponics, ATapOnAThingsPictureEndsWhereItCanBeUsed) {
  // Each picture stands over a corner of open floor beside or behind it, where a tap at the picture leads.
  struct Case {
    Arrival nearby;
    Key thing;
    Vec onPicture;
  };
  // These keys allow the crops to be used and keep their remarks from holding up the walk.
  for (const Key done : {"agr_resNotes01"_key, "agr_trPlants1"_key, "agr_trPlants2"_key})
    progress().set(done);
  for (const Case& c : {Case{{"agroA3"_room, {200, 215}}, "agr_florentNote03"_key, {134, 188}},
                        Case{{"agroA3"_room, {200, 240}}, "agr_plant05b"_key, {304, 204}},
                        Case{{"agroA5"_room, {250, 170}}, "agr_plant07b"_key, {334, 160}},
                        Case{{"agroA6"_room, {300, 170}}, "agr_florentNote04"_key, {250, 148}},
                        Case{{"agroA6"_room, {120, 170}}, "agr_florentBody"_key, {182, 125}}}) {
    SCOPED_TRACE(nameOf(c.thing));
    standIn(c.nearby);
    // The points in the table are places in the room, while a click takes a place on the canvas,
    // so each is converted first.
    click(game().world.toCanvas(c.onPicture));
    run(300_frames);
    EXPECT_TRUE(thing(c.thing).onMe());
  }
}

// The photo stands on a cabinet, above the floor where it is used: a player who taps it stops below it,
// and neither their head nor the tap button is drawn over it.
TEST_F(Agroponics, ATapOnTheDogsPhotoLeavesItInSight) {
  // The photo covers x 190 to 218 and y 44 to 71, and its centre is at x 204, straight above the
  // starting point.
  const Rect photo{190, 44, 28, 27};
  standIn({"agroA7"_room, {204, 160}});
  click(game().world.toCanvas(photo.centre()));
  run(300_frames);
  const Interactable& easel = thing("agr_dogPhoto"_key);
  ASSERT_TRUE(easel.onMe());
  const rt::Instance& player = *game().player.get();
  // The top of the figure is the feet's y less the scaled height of the sprite's origin. It must
  // lie at or below the photo's lower edge, y 71.
  EXPECT_GE(player.position.y - game().host.catalog[player.sprite].origin.y * player.scale.y, photo.bottom())
      << "under the head";
  const rt::SpriteInfo& button = game().host.catalog["sprUIinteractIndicator"_spr];
  const Vec at = tapButtonPlace(game(), easel, "sprUIinteractIndicator"_spr);
  EXPECT_FALSE(photo.overlaps(Rect{at.x - button.origin.x, at.y - button.origin.y, 1.0 * button.size.width,
                                   1.0 * button.size.height}))
      << "under the button";
}

TEST_F(Agroponics, ANoteGivesItsWordAgain) {
  standIn({"agroA3"_room, "to-hub"});
  const Pages first = scan("agr_florentNote03"_key);
  run(20_ticks);
  // The first reading was a scan and this one is a plain press; both must give the same pages, so
  // a player who forgot the word can get it back.
  press(xKey);
  EXPECT_EQ(listen(), first);
}

TEST_F(Agroponics, AGameResumedAtTheMixerIsRemindedOfTheVial) {
  for (const Key key : {Key("agr_machine01"_key), Key("agr_machine02"_key), Key("agr_tr7"_key)})
    progress().set(key);
  state().gameLoaded = GameLoaded::resuming;
  state().checkSave = Checkpoint::midMission;
  standIn({"agroA7"_room, {294, 112}});
  EXPECT_FALSE(blockedAt(game(), {294, 112}));
  EXPECT_EQ(listen(), cells(*this, "obj_load_trAgro1"_txt, {{1, 0}, {1, 1}}));
  EXPECT_TRUE(playing("sndBGMagro1a"_snd));
}

}  // namespace
}  // namespace vq::test
