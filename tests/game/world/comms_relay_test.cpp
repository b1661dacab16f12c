/*
 * Plays the first comms mission on foot in the running game and checks what is said, heard, saved
 * and found in its rooms. Explorer supplies the player; approach walks to a thing, and scan builds
 * on it to read the thing and hand back its pages. Tests set the scene with standIn, some after
 * writing progress or state, and then move by room, by thing or by a held key. The order of steps
 * matters, because the expected texts depend on what has been found before.
 */
#include <gmock/gmock.h>

#include "game/dialogue/hotspot.h"
#include "game/player/exit.h"
#include "game/player/floor.h"
#include "game/story/missions.h"
#include "game/world/home/hotspots.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using enum Choice;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr Mission relay{Site::comms, 0};

class Relay : public testing::Test, protected Explorer {
 protected:
  Relay() : Explorer(relay, Area::comms, 1) {}

  // ASSERT macros need a function that returns void, so the walk has a helper of its own apart
  // from scan, which returns pages. A failure prints the key.
  void approach(Key key) { ASSERT_TRUE(walkTo(*this, thing(key))) << key.name(); }

  Pages scan(Key key, const std::vector<Choice>& answers = {}) {
    approach(key);
    const Pages pages = scanHere(*this, answers);
    run(2_frames);
    // The test is on the mission's running count, not on this scan's own result, so once one part
    // is found each later scan waits the extra 20 ticks too.
    if (state().missionItems[relay] > 0) run(20_ticks);
    return pages;
  }
};

TEST_F(Relay, TheMissionIsPlayedFromLandingToTakeOff) {
  blank("missionSelect"_room);
  standIn(content.missions.at(relay).start);
  run(60_frames);
  EXPECT_TRUE(state().cc_control());
  EXPECT_THAT(listen(), SizeIs(3));
  EXPECT_EQ(state().checkPoint, Checkpoint::missionStart);
  EXPECT_FALSE(game().world.exists<objMissionSelect>());

  follow({"commsA1F"_room});
  EXPECT_THAT(listen({square}).back(), HasSubstr("Space"));
  EXPECT_TRUE(playing("sndBGMcomms1"_snd));
  EXPECT_TRUE(game().world.exists<objHotspotGlow>());
  // The mission has five parts: server, laptop, conduit, panel and tech shelf. This first find
  // leaves four, so its last page and the hint after H both name four.
  EXPECT_THAT(scan("com_server"_key).back(), HasSubstr(game().texts["txt_four"_txt]));
  EXPECT_FALSE(game().world.exists<objHotspotGlow>()) << "a part that is found no longer glints";
  press(rt::keyOf('H'));
  EXPECT_THAT(listen(), ElementsAre(HasSubstr("four")));

  follow({"commsA2F"_room});
  scan("com_laptop"_key);
  follow({"commsA3F"_room});
  // Two parts are found at this first visit, and no checkpoint is set. The conduit makes three,
  // and coming back to the same room then gives midMission.
  EXPECT_EQ(state().checkPoint, Checkpoint::none);
  follow({"commsA4F"_room});
  scan("com_conduit"_key);
  follow({"commsA3F"_room});
  EXPECT_EQ(state().checkPoint, Checkpoint::midMission);
  EXPECT_THAT(scan("com_panel"_key), SizeIs(3));
  follow({"commsA4F"_room});
  EXPECT_THAT(scan("com_techshelf"_key), SizeIs(2));
  EXPECT_THAT(listen(), ElementsAre(game().texts["txt_com_foundall"_txt]));

  for (const Room room : {"commsA5F"_room, "commsA5right"_room, "commsA5F"_room, "commsA4F"_room,
                          "commsA3F"_room, "commsA2F"_room, "commsA1F"_room, "commsStart"_room})
    follow({room});
  EXPECT_TRUE(state().cc_control());
  EXPECT_EQ(listen(), cells(*this, "obj_com_tr3"_txt, {{1, 0}, {1, 1}}));
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  EXPECT_FALSE(playing("sndBGMcomms1"_snd));
  EXPECT_FALSE(game().world.exists<Exit>());

  // A saved game resumes on the sun deck, and the shuttle must be in reach from there too.
  standIn(state().whichCheck);
  // The checkpoint holds a point as well as a room, and the player must stand on exactly that
  // point before the walk to the shuttle means anything.
  EXPECT_EQ(game().player->position, state().whichCheck.point);
  ASSERT_TRUE(walkTo(*this, *game().world.find<objMissionSelect>()));
  press(xKey);
  EXPECT_GE(runUntilIn("missionSelect"_room, 300_frames), 0);
}

// The feet are checked after every single frame, since a look at the end of the walk would miss a
// moment spent behind the hull. The strip runs from x 176 to 308 and from y 208 to 226, and 240
// frames are four seconds.
TEST_F(Relay, WalkingRightFromTheDoorTheFeetStayInFrontOfTheShuttle) {
  // The hull stands over the strip of ground between the door's step and the shuttle's feet.
  static constexpr Rect behindHull{176, 208, 132, 18};
  standIn({"commsStart"_room, "way-in"});
  run(60_frames);
  listen();
  hold(rt::Key::right);
  for (int frame = 0; frame < 240; ++frame) {
    run(1_frames);
    const Vec feet = game().player->position;
    ASSERT_FALSE(behindHull.contains(feet)) << "hidden behind the shuttle at " << feet.x << ", " << feet.y;
  }
}

