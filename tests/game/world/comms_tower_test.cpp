/*
 * Plays the second comms mission through its two halves, the powered tower and the debris field
 * after the fall, and then checks single rooms for texts, footing and lamps. The fixture gives two
 * ways to work a thing: scan reads it by scanning, while use presses on it and answers its
 * question. Progress keys link the steps, so panels come before controls, controls before the
 * terminal, and parts and pieces before the closing talks. The shorter tests write those keys
 * themselves instead of playing up to them.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/dialogue/hotspot.h"
#include "game/dialogue/scan_item.h"
#include "game/player/exit.h"
#include "game/player/floor.h"
#include "game/player/tap_button.h"
#include "game/presentation/glows.h"
#include "game/story/missions.h"
#include "game/world/home/hotspots.h"
#include "support/explorer.h"

namespace vq::test {
namespace {

using enum Choice;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Mission tower{Site::comms, 1};

class Tower : public testing::Test, protected Explorer {
 protected:
  // The act is set in the constructor, so it holds before any test enters a room.
  Tower() : Explorer(tower, Area::comms, 6) { state().whichAct = 2; }

  void approach(Key key) { ASSERT_TRUE(walkTo(*this, thing(key))) << key.name(); }

  Pages scan(Key key, const std::vector<Choice>& answers = {}) {
    approach(key);
    const Pages pages = scanHere(*this, answers);
    // Here the 20 ticks pass after every scan, whatever was found, so a caller may press or listen
    // straight away.
    run(2_frames);
    run(20_ticks);
    return pages;
  }

  /// Presses on a switch or a door, and reads what it says.
  Pages use(Key key, const std::vector<Choice>& answers = {}) {
    approach(key);
    press(xKey);
    return listen(answers);
  }
};

TEST_F(Tower, TheMissionIsPlayedFromLandingToTakeOff) {
  blank("missionSelect"_room);
  standIn(content.missions.at(tower).start);
  EXPECT_THAT(listen(), SizeIs(4));
  EXPECT_EQ(state().checkPoint, Checkpoint::missionStart);

  follow({"commsB4F"_room});
  EXPECT_EQ(listen(), text("obj_com2_tr2"_txt, {{1, 0}}));
  EXPECT_TRUE(playing("sndBGMcomms2"_snd));
  // On this first visit both the way back and the way down refuse with a text of their own. The
  // way down opens after the three panels are scanned.
  EXPECT_EQ(knock("comms2start"_room), text("txt_com2_dr0e_lck"_txt, {{0, 0}}));
  EXPECT_EQ(knock("commsB3F"_room), text("obj_com2_dr3Fd_lck"_txt, {{0, 0}}));

  follow({"commsB5F"_room, "commsB6F"_room});
  EXPECT_THAT(listen({square}), SizeIs(2));
  EXPECT_EQ(knock("commsB5F"_room), text("obj_com2_dr5Fd_lck"_txt, {{0, 0}}));
  EXPECT_EQ(use("com2_comTerm1"_key), text("obj_com2_comTerm1"_txt, {{1, 0}})) << "no question before power";
  // Pressing the terminal too early must not count as using it, or its later question could be
  // lost. The same press gets page {1, 0} now and {1, 1} once the controls are on.
  EXPECT_EQ(progress()["com2_comTerm1"_key], 0);
  scan("com2_comPanel1"_key);
  scan("com2_comPanel2"_key);
  scan("com2_comPanel3"_key);
  // The talk comes after the third panel; the scans before it return their own pages, so this
  // listen picks up what follows them.
  EXPECT_EQ(listen(), text("obj_com2_tr3"_txt, {{1, 0}}));
  EXPECT_TRUE(progress().done("com2_tr3"_key));

  // Both ladders down open at once; the controls are one to a floor.
  follow({"commsB5F"_room, "commsB4F"_room, "commsB3F"_room});
  // Triangle declines and square accepts. The control has to stay at 0 after a no, so that the
  // second press can ask again.
  EXPECT_THAT(use("com2_comControl1"_key, {triangle}), SizeIs(2));
  EXPECT_EQ(progress()["com2_comControl1"_key], 0) << "no leaves the control off";
  use("com2_comControl1"_key, {square});
  follow({"commsB2F"_room});
  use("com2_comControl2"_key, {square});
  // Two of the three controls are on at this point, and the talk must not have begun. The third
  // one sets it off.
  EXPECT_FALSE(progress().touched("com2_tr4"_key));
  follow({"commsB1F"_room});
  use("com2_comControl3"_key, {square});
  EXPECT_EQ(readOn(*this), text("obj_com2_tr4"_txt, {{1, 0}}));
  EXPECT_TRUE(progress().done("com2_tr4"_key));

  follow({"commsB2F"_room, "commsB3F"_room, "commsB4F"_room});
  EXPECT_THAT(listen({square}), SizeIs(3));
  follow({"commsB5F"_room, "commsB6F"_room});
  EXPECT_EQ(listen(), text("obj_com2_tr6"_txt, {{1, 0}}));
  EXPECT_TRUE(playing("sndBGMserverRoom"_snd));
  // The panel is pressed here rather than scanned, for it was scanned before the power came on and
  // now has a status to tell.
  approach("com2_comPanel1"_key);
  press(xKey);
  EXPECT_EQ(listen(), text("obj_com2_comPanel1"_txt, {{1, 2}})) << "a panel tells that its control is on";
  EXPECT_EQ(use("com2_comTerm1"_key, {square}), text("obj_com2_comTerm1"_txt, {{1, 1}}));

  // The fall: two cuts, two white fades, and the debris field.
  for (const Room scene :
       {"cutComms2expl1"_room, "cutComms2expl2"_room, "cutComms2expl3"_room, "cutComms2expl4"_room})
    arriveIn(scene);
  arriveIn("comms2OutC3"_room);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  // The page lists below are wrapped for the same reason.
  EXPECT_EQ(game().player->position, (Vec{352, 116}));
  EXPECT_THAT(listen({triangle}), SizeIs(6));
  EXPECT_FALSE(state().cc_control());
  EXPECT_EQ(state().checkPoint, Checkpoint::midMission);
  press(rt::keyOf('H'));
  EXPECT_THAT(listen(), SizeIs(2)) << "the hint asks for the parts and the pieces";

  // The debris field holds four parts and three pieces. The first part leaves three, which its
  // last page names; the fourth has none left to name and is a single page.
  EXPECT_THAT(scan("com2_comPart01"_key, {square}).back(), HasSubstr(game().texts["txt_three"_txt]));
  scan("com2_comPart02"_key);
  scan("com2_damagedBoard"_key);
  follow({"comms2OutStart"_room});
  EXPECT_EQ(listen(), text("obj_com2_tr8"_txt, {{1, 0}}));
  scan("com2_comPart03"_key);
  scan("com2_looseController"_key);
  follow({"comms2OutA1"_room});
  EXPECT_EQ(listen(), text("obj_com2_tr9"_txt, {{1, 0}}));
  EXPECT_EQ(knock("comms2start"_room), text("txt_com2_dr8_lck"_txt, {{0, 0}}));
  EXPECT_THAT(scan("com2_comPart04"_key), SizeIs(1)) << "the last part names no count";
  EXPECT_EQ(listen(), text("obj_com2_trDone"_txt, {{1, 0}, {1, 2}}));
  EXPECT_THAT(scan("com2_faultySwitch"_key), SizeIs(2)) << "the third piece leaves the rest to the AI";
  // The answer picks the branch: triangle leads from row 1 to row 3, and both branches of the talk
  // need not share a page. The 2 in progress below records this ending.
  EXPECT_EQ(listen({triangle}), (Pages{cell("obj_com2_tr12"_txt, 1, 0), cell("obj_com2_tr12"_txt, 3, 1),
                                       cell("obj_com2_tr12"_txt, 4, 0), cell("obj_com2_tr12"_txt, 4, 1)}));
  EXPECT_EQ(progress()["com2_tr12"_key], 2);

  // Either of the two talks across the way down speaks, and then neither.
  follow({"comms2OutStart"_room, "comms2OutA1"_room});
  // The result of the walk is not asserted, since what counts is the talk met on the way to the
  // door.
  walkTo(*this, doorTo("comms2start"_room));
  EXPECT_EQ(listen(), text("obj_com2_tr10"_txt, {{1, 0}}));
  // A gain of 0 is not the same as a stopped sound, so the mixer is asked instead of playing().
  EXPECT_DOUBLE_EQ(game().host.mixer.gain("sndBGMcomms2"_snd), 0) << "the music is held silent";
  follow({"comms2start"_room});
  EXPECT_EQ(listen(), text("obj_com2_tr11"_txt, {{1, 0}, {1, 1}}));
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  EXPECT_FALSE(game().world.exists<Exit>()) << "the way in is gone";
  ASSERT_TRUE(walkTo(*this, *game().world.find<objMissionSelect>()));
  press(xKey);
  EXPECT_GE(runUntilIn("missionSelect"_room, 300_frames), 0);
}

TEST_F(Tower, HerPapersKnowWhichOfThemWasReadFirst) {
  // These remarks are marked as said, so that the pages read below are those of the papers and not
  // of talks on arrival.
  for (const Key key : {"com2_tr7"_key, "com2_tr8"_key, "com2_tr9"_key}) progress().set(key);
  standIn({"comms2OutStart"_room, "way-north"});
  const Pages chapter = scan("com2_pages4"_key);
  EXPECT_THAT(chapter, SizeIs(7));
  EXPECT_EQ(chapter.front(), cell("obj_com2_pages4"_txt, 1, 9)) << "the first of the later chapters";
  EXPECT_EQ(progress()["pagesFound"_key], 1);
  // The notes open on column 1 because the chapter has been read before them; a change in the
  // order of scans changes the expected page.
  EXPECT_EQ(scan("com2_signalNotes"_key).front(), cell("obj_com2_signalNotes"_txt, 1, 1));

  standIn({"comms2OutA1"_room, "way-south"});
  const Pages notebook = scan("com2_book1"_key, {circle});
  EXPECT_EQ(notebook, (Pages{cell("obj_com2_book1"_txt, 1, 1), cell("obj_com2_book1"_txt, 1, 2),
                             cell("obj_com2_book1"_txt, 3, 2), cell("obj_com2_book1"_txt, 4, 0)}));
}

TEST_F(Tower, TheHatchAndTheCabinetAreWhereTheirPicturesAre) {
  // Feet on the relay room's hatch, where the floor from the ladder passes over its front rim.
  standIn({"commsB6F"_room, {70, 110}});
  const auto down = [&](const Exit* exit) {
    // Touching a way out is not enough, as the room may have others: the one under the feet must
    // lead to commsB5F first of all.
    return game().player->overlaps(*exit) && exit->destinations().front().room == "commsB5F"_room;
  };
  EXPECT_TRUE(std::ranges::any_of(game().world.all<Exit>(), down));

  // Along the safety room's back wall the feet go round the interlock cabinet's foot (x 130 to 184, down
  // to y 110), in front of it, and never behind it.
  standIn({"commsB5F"_room, {220, 101}});
  // The start at y 101 is behind the line at y 110, so with left alone held the feet have to slide
  // at least 9 down before x drops below 184.
  hold(rt::Key::left);
  for (int frame = 0; frame < 300; ++frame) {
    run(1_frames);
    const auto feet = game().player->position;
    if (feet.x > 130 && feet.x < 184) {
      ASSERT_GE(feet.y, 110) << "behind the cabinet at x " << feet.x;
    }
  }
  hold(rt::Key::left, false);
}

// Each control is switched on by writing its progress key, not by pressing it, so the lamp is
// tested apart from the dialogue. The first control stays on in the second pass, which shows that
// a lamp answers to its own control and not to the other's.
TEST_F(Tower, AtEachLitStationTheTapButtonLeavesItsLampInSightAndTheLampTurnsWithIt) {
  struct Station {
    Arrival below;
    Key control;
    Rect lamp;
  };
  // Each lamp is the box on the wall beside its station.
  const Station stations[] = {
      {{"commsB3F"_room, {212, 150}}, "com2_comControl1"_key, {178, 64, 16, 12}},
      {{"commsB1F"_room, {266, 150}}, "com2_comControl3"_key, {232, 70, 16, 12}},
  };
  for (const Station& station : stations) {
    standIn(station.below);
    const rt::Instance& here = thing(station.control);
    hold(rt::Key::up);
    ASSERT_GE(runUntil([&] { return game().player->overlaps(here); }, 300_frames), 0)
        << station.control.name();
    hold(rt::Key::up, false);
    const Vec at = tapButtonPlace(game(), here, "sprUIinteractIndicator"_spr);
    const rt::SpriteInfo& button = game().host.catalog["sprUIinteractIndicator"_spr];
    // The place is where the sprite's origin goes, so the origin is taken off to get the top left
    // corner: a place at x 200 with an origin of 8 starts at 192. The lamp must not share any of
    // that box.
    const Rect drawn{at.x - button.origin.x, at.y - button.origin.y, 1.0 * button.size.width,
                     1.0 * button.size.height};
    EXPECT_FALSE(drawn.overlaps(station.lamp)) << "the button hides the lamp of " << station.control.name();

    // The return type is spelled out because the two returns, a pointer and nullptr, would not
    // deduce to one type. Each call searches the room afresh, so the checks after the switch see
    // the light as it is then.
    const auto lampGlow = [&]() -> const Light* {
      for (const objGoalLight* light : game().world.all<objGoalLight>())
        if (station.lamp.contains(light->position)) return light;
      return nullptr;
    };
    ASSERT_NE(lampGlow(), nullptr) << station.control.name() << " has no lamp";
    EXPECT_EQ(lampGlow()->glow.colourTint, Tint::pink);
    progress().set(station.control);
    // The light gets two frames to take up the new progress before its tint and pulse are read.
    run(2_frames);
    EXPECT_NE(lampGlow()->glow.colourTint, Tint::pink) << station.control.name() << " is on";
    EXPECT_FALSE(lampGlow()->glow.pulseTo) << station.control.name() << " is on";
  }
}

}  // namespace
}  // namespace vq::test
