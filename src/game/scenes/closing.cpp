/*
 * Runs the end of the game through three rooms, with whichEnd choosing the colours throughout. The
 * title's two words fade in over the ending, stay through the change to the credits room, and fade
 * out there one by one. Timers then take the credit cards through their fades, and the last one
 * leads to the goodbye. That waits for a key press before it goes on to the room endDump.
 */
#include "game/scenes/closing.h"

#include <array>

#include "game/core/constants.h"
#include "game/core/opacity.h"
#include "game/core/room_setup.h"
#include "game/dialogue/panels.h"
#include "game/player/glyphs.h"
#include "game/player/input.h"
#include "game/presentation/drawing.h"
#include "game/save/indicator.h"
#include "game/scenes/credit_card.h"
#include "game/ui/cards.h"

namespace vq {
namespace {

/// White on black after the ship, black on white after the chair.
struct Colours {
  Colour field;
  Colour text;
};

Colours coloursOf(const State& state) {
  return state.whichEnd == Ending::vornal ? Colours{rt::black, rt::white} : Colours{rt::white, rt::black};
}

// Has to agree with the field in coloursOf, so that the fade runs into the credits' background
// without a change of colour.
FadeColour fadeOf(const State& state) {
  return state.whichEnd == Ending::vornal ? FadeColour::black : FadeColour::white;
}

void fillField(const Game& game, Draw& draw) {
  const State& state = game.state;
  draw.colour = coloursOf(state).field;
  draw.alpha = 1;
  // Reaches past the screen on every side: with mainWW at 1000 it runs from -32 to 1200.
  draw.rect({-32, -32, state.mainWW * 1.2 + 32, state.mainHH * 1.2 + 32});
}

constexpr double logoScale = 3.1;
/// Between the two words, in the canvas.
constexpr double wordGap = 24;

constexpr std::array<TextName, 10> cards{"ui_txt_end_cr_sound"_txt,    "ui_txt_end_cr_art01"_txt,
                                         "ui_txt_end_cr_art02"_txt,    "ui_txt_end_cr_main"_txt,
                                         "ui_txt_end_cr_story01"_txt,  "ui_txt_end_cr_producer"_txt,
                                         "ui_txt_end_cr_qa"_txt,       "ui_txt_end_cr_finass"_txt,
                                         "ui_txt_end_cr_thanks01"_txt, "ui_txt_end_cr_copy2"_txt};
// Indices into `cards`, counted from 0: 7 is the finass text and 8 is thanks01, beside which
// thanks02 is drawn. Adjust both when cards are added or moved.
constexpr int imageCard = 7;
constexpr int twoColumnCard = 8;

}  // namespace

objTitleEndLogo::objTitleEndLogo(Game& owner)
    : Object(owner), leave_(this, owner, [this] { game.goTo("titleEndCredits"_room); }) {
  // Must outlive the ending's room, since the words are let go in roomStart of the credits room.
  persistent = true;
  after(60_ticks, [this] { leave_.start(fadeOf(state)); });
}

void objTitleEndLogo::step() {
  for (Half* half : {&vornal_, &quibri_}) {
    if (fadingIn_) half->alpha = fadedIn(half->alpha, 0.05);
    if (half->word == Word::fading) half->alpha = fadedOut(half->alpha, 0.05);
    if (half->word == Word::fading && !rt::greater(half->alpha, 0)) half->word = Word::gone;
  }
  // Ends the fade in for good. While it runs it raises both words, and would work against a word
  // that is fading out.
  if (fadingIn_ && rt::equal(vornal_.alpha, 1) && rt::equal(quibri_.alpha, 1)) fadingIn_ = false;
  game.log("objTitleEndLogo: fadeMe {}, fadeVornal {}, fadeQuibri {}", fadingIn_ ? 1 : 2,
           static_cast<int>(vornal_.word), static_cast<int>(quibri_.word));
}

void objTitleEndLogo::roomStart() {
  game.log("objTitleEndLogo: in {}", nameOf(game.room()));
  if (game.room() != "titleEndCredits"_room) return;
  // The word of the ending that was not taken goes first.
  (state.whichEnd == Ending::vornal ? quibriGoes_ : vornalGoes_).arm(30_ticks);
}

// The two timers keep arming each other until removal_ removes the object. After the vornal
// ending, quibri goes at tick 30 and vornal at 90; the turns from 150 on find no word standing, so
// they fade nothing and leave removal_ alone.
void objTitleEndLogo::letGo(Half& half, Timer& other) {
  if (half.word == Word::standing) {
    half.word = Word::fading;
    removal_.arm(120_ticks);
  }
  other.arm(60_ticks);
}

void objTitleEndLogo::drawOverlay(Draw& draw) {
  const bool dark = state.whichEnd == Ending::vornal;
  const Sprite left = dark ? "sprMainTitleLogo_vornal"_spr : "sprMainTitleLogo_vornal_K"_spr;
  const Sprite right = dark ? "sprMainTitleLogo_quibri"_spr : "sprMainTitleLogo_quibri_K"_spr;
  const Vec place{state.mainWW * 0.04, state.mainHH * 0.45};
  // The right word is placed by the scaled width of the left: a sprite 100 wide takes up 310, so
  // the other begins 334 further on.
  const double width = game.host.catalog[left].size.width * logoScale;
  draw.sprite(left, place, {.scale = {logoScale, logoScale}, .tint = cMain1, .alpha = vornal_.alpha});
  draw.sprite(right, place + Vec{width + wordGap, 0},
              {.scale = {logoScale, logoScale}, .tint = cMain1, .alpha = quibri_.alpha});
}

objTitleEndCredits::objTitleEndCredits(Game& owner) : Object(owner) {
  alpha = 0;
  state.titleScreen = state.hideFilter = true;
}

// Each card takes 210 ticks: 150 until hold_ starts the fade out, then 60 until next_ calls this
// again. The first comes at tick 120 and the tenth at 2010; the call at 2220 finds none left and
// arms leave_.
void objTitleEndCredits::showNext() {
  if (card_ + 1 >= std::ssize(cards)) return leave_.arm(15_ticks);
  ++card_;
  phase_ = Phase::fadingIn;
  hold_.arm(150_ticks);
}

void objTitleEndCredits::step() {
  if (phase_ == Phase::fadingIn) {
    alpha = fadedIn(alpha, 0.1);
    if (rt::equal(alpha, 1)) phase_ = Phase::holding;
  } else if (phase_ == Phase::fadingOut) {
    alpha = fadedOut(alpha, 0.1);
    if (!rt::greater(alpha, 0)) phase_ = Phase::idle;
  }
}

void objTitleEndCredits::drawOverlay(Draw& draw) {
  fillField(game, draw);
  gui_plusborders(game, draw);
  // The background is already drawn, so the screen is covered before the first card too. Going on
  // with -1 would index outside `cards`.
  if (card_ < 0) return;
  const int wrapWidth = static_cast<int>(state.mainWW * 0.6);
  const Vec origin{state.mainWW / 5.0, state.mainHH / 4.0};
  scr_smoothFonts(game, draw);
  draw.alpha = alpha;
  draw.colour = coloursOf(state).text;
  drawCredit(game, draw, game.texts[cards[static_cast<std::size_t>(card_)]], wrapWidth);
  if (card_ == imageCard) {
    const Sprite emblem =
        state.whichEnd == Ending::vornal ? "sprCreditsEmblem"_spr : "sprCreditsEmblem_K"_spr;
    draw.sprite(emblem, origin + Vec{0, 96}, {.scale = {2, 2}, .alpha = alpha});
  }
  if (card_ == twoColumnCard)
    draw.text(game.texts["ui_txt_end_cr_thanks02"_txt], origin + Vec{state.mainWW * 0.3, 96},
              {.lineHeight = 48, .wrapWidth = wrapWidth});
  draw.alpha = 1;
  draw.smooth = false;
}

objTitleTheEnd::objTitleTheEnd(Game& owner) : Object(owner) {
  state.titleScreen = state.hideAI = state.hidePlayer = state.hideFilter = true;
  state.holds.take(Hold::scene, Span::rooms);
  state.currentMusic[0] = "sndBGMendCredits"_snd;
  greet_.arm(8_ticks);
  offer_.arm(30_ticks);
}

void objTitleTheEnd::step() {
  if (greets_) greeting_ = fadedIn(greeting_, 0.1);
  if (offered_) {
    prompt_ = rising_ ? fadedIn(prompt_, 0.05) : fadedOut(prompt_, 0.05);
    // Turns round at either end, so the prompt pulses between 0 and 1 for as long as the room
    // lasts.
    if (rt::equal(prompt_, rising_ ? 1 : 0)) rising_ = !rising_;
  }
  // The prompt shows the menu key's glyph, so that key confirms here as well as the usual one.
  const bool pressed = GetPush(game) || (keysAllowed(state) && game.input[menuKey].pressed);
  // A press counts only once the offer stands, and only the first one does: confirmed_ keeps later
  // ones from repeating the sound and arming the fade again.
  if (pressed && offered_ && !confirmed_) {
    confirmed_ = true;
    game.playEffect("sndButtonX"_snd, game.options.SFXvol);
    fade_.arm(2_ticks);
  }
}

void objTitleTheEnd::drawOverlay(Draw& draw) {
  const Colours colours = coloursOf(state);
  fillField(game, draw);
  scr_smoothFonts(game, draw);
  draw.font = state.diag_credits_font;
  draw.colour = colours.text;
  draw.alpha = greeting_;
  draw.text(game.texts["ui_txt_theEnd"_txt] + state.playerName + ".",
            {state.mainWW * 0.5, state.mainHH * 0.38},
            {.horizontal = rt::Align::centre,
             .vertical = rt::Align::centre,
             .lineHeight = 40,
             .wrapWidth = state.mainWW});
  draw.smooth = false;

  const std::string prompt = game.texts["txt_ui_startOver"_txt];
  draw.font = state.diag_font;
  const double width = roomFor(draw, prompt, 24);
  const double bottom = state.guiBL;
  const Rect box{State::guiTL, bottom - 56, width + 2, 56};
  draw.alpha = prompt_;
  drawSignBox(draw, box);
  draw.colour = cMain1;
  // The words take the greeting's alpha, which only rises, so they stay readable while the box and
  // the glyph pulse.
  draw.alpha = greeting_;
  draw.text(prompt, {State::guiTL + 7, bottom - 51});
  draw.alpha = prompt_;
  if (!CheckIfInputIsTouch(game))
    drawGlyph(draw, state, entSpr, {State::guiTL + width + 64, bottom - 27},
              game.input[menuKey].held || game.pad()[state.xButton].held);
  draw.alpha = 1;
}

objTitleFade::objTitleFade(Game& owner, bool slowFade) : Object(owner), rate_(slowFade ? 0.1 : 0.2) {
  alpha = 1;
  // Copies titleScreen as it is at this moment, so it also shows the player again where that is
  // false. Set titleScreen before the cover is made.
  state.hidePlayer = state.titleScreen;
  begin_.arm(1_ticks);
}

void objTitleFade::step() {
  if (!clearing_) return;
  alpha = fadedOut(alpha, rate_);
  // The cover removes itself once it is clear, five steps of 0.2 from 1 at the default rate.
  if (!rt::greater(alpha, 0)) remove();
}

void objTitleFade::draw(Draw& draw) {
  draw.colour = rt::black;
  draw.alpha = alpha;
  draw.rect(game.world.camera.view());
  draw.alpha = 1;
}

// objTitleEndLogo needs no entry here: it is persistent and comes along from the ending's room.
void addClosingScenes(Rooms& rooms) {
  rooms.meet(Occasion{lastDay, DayTime::evening});
  rooms.add("titleEndCredits"_room, [](RoomSetup& room) { room.add<objTitleEndCredits>(); });
  rooms.add("titleTheEnd"_room, [](RoomSetup& room) {
    room.add<objTitleTheEnd>();
    room.add<objTitleFade>();
  });
}

}  // namespace vq
