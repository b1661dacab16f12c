/*
 * Holds three rooms that lead the player through loading and wiping. objSaveWarn shows a card on
 * consoles and goes on to saveCheck, where objSaveCheck has objPSSaver load the game, sets
 * language and window, and fades to the title. objGUIsaveReset resets the story, has objPSSaver
 * write that as a wiped game, and restarts the program. Each works as a chain of delays, and a
 * FadeCue at its end leaves the room. The save manager's answers come back through a Handle, which
 * is tested first because the object may be gone by then.
 */
#include "game/save/save_rooms.h"

#include <algorithm>
#include <span>

#include "game/control/boot.h"
#include "game/control/controller.h"
#include "game/core/fade.h"
#include "game/core/room_setup.h"
#include "game/save/indicator.h"
#include "game/save/save_manager.h"
#include "game/story/loader.h"
#include "game/text/language.h"
#include "game/ui/cards.h"
#include "game/ui/display.h"
#include "game/ui/window_mode.h"
#include "runtime/text_layout.h"

namespace vq {
namespace {

/// Consoles ask for this card: it shows the save indicator and waits for a button.
class objSaveWarn : public Object {
 public:
  using Object::Object;

  void create() override {
    // Other builds go straight on. prompting_ then stays false, so step does nothing.
    if (!game.build.console()) return game.goTo("saveCheck"_room);
    after(30_ticks, [this] { prompting_ = true; });
  }

  void step() override {
    if (!prompting_) return;
    // The clamp makes both ends exact, so the test below catches them and turns the pulse round.
    // With a rate of 0.05 a step, it takes 20 steps from 0 to 1.
    pulse_ = std::clamp(pulse_ + pulseRate_, 0.0, 1.0);
    if (rt::equal(pulse_, 0) || rt::equal(pulse_, 1)) pulseRate_ = -pulseRate_;

    // proceeding_ stays set, so a second press cannot start the fade again.
    if (!proceeding_ && anyPress()) {
      proceeding_ = highlighted_ = true;
      game.playEffect("sndButtonX"_snd);
      after(2_ticks, [this] { leave_.start(); });
    }
    if (highlighted_ && game.pad()[state.xButton].released) after(15_ticks, [this] { highlighted_ = false; });
  }

  void drawOverlay(Draw& draw) override {
    if (!game.build.console()) return;
    const Rect canvas = draw.visibleArea();
    gui_plusborders(game, draw);
    draw.font = state.diag_font;
    draw.colour = cMain1;
    draw.text(game.texts["txt_savWarnMobile"_txt], {canvas.centre().x, canvas.height * 0.4},
              {.horizontal = rt::Align::centre,
               .vertical = rt::Align::centre,
               .lineHeight = 52,
               .wrapWidth = static_cast<int>(canvas.width * 0.6)});
    sample_.draw(draw, saving_,
                 canvas.centre() + Vec{-TypedSign::width(draw, saving_) / 2, TypedSign::height});
    if (prompting_) drawPrompt(draw, {cornerInset * 1.5, canvas.bottom() - cornerInset});
  }

 private:
  bool anyPress() {
    const rt::Pad& pad = game.pad();
    // Takes the buttons up to and including down; those numbered after it do not count.
    const auto offered = std::span(pad.buttons).first(indexOf(rt::PadButton::down) + 1);
    // A pause press rules out the whole pad for this step, even if another button went down with
    // it. The keyboard is judged apart in the same way.
    const bool button = std::ranges::any_of(offered, &rt::Button::pressed) && !pad[pauseButton].pressed;
    const bool key = !game.input.keysPressed().empty() && !KeyPair{pauseKey, pauseKey2}.pressed(game.input);
    return button || key;
  }