// The text follows the order of finding, not the key of the pile: com_pages3, found first, opens
// with com_pages1's text, and com_pages1, found last, ends in com_pages3's. The three scans must
// therefore stay in this order.
TEST_F(Relay, TheNovelIsReadInOrderWhereverItsPagesAreFound) {
  standIn({"commsA5F"_room, "stair-head"});
  EXPECT_EQ(scan("com_pages3"_key, {square}).front(), cell("com_pages1"_txt, 1, 0));
  press(xKey);
  EXPECT_THAT(listen(), ElementsAre(cell("com_pages1"_txt, 0, 2)));

  standIn({"commsA3F"_room, "stair-head"});
  EXPECT_EQ(scan("com_pages2"_key, {circle}).back(), cell("com_pages2"_txt, 3, 2));
  EXPECT_EQ(progress()["com_pages2"_key], 3);

  progress().set("clb_williamBody"_key);
  standIn({"commsA2F"_room, "stair-head"});
  const Pages last = scan("com_pages1"_key);
  EXPECT_THAT(last, SizeIs(12));
  EXPECT_EQ(last.back(), cell("com_pages3"_txt, 1, 13));
}

// The lamp read first opens on column 0 of its row, and the one read second on column 3. Swapping
// the rooms would swap which lamp counts as the second. For the books it is the last page that is
// compared.
TEST_F(Relay, TheSecondLampAndTheSecondPileOfBooksKnowOfTheFirst) {
  progress().set("com_tr5"_key);
  standIn({"commsA4F"_room, "stair-head"});
  EXPECT_EQ(scan("com_lamp2"_key).front(), cell("obj_com_lamp2"_txt, 1, 0));
  standIn({"commsA2F"_room, "stair-head"});
  EXPECT_EQ(scan("com_lamp1"_key).front(), cell("obj_com_lamp1"_txt, 1, 3));

  standIn({"commsA3F"_room, "stair-head"});
  EXPECT_EQ(scan("com_books2"_key).back(), cell("obj_com_books2"_txt, 1, 2));
  standIn({"commsA1F"_room, "stairs-up"});
  EXPECT_EQ(scan("com_books1"_key).back(), cell("obj_com_books1"_txt, 1, 3));
}

TEST_F(Relay, APlayerWhoLetsGoOfTheKeysALittleLateAtTheDeskStillSeesTheLaptop) {
  constexpr Frames lateRelease = 6_frames;  // A tenth of a second.
  for (const auto& [from, key] :
       {std::pair{Vec{120, 152}, rt::Key::right}, std::pair{Vec{280, 152}, rt::Key::left}}) {
    standIn({"commsA2F"_room, from});
    const Interactable& laptop = thing("com_laptop"_key);
    hold(key);
    // The late release is counted from the first frame in which the laptop is in reach, so the
    // player walks six frames further in before the key goes up.
    ASSERT_GE(runUntil([&] { return laptop.onMe(); }, 300_frames), 0);
    run(lateRelease);
    hold(key, false);
    run(20_frames);
    ASSERT_TRUE(laptop.onMe());
    // The figure fills the middle half of its frame.
    const rt::Instance& player = *game().player.get();
    const rt::SpriteInfo& frame = game().host.catalog[player.sprite];
    // The middle half is width / 2 across, so it reaches width / 4 to each side of the player: a
    // frame 32 wide at scale 1 gives 8. A glint exactly that far off still passes.
    const double half = frame.size.width * player.scale.x / 4;
    const Rect glint = game().world.plan().spots.at("laptop-glint");
    EXPECT_FALSE(std::abs(player.position.x - glint.x) < half)
        << "the player, at " << player.position.x << ", stands in front of the laptop";
  }
}

TEST_F(Relay, TheTerminalHumsOnceItsPanelIsSwitchedOn) {
  standIn({"commsA5right"_room, "way-out"});
  approach("com_secPanel1"_key);
  // Silence is checked at the panel before the press, so the hum can be put down to the press and
  // the yes that follow.
  EXPECT_FALSE(playing("sndGenericTerminalAmbientLoop2"_snd));
  press(xKey);
  listen({square});
  EXPECT_TRUE(playing("sndGenericTerminalAmbientLoop2"_snd));
}

TEST_F(Relay, AGameResumedOnTheThirdFloorIsRemindedOfItsErrand) {
  // Both fields must be set before standIn, because the reminder is spoken on arrival.
  state().gameLoaded = GameLoaded::resuming;
  state().checkSave = Checkpoint::midMission;
  standIn({"commsA3F"_room, {256, 133}});
  EXPECT_FALSE(blockedAt(game(), {256, 133}));
  EXPECT_THAT(listen(), ElementsAre(cell("obj_load_trComms1"_txt, 1, 0)));
  EXPECT_TRUE(playing("sndBGMcomms1"_snd));
}

}  // namespace
}  // namespace vq::test
