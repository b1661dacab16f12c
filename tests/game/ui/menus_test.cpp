/*
 * Works the title, pause and options menus by key, mouse, touch and pad, and checks the menu
 * shown, the options, the sound and the window. A helper class brings a stage to the title screen
 * and offers presses, taps and a look at the captions. Presses are spaced ten frames apart, and
 * what is tapped is found by searching the text drawn on the overlay. Options are followed through
 * to the stored file, and pausing is checked by whether the world is suspended.
 */
#include <gmock/gmock.h>

#include "game/core/markers.h"
#include "game/save/save_set.h"
#include "game/ui/menu_controller.h"
#include "game/ui/option_rows.h"
#include "runtime/text_layout.h"
#include "support/stage.h"

namespace vq::test {
namespace {

using enum Menu;
using rt::PadButton;
using testing::HasSubstr;
using Captions = std::vector<std::string>;

constexpr rt::Key down = rt::Key::down;
constexpr rt::Key up = rt::Key::up;
constexpr rt::Key left = rt::Key::left;
constexpr rt::Key right = rt::Key::right;

/// The game on its title screen.
class Title : public Stage {
 public:
  explicit Title(GameLoaded save = GameLoaded::nothing, BuildTarget build = {}) : Stage(build) {
    EXPECT_GE(runUntilIn("titleNew"_room), 0);
    // The save state must be set before the menu is shown again, because the captions offered
    // depend on it.
    state().gameLoaded = save;
    menus(game()).UI_ShowCanvasLayer(Canvas_MainMenu);
    run(60_ticks);
  }

  // Ends the title's scene before entering an empty room, so that the tests which use this can
  // pause the game in ordinary play.
  void play() {
    state().endScene();
    enter([](RoomSetup&) {});
    run(20_ticks);
  }

  /// Presses each in turn, at a person's pace.
  template <typename... Presses>
  void keys(Presses... presses) {
    ((press(presses), run(10_frames)), ...);
  }

  bool showing(Menu menu) { return menus(game()).showing(menu); }

  /// Clicks on the frontmost text that begins so, or beside it.
  void tap(std::string_view caption, Vec offset = {}) {
    Vec place;
    // The loop does not stop at the first match: later commands are drawn over earlier ones, so
    // the last match is the one in front. If nothing matches, the click falls at the offset from
    // the origin.
    for (const rt::DrawCommand& command : host.picture.overlay)
      if (const auto* text = std::get_if<rt::TextCommand>(&command); text && text->text.starts_with(caption))
        place = text->position;
    click(place + offset);
    run(10_ticks);
  }