  void drawPrompt(Draw& draw, Vec middleLeft) {
    constexpr double padding = 24;
    const std::string text = game.texts["txt_ui_continue"_txt];
    // Centred on the given height. A text 100 wide gets a box of 148, with 24 on either side.
    const Rect box{middleLeft.x, middleLeft.y - TypedSign::height / 2, draw.textWidth(text) + 2 * padding,
                   TypedSign::height};
    draw.alpha = pulse_;
    drawSignBox(draw, box);
    // The pressed look fills the box and sets the text in black on it.
    if (highlighted_) {
      draw.rect(box);
      draw.colour = rt::black;
    }
    draw.text(text, box.centre(), {.horizontal = rt::Align::centre, .vertical = rt::Align::centre});
    // Put back so that later drawing does not pulse too.
    draw.alpha = 1;
  }

  const std::string saving_ = game.texts["ui_txt_saving"_txt];
  // Built from saving_, which must therefore stay declared above it.
  TypedSign sample_{rt::countCharacters(saving_) - 1.0};
  bool prompting_ = false;
  bool proceeding_ = false;
  bool highlighted_ = false;
  double pulse_ = 0;
  double pulseRate_ = perTick(0.05);
  FadeCue leave_{this, game, [this] { game.goTo("saveCheck"_room); }};
};

/// Has the saved game loaded, and then settles the language and the window for the title.
class objSaveCheck : public Object {
 public:
  using Object::Object;

  void create() override {
    state.beginScene();
    after(30_ticks, [this] {
      game.ensure<objPSSaver>().load([self = Handle(this)] {
        if (self) self->settle_.arm(2_ticks);
      });
    });
  }

 private:
  void settle() {
    // Waits for the load, as the main file can hold a language.
    scr_language(game);
    if (CheckIfSteamDeck(game) || CheckIfSteamBigPictureMode(game)) {
      // Overrides the mode read from the options, before restoreWindow runs.
      game.options.winMode = WindowMode::fullscreen;
      game.host.window.setFullscreen(true);
    }
    restoreWindow(game);
    leave_.start();
  }

  Timer settle_{this, [this] { settle(); }};
  FadeCue leave_{this, game, [this] { game.goTo("titleNew"_room); }};
};

/// Starts the story afresh, writes that over the saved game and restarts.
class objGUIsaveReset : public Object {
 public:
  using Object::Object;

  void create() override {
    state.showSaveUI = true;
    after(2_ticks, [this] { reset(); });
  }

 private:
  void reset() {
    // Comes before the wipe, which writes the game as it stands when the save runs. The wipe is
    // asked for 6 ticks from here and waits 2 more itself.
    resetStory(game);
    // Makes finishLoad pass over any game it finds, until a new checkpoint clears the flag.
    game.ensure<objCTRL>().startOver = true;
    game.host.picture.flushTextures = true;
    game.mixer.stopAll();
    after(4_ticks, [this] { scr_language(game); });
    after(6_ticks, [this] {
      game.ensure<objPSSaver>().wipe([self = Handle(this)](bool ok) {
        if (self) self->moveOn(ok);
      });
    });
  }

  /// After a failure the restart loads the old save again, once the player has had time to read why.
  void moveOn(bool wiped) {
    if (!wiped) tellPlayer(game, "ui_txt_wipeFailed"_txt);
    after(wiped ? 2_ticks : 120_ticks, [this] { restart_.start(); });
  }

  FadeCue restart_{this, game, [this] { game.exit = Game::Exit::restart; }, 8_ticks};
};

}  // namespace

void addSaveRooms(Rooms& rooms) {
  rooms.meet(Occasion{firstDay, DayTime::morning});
  rooms.add("saveWarn"_room, [](RoomSetup& room) { room.add<objSaveWarn>(); });
  rooms.add("saveCheck"_room, [](RoomSetup& room) { room.add<objSaveCheck>(); });
  rooms.add("saveReset"_room, [](RoomSetup& room) {
    room.add<objAudMissCTRL>();
    room.add<objGUIsaveReset>();
  });
}

}  // namespace vq
