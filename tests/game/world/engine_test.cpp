/*
 * Checks the terraforming mission at two scales. The Engine tests walk through its rooms, turn the
 * two switches and watch what follows from them: talk, sound, flicker, machinery and the lamps
 * outside. Both switches feed one outcome, as the corridor reacts only when the two are off. The
 * EngineDay tests replace the opening room so that a run starts on the night before, let the
 * automatic player go on to the morning after, and judge it by its final state and its transcript.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "game/content.h"
#include "game/core/depths.h"
#include "game/core/scenery.h"
#include "game/dialogue/trigger.h"
#include "game/player/floor.h"
#include "game/player/player.h"
#include "game/presentation/glows.h"
#include "game/presentation/overlays.h"
#include "game/story/missions.h"
#include "game/world/home/hotspots.h"
#include "playthrough/run.h"
#include "rehearsal/occasion.h"
#include "support/explorer.h"
#include "support/folders.h"

namespace vq::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Mission engine{Site::terraforming, 0};

// Things are approached with walkTo, which reports whether they were reached, so a thing that
// cannot be walked to fails the test instead of being used from afar.
class Engine : public testing::Test, protected Explorer {
 protected:
  Engine() : Explorer(engine, Area::terraforming, terraformingDay) {}

  /// Moves a cut-off, or thinks better of it.
  Pages turn(Key key, Choice answer = Choice::square) {
    // A fatal assertion needs a function that returns nothing, so this one is not fatal and the
    // press follows even if the walk failed.
    EXPECT_TRUE(walkTo(*this, thing(key))) << key.name();
    press(xKey);
    const Pages pages = listen({answer});
    // Callers look at flicker and machinery straight afterwards, so the switch gets its time here.
    run(20_ticks);
    return pages;
  }

  void find(Key key) {
    // A failure here leaves this helper only; the test that called it goes on.
    ASSERT_TRUE(walkTo(*this, thing(key))) << key.name();
    EXPECT_THAT(scanHere(*this), SizeIs(2)) << key.name();
    run(4_frames);
    EXPECT_TRUE(progress().done(key)) << key.name();
  }

  // The flicker belongs to the room the player is in: it starts in a switch's room once that
  // switch is off, and in the corridor once both are.
  bool flickering() { return game().world.exists<objFXflicker>(); }

  /// The pictures of what stands still once its switch is off, in the order that the room places them.
  std::vector<std::pair<Sprite, bool>> machinery() {
    std::vector<std::pair<Sprite, bool>> shown;
    // Scenery at other depths is left out. Hidden pieces are listed along with their flag, so a
    // machine that vanished instead of stopping would not match.
    for (const Scenery* thing : game().world.all<Scenery>())
      if (thing->depth == depths::onWall) shown.emplace_back(thing->sprite, thing->visible);
    return shown;
  }

  Pages text(TextName name, Cell cell = {0, 0}) { return cells(*this, name, {cell}); }
};

TEST_F(Engine, TheMissionIsPlayedFromLandingToTakeOff) {
  blank("missionSelect"_room);
  standIn(content.missions.at(engine).start);
  EXPECT_THAT(listen(), SizeIs(5));
  // The way home is not there on landing; the last steps of this test find it after the shutdown.
  EXPECT_THAT(game().world.all<objMissionSelect>(), IsEmpty());

  follow({"terraTube"_room, "terraHall01"_room});
  EXPECT_TRUE(playing("sndBGMterra"_snd) && playing("sndTerraBeat"_snd));
  // The way back out refuses while the engine runs, and is open once the corridor's closing talk
  // has been heard.
  EXPECT_EQ(knock("terraTube"_room), text("txt_ter_dr1e_lck1"_txt));

  follow({"terraRoom01"_room});
  EXPECT_FALSE(flickering());
  EXPECT_THAT(turn("ter_switch01"_key), SizeIs(1));
  EXPECT_TRUE(progress().done("ter_switch01"_key));
  EXPECT_TRUE(flickering());
  // Asking a switch that is already off brings a fixed reply and changes nothing further.
  EXPECT_EQ(turn("ter_switch01"_key), text("termDone"_txt));

  // One switch is not enough for the corridor.
  follow({"terraHall01"_room});
  EXPECT_THAT(listen(), IsEmpty());
  EXPECT_FALSE(flickering());

  follow({"terraRoom02"_room});
  EXPECT_FALSE(flickering());
  // Counted from the value on entry, as only the difference matters: three things are found below,
  // but two of them are bodies, so the count rises by two.
  const int bodies = state().bodyCount;
  find("ter_ossekBody"_key);
  find("ter_table"_key);
  // Two finds of three are not enough for the talk, which follows the third.
  EXPECT_FALSE(progress().touched("ter_tr4"_key));
  find("ter_tarvelBody"_key);
  EXPECT_EQ(listen(), cells(*this, "obj_ter_tr4"_txt, {{1, 0}, {1, 1}}));
  EXPECT_EQ(state().bodyCount, bodies + 2);
  EXPECT_THAT(turn("ter_switch02"_key), SizeIs(1));
  EXPECT_TRUE(flickering());

  follow({"terraHall01"_room});
  EXPECT_EQ(listen(), cells(*this, "obj_ter_trDone"_txt, {{1, 0}, {1, 1}}));
  EXPECT_TRUE(progress().done("ter_trDone"_key));
  EXPECT_TRUE(flickering());

  follow({"terraRoom02"_room, "terraHall01"_room});
  EXPECT_THAT(listen(), IsEmpty()) << "the birthday and the shutdown are told once";
  EXPECT_TRUE(flickering());
  EXPECT_FALSE(playing("sndTerraBeat"_snd));

  follow({"terraTube"_room, "terraStart"_room});
  EXPECT_THAT(listen(), IsEmpty()) << "there is no closing talk";
  EXPECT_THROW(doorTo("terraTube"_room), std::out_of_range);
  EXPECT_EQ(state().checkPoint, Checkpoint::missionDone);
  EXPECT_FALSE(playing("sndBGMterra"_snd));
  // The point kept with the checkpoint must be open floor, or a player put back there could not
  // walk away.
  EXPECT_FALSE(blockedAt(game(), state().whichCheck.point));
  ASSERT_TRUE(walkTo(*this, *game().world.find<objMissionSelect>()));
  press(xKey);
  // A negative result means that the room was not reached within the 300 frames.
  EXPECT_GE(runUntilIn("missionSelect"_room, 300_frames), 0);
}

TEST_F(Engine, ASwitchLeftOnCanBeAskedAgain) {
  standIn({"terraRoom01"_room, "way-out"});
  // Triangle declines. The switch's key must stay untouched, so that the same question comes again
  // and square can still turn it off.
  EXPECT_THAT(turn("ter_switch01"_key, Choice::triangle), SizeIs(1));
  EXPECT_FALSE(progress().touched("ter_switch01"_key));
  EXPECT_FALSE(flickering());
  EXPECT_THAT(turn("ter_switch01"_key), SizeIs(1));
  EXPECT_TRUE(progress().done("ter_switch01"_key));
}

TEST_F(Engine, TheMachineryStopsWithItsSwitchAndStaysStopped) {
  struct Case {
    Room room;
    Key key;
    std::vector<std::pair<Sprite, bool>> running, stopped;
  };
  const Case cases[] = {
      {"terraRoom01"_room,
       "ter_switch01"_key,
       {{"sprTerRoom01Beat"_spr, true}},
       {{"sprTerRoom01Beat_off"_spr, true}}},
      {"terraRoom02"_room,
       "ter_switch02"_key,
       {{"sprTerRoom02RackL"_spr, true}, {"sprTerRoom02RackR"_spr, true}, {"sprTerRunScreen"_spr, true}},
       {{"sprTerRoom02RackL_off"_spr, true},
        {"sprTerRoom02RackR_off"_spr, true},
        {"sprTerRunScreen_off"_spr, true}}},
  };
  for (const Case& at : cases) {
    standIn({at.room, "way-out"});
    EXPECT_EQ(machinery(), at.running) << nameOf(at.room);
    turn(at.key);
    EXPECT_EQ(machinery(), at.stopped) << nameOf(at.room);
    // Entering again builds the pictures from progress instead of from the moment of switching,
    // which is the case of a player who comes back later.
    standIn({at.room, "way-out"});
    run(1_frames);
    EXPECT_EQ(machinery(), at.stopped) << nameOf(at.room) << " entered again";
  }

  // The corridor's window shows the heart beating until both are off.
  progress().set("ter_trDone"_key);
  standIn({"terraHall01"_room, "guidance-door"});
  EXPECT_EQ(machinery(), (std::vector<std::pair<Sprite, bool>>{{"sprTerHallBeat_off"_spr, true}}));
  // Putting one switch back to 0 leaves the other off, and the heart has to beat again.
  progress().set("ter_switch02"_key, 0);
  standIn({"terraHall01"_room, "guidance-door"});
  EXPECT_EQ(machinery(), (std::vector<std::pair<Sprite, bool>>{{"sprTerHallBeat"_spr, true}}));
}

TEST_F(Engine, TheLampsOutsideSwellOnceInNineSecondsUntilTheEngineStops) {
  // How often each lamp that changes reaches its largest, over a stretch of time.
  const auto strokes = [this](int seconds) {
    std::vector<std::vector<double>> sizes;
    for (int frame = 0; frame < seconds * rt::framesPerSecond; ++frame) {
      run(1_frames);
      const auto lights = game().world.all<objLightSm>();
      // The history at index i is taken to be that of one lamp throughout, so the room must keep
      // listing its lamps in the same order.
      sizes.resize(lights.size());
      for (std::size_t i = 0; i < lights.size(); ++i) sizes[i].push_back(lights[i]->glow.size.x);
    }
    std::vector<int> peaks;
    for (const std::vector<double>& size : sizes) {
      const auto [least, most] = std::ranges::minmax(size);
      // A lamp of constant size has no peak and is left out, which is why a stopped engine yields
      // an empty list.
      if (rt::equal(least, most)) continue;
      int count = 0;
      // Counts the arrivals at the largest size, not the frames spent there: sizes 1, 3, 3, 1, 3
      // give 2. The first frame has none before it and cannot count.
      for (std::size_t i = 1; i < size.size(); ++i)
        count += rt::equal(size[i], most) && !rt::equal(size[i - 1], most);
      peaks.push_back(count);
    }
    return peaks;
  };

  standIn({"terraStart"_room, {124, 124}});
  // Three lamps change, and 18 seconds hold two strokes of nine.
  EXPECT_EQ(strokes(18), (std::vector{2, 2, 2}));
  progress().set("ter_switch01"_key);
  progress().set("ter_switch02"_key);
  // Ten seconds is longer than one stroke, so a lamp that still swelled would show itself. The
  // room is not entered again, so the lamps must notice the switches by themselves.
  EXPECT_THAT(strokes(10), IsEmpty());
}

/// The engine's day, played from the ninth night to the eleventh morning by the playthrough's player,
/// which knows no room by name: the map, the flights, the fields, the sync, the choice and the date.
class EngineDay : public testing::Test {
 protected:
  EngineDay() {
    // The replacement has to be in the content before a run is made from it. No earlier day is
    // played, so whichMega1 is filled in by hand.
    content.rooms.replace("introCredits"_room, [](RoomSetup& room) {
      rehearsal::sendTo(room.game, "cutDayCount"_room,
                        {.day = terraformingDay - 1, .time = DayTime::afterDate});
      room.state.whichMega1 = Partner::radove;
      room.game.ensure<objPlayer>();
    });
  }

  /// Plays from the ninth night to the eleventh morning, and says whom the evening was spent with.
  Partner playDay(playthrough::Request request) {
    request.untilDay = terraformingDay + 1;
    request.transcript = folder / "transcript";
    Partner partner = Partner::none;
    {
      // The run is destroyed at the end of this block, before its transcript is read, so the
      // partner is carried out in a variable.
      playthrough::Run run(request, bakedCatalog(), content);
      EXPECT_NO_THROW(run.play());
      const Game& game = run.game();
      EXPECT_EQ(game.state.whichDay, terraformingDay + 1);
      EXPECT_EQ(game.state.whichAct, 3);
      EXPECT_TRUE(game.progress.done("ter_trDone"_key));
      EXPECT_EQ(game.state.missions[engine], MissionState::dated);
      EXPECT_TRUE(game.progress.touched("megadate02_08"_key));
      EXPECT_NE(game.state.whichMega2, Partner::none);
      partner = game.state.whichMega2;
    }
    const std::string transcript = folder.read("transcript");
    // The last entry ties the calendar down: the morning after terraformingDay is day 11.
    for (const char* room :
         {"== terraRoom01", "== terraRoom02", "== megadate02_end", "== cutMorning (day 11"})
      EXPECT_THAT(transcript, HasSubstr(room));
    return partner;
  }

  // Runs within one test write to the same transcript path, so playDay reads it before another run
  // begins.
  const support::TempFolder folder;
  Content content = loadContent(support::bakedFolder());
};

TEST_F(EngineDay, EachHologramChoiceLeadsThroughTheFieldsAndItsMegaDateToTheNextMorning) {
  using playthrough::InputKind;
  constexpr InputKind inputs[] = {InputKind::keyboard, InputKind::mouse, InputKind::pad, InputKind::touch};
  std::set<Partner> chosen;
  // Stops as soon as four different partners have turned up, and gives up after 48 seeds. The seed
  // also picks the input in turn: 1 is the mouse, 2 the pad, 3 touch, 4 the keyboard. A missing
  // partner would enter the set too, but playDay has failed the test by then.
  for (int seed = 1; seed <= 48 && chosen.size() < 4; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    chosen.insert(playDay({.seed = seed, .input = inputs[seed % 4]}));
  }
  EXPECT_EQ(chosen.size(), 4U) << "every partner can be chosen for the evening";
}

TEST_F(EngineDay, IsPlayedThroughWithRestartsAtEachSaveAndUnderChaos) {
  playDay({.seed = 3, .restart = true});
  playDay({.seed = 4, .chaos = true});
}

}  // namespace
}  // namespace vq::test