  Captions captions(Menu menu) {
    Captions found;
    // Declaring the canvas in the loop header keeps it alive while its controls are read. It is
    // built here, so the menu need not be on screen.
    for (const MenuCanvas canvas(game(), menu); const MenuControl& control : canvas.controls())
      found.push_back(game().texts[control.caption]);
    return found;
  }
};

TEST(Menus, OfferWhatFitsTheSaveAndTheMachine) {
  Title fresh;
  EXPECT_EQ(fresh.captions(Canvas_MainMenu), (Captions{"Play game", "Options", "Quit game"}));
  EXPECT_EQ(fresh.captions(Canvas_OptionsMain).size(), 6u);

  Title phone(GameLoaded::waiting, {.target = Target::touch});
  EXPECT_EQ(phone.captions(Canvas_MainMenu), (Captions{"Continue", "Start over", "Options"}));
  EXPECT_EQ(phone.captions(Canvas_OptionsMain), (Captions{"Music volume: ", "SFX volume: ", "Done"}));

  Title handheld(GameLoaded::nothing, {.target = Target::handheld});
  EXPECT_EQ(handheld.captions(Canvas_OptionsMain).size(), 4u);
}

TEST(Menus, CaptionsFitTheirButtonsInEveryLanguage) {
  Title title(GameLoaded::waiting);
  title.play();
  const rt::FontInfo& font = title.host.catalog["fontDialogue"_font];
  for (const Language language :
       {Language::english, Language::spanish, Language::french, Language::japanese}) {
    title.game().texts.setLanguage(language);
    for (const Menu menu : {Canvas_MainMenu, Canvas_PauseMain, Canvas_OptionsMain, Canvas_StartOverConfirm})
      for (const std::string& caption : title.captions(menu))
        EXPECT_LE(rt::textWidth(font, caption), 440) << caption;
  }
}

TEST(Menus, FocusWrapsAndAHeldStickMovesItOnce) {
  Title title;
  // Up from the first entry wraps to the last, which is Quit game on this build.
  title.keys(up, menuKey);
  EXPECT_TRUE(title.showing(Canvas_QuitToDesktopConfirm));
  // Down does not leave No, so the menu key declines. Yes lies sideways, and other tests reach it
  // with right.
  title.keys(down, menuKey);
  EXPECT_TRUE(title.showing(Canvas_MainMenu)) << "the first focus is on No";

  title.host.input.feed(rt::PadNotice{0, true});
  title.host.input.feed(rt::StickMoved{0, rt::PadAxis::vertical, 1});
  // One move leads to Options. If the held stick repeated, the focus would go on to another entry
  // and face1 would open something else.
  title.run(60_frames);
  title.keys(PadButton::face1);
  EXPECT_TRUE(title.showing(Canvas_OptionsMain));
  title.keys(PadButton::face2);
  EXPECT_TRUE(title.showing(Canvas_MainMenu));
  EXPECT_FALSE(title.state().guiOn);
}

TEST(Menus, EscapeLeadsBackAndDoesNothingMore) {
  Title title(GameLoaded::waiting);
  title.keys(down, menuKey);
  ASSERT_TRUE(title.showing(Canvas_StartOverConfirm));
  title.keys(cancelKey);
  EXPECT_TRUE(title.showing(Canvas_MainMenu));

  title.keys(pauseKey, down, menuKey, cancelKey);
  EXPECT_TRUE(title.showing(Canvas_PauseMain));
  // Up wraps from the first option to Done, and back in the pause menu the focus is on Resume, so
  // a single further press resumes the game.
  title.keys(down, menuKey, up, menuKey, menuKey);
  EXPECT_TRUE(title.showing(Canvas_MainMenu)) << "Options, Done, Resume";
  EXPECT_FALSE(title.game().world.suspended());
}

TEST(Menus, StartOverIsConfirmedOnceByMouseOrTouch) {
  for (const Target target : {Target::desktop, Target::touch}) {
    Title title(GameLoaded::waiting, {.target = target});
    title.tap("Start over");
    ASSERT_TRUE(title.showing(Canvas_StartOverConfirm));
    title.tap("Yes");
    // The question must be gone after the first tap, which leaves no Yes to tap a second time
    // while the reset is on its way.
    EXPECT_FALSE(title.shows("Yes"));
    EXPECT_GT(title.runUntilIn("saveReset"_room, 30_ticks), 0);
  }
}

TEST(Menus, ADoubleClickDoesNotAnswerTheQuestionThatItOpens) {
  // The point lies on the quit button and also on the Yes of the question that opens over it, so a
  // quick second click would quit at once if it counted.
  constexpr Vec onQuitAndOnYes{1100, 684};
  Title title;
  title.keys(pauseKey);
  title.click(onQuitAndOnYes);
  title.run(8_frames);
  title.click(onQuitAndOnYes);
  title.run(20_frames);
  EXPECT_TRUE(title.showing(Canvas_QuitToDesktopConfirm));
  // By now the question has been up long enough, and the same click is accepted.
  title.click(onQuitAndOnYes);
  EXPECT_EQ(title.game().exit, Game::Exit::quit);
}

TEST(Options, ChangeOncePerPressAreHeardAndGetWritten) {
  Title title;
  title.keys(down, menuKey);
  title.hold(left);
  title.run(60_frames);
  title.hold(left, false);
  // The volume starts at 0.75, which is shown as 8, so one step down is 0.7. Sixty frames of
  // holding must not take a second step.
  EXPECT_EQ(title.game().options.musicVol, 0.7);
  EXPECT_EQ(title.game().mixer.gain("sndBGMtitleLoop"_snd), 0.7);

  // The arrow lies 200 units to the right of the value's text, so tapping beside "Off" switches
  // rumble on.
  constexpr Vec valueToRightArrow{200, 0};
  title.tap("Off", valueToRightArrow);
  EXPECT_TRUE(title.game().options.allowRumble);
  title.tap("Done");
  title.run(60_ticks);
  EXPECT_THAT(title.store.files[optionsFile], HasSubstr("global.musicVol=0.7\n"));
}

TEST(Options, EachPressMovesTheShownVolumeByOneStep) {
  Title title;
  Game& game = title.game();
  // Collects the level shown at the start and after each press. From 0.75 the first press left
  // gives 7, not 6.5, and further presses stop at 0 or 10.
  const auto from = [&](double volume, Arrow arrow, int presses) {
    game.options.musicVol = volume;
    std::string shown = GetOptionValue(game, Option::musicVolume);
    for (int press = 0; press < presses; ++press)
      shown += " " + UIButtonArrowActivate(game, Option::musicVolume, arrow);
    return shown;
  };
  // The first-run volume lies between two levels.
  EXPECT_EQ(from(0.75, Arrow::left, 9), "8 7 6 5 4 3 2 1 0 0");
  EXPECT_EQ(from(0.75, Arrow::right, 3), "8 9 10 10");
  EXPECT_EQ(from(0.65, Arrow::right, 1), "7 8");
  // The stored value lands on a whole level too: 0.65 is shown as 7 and goes up to 0.8, not 0.75.
  EXPECT_EQ(game.options.musicVol, 0.8);
}

TEST(Options, ChangedJustBeforeQuittingAreKept) {
  Title title;
  title.play();
  // Lowers the second option, the SFX volume, and goes back; up then wraps to the last pause
  // entry, and right moves from No to Yes.
  title.keys(pauseKey, down, menuKey, down, left, cancelKey, up, menuKey, right, menuKey);
  EXPECT_EQ(title.game().exit, Game::Exit::quit);
  EXPECT_THAT(title.store.files[optionsFile], HasSubstr("global.SFXvol=0.9\n"));
}

TEST(Options, APresetWaitsForTheWindowAndAResizeIsRemembered) {
  Title title;
  rt::Window& window = title.host.window;
  title.keys(down, menuKey, down, down, down, right);
  // The game is still fullscreen, so the newly chosen preset does not touch the window. It takes
  // effect when the row above is switched to windowed.
  EXPECT_EQ(window.size, (rt::Size{1920, 1080}));
  title.keys(up, right, cancelKey);
  EXPECT_FALSE(window.fullscreen);
  EXPECT_EQ(window.size, (rt::Size{1280, 720}));
  EXPECT_EQ(title.state().diag_font, "fontDialogueSmall"_font);

  // One pixel less matches no preset, so winSize falls to 0. The next stage starts from the same
  // stored files and must come up at this odd size.
  window.size = {1280, 719};
  title.run(30_ticks);
  EXPECT_EQ(title.game().options.winSize, 0);
  Stage next({}, title.store.files);
  next.run(10_ticks);
  EXPECT_EQ(next.host.window.size, window.size);
}

TEST(TitleScreen, PansToTheOpeningAndCannotBePausedOnTheWay) {
  Title title;
  title.blank("introCredits"_room);
  title.press(menuKey);
  title.run(99_frames);
  title.press(pauseKey);
  EXPECT_FALSE(title.state().guiOn);
  // The whole way takes 60 + 479 = 539 frames, and 100 of them have already passed, which leaves
  // 439.
  EXPECT_EQ(title.runUntilIn("introCredits"_room), 60 + 479 - 100);
  EXPECT_FALSE(title.game().mixer.playing("sndBGMtitleLoop"_snd));
}

TEST(Pause, HoldsTheWorldItsPictureAndItsSound) {
  struct Caption : Object {
    using Object::Object;
    // Counts the steps of the world, so that a pause shows as a number that stands still.
    int steps = 0;
    void step() override { ++steps; }
    void drawOverlay(Draw& draw) override {
      draw.font = state.diag_font;
      draw.text("In mid-sentence", {});
    }
  };
  Title title;
  title.play();
  const Caption& caption = title.game().spawn<Caption>();
  rt::Mixer& mixer = title.game().mixer;
  for (const Sound sound : {"sndBGMColA"_snd, "sndAmbColA1"_snd}) mixer.loop(sound);
  mixer.setGain("sndAmbColA1"_snd, 0.4);

  title.keys(pauseKey, down, menuKey, left, cancelKey);
  // The single step belongs to the start of the pause; the frames spent in the options add none,
  // yet the caption is still drawn.
  EXPECT_EQ(caption.steps, 1);
  EXPECT_TRUE(title.shows("In mid-sentence") && title.shows("PAUSED"));
  title.keys(pauseKey);
  EXPECT_GT(caption.steps, 1);
  // The music takes the volume chosen during the pause, while the ambient sound comes back at its
  // own 0.4.
  EXPECT_NEAR(mixer.gain("sndBGMColA"_snd), 0.7, rt::tolerance);
  EXPECT_NEAR(mixer.gain("sndAmbColA1"_snd), 0.4, rt::tolerance);
}

TEST(Pause, LeadsBackToTheTitleWithTheOptionsKeptAndTheSoundOn) {
  Title title;
  title.play();
  // Slows the store down, so that leaving for the title overlaps with the writing of the options.
  title.store.delay = 100;
  // Two steps down from Resume reach the entry that leads to the title, and right moves to Yes.
  // The last press tries to pause on the way out and must not hold it up.
  title.keys(pauseKey, down, menuKey, left, cancelKey, down, down, menuKey, right, menuKey, pauseKey);
  ASSERT_GE(title.runUntilIn("quitGame"_room), 0);
  EXPECT_THAT(title.store.files[optionsFile], HasSubstr("global.musicVol=0.7\n"));
  ASSERT_GE(title.runUntilIn("titleNew"_room), 0);
  EXPECT_TRUE(title.showing(Canvas_MainMenu));
  EXPECT_NEAR(title.game().mixer.gain("sndBGMtitleLoop"_snd), 0.7, rt::tolerance);
}

TEST(Pause, OnLosingFocusCanBeResumed) {
  Title title;
  title.play();
  title.game().options.pauseMe = true;
  title.host.window.focused = false;
  title.run(10_frames);
  ASSERT_TRUE(title.game().world.suspended());
  title.host.window.focused = true;
  // The focus is on Resume when the pause opens, so one press of the menu key is enough.
  title.keys(menuKey);
  EXPECT_FALSE(title.game().world.suspended());
}

TEST(Pause, FollowsThePadsWhileTheWorldSleeps) {
  Title title;
  title.play();
  for (const int slot : {0, 2}) title.host.input.feed(rt::PadNotice{slot, true});
  title.keys(pauseButton);
  ASSERT_TRUE(title.game().world.suspended());
  // The first pad is unplugged while the world is suspended. The game must still notice and go
  // over to the pad in slot 2.
  title.host.input.feed(rt::PadNotice{0, false});
  title.run();
  EXPECT_EQ(title.state().gpOn, 1);
  EXPECT_EQ(title.state().whichPad, 2);
}

TEST(Pause, WorksByTouchOnceThePlayerHasControl) {
  constexpr Vec corner{1800, 960};
  Title title(GameLoaded::nothing, {.target = Target::touch});
  // On the title screen the corner does nothing; the same click opens the pause menu once play has
  // begun.
  title.click(corner);
  EXPECT_FALSE(title.state().guiOn);

  title.play();
  title.click(corner);
  title.run();
  ASSERT_TRUE(title.game().world.suspended());
  title.tap("Resume");
  EXPECT_FALSE(title.game().world.suspended());
}

TEST(Display, TheHandheldsViewIsTallOnlyWhereTheRoomCanFillIt) {
  Stage stage({.target = Target::handheld});
  // This display is 16:10, and 200 to 180 is exactly the ratio between its relative height and
  // that of a 16:9 display. The extra 20 are granted only in a room with a plan that can fill
  // them, and not during a scene.
  stage.host.window.display = {1280, 800};
  const auto heightIn = [&](rt::Plan plan, bool scene) {
    stage.enter(
        [scene](RoomSetup& room) {
          if (scene) room.add<objCutParent>();
        },
        plan);
    return stage.game().world.camera.size.height;
  };
  EXPECT_EQ(heightIn("titleNew"_plan, false), 200);
  EXPECT_EQ(heightIn("titleNew"_plan, true), 180);
  EXPECT_EQ(heightIn({}, false), 180);
  stage.host.window.display = {1920, 1080};
  EXPECT_EQ(heightIn("titleNew"_plan, false), 180);
}

}  // namespace
}  // namespace vq::test
