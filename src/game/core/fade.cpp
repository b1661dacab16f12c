/*
 * Darkens the screen, times room changes by it and clears it again. A fade waits a tick, darkens,
 * and gives its signal on the frame where its opacity is 0.9. A FadeCue watches for that signal
 * and then counts down to its action, usually a room change. A cover fade survives the change,
 * turns fully black or white when the new room starts, and then clears, giving control back on
 * arrival.
 */
#include "game/core/fade.h"

#include <utility>

#include "game/core/depths.h"
#include "game/core/markers.h"
#include "game/core/opacity.h"

namespace vq {
namespace {

void cover(Draw& draw, Colour colour, double alpha) {
  draw.colour = colour;
  draw.alpha = alpha;
  draw.rect(draw.visibleArea().grown(100));
  draw.alpha = 1;
}

}  // namespace

Fade::Fade(Game& owner) : Object(owner) {
  alpha = 0;
  begin_.arm(1_ticks);
}

void Fade::darken(double ratePerTick) {
  if (fadeMe != Phase::darkening) return;
  alpha = fadedIn(alpha, ratePerTick);
  // The signal lies on the way here, so a rate must make alpha land on 0.9. Steps of 0.1 or 0.05
  // do, while 0.2 would go from 0.8 to 1 and no cue would ever fire.
  if (rt::equal(alpha, 1)) fadeMe = Phase::holding;
}

CoverFade::CoverFade(Game& owner, Colour colour) : Fade(owner) {
  tint = colour;
  depth = depths::cover;
  persistent = true;
}

void CoverFade::step() {
  darken(darkeningRate());
  // Clears the screen even if no room change follows. The 20 ticks are longer than a cue's default
  // delay of 15, so the change normally comes while the cover is still dark.
  if (signalling()) clear_.arm(20_ticks);
  if (fadeMe != Phase::clearing) return;
  alpha = fadedOut(alpha, clearingRate());
  // While a door is at work the fade stays in existence, though invisible, so that anyFade still
  // reports it.
  if (rt::equal(alpha, 0) && !world.exists<objDoorPar>()) remove();
}

void CoverFade::arrive() {
  fadeMe = Phase::clearing;
  // Holds are handed back just here, after a room start. A fade that clears in the same room
  // leaves them as they were.
  if (givesControlBack()) state.holds.handBackAll();
}

void CoverFade::drawOverlay(Draw& draw) { cover(draw, tint, alpha); }

void CoverFade::roomEnd() {
  // A door may leave before the fade is complete, and the next room must not show through.
  if (world.exists<objDoorPar>()) alpha = 1;
}

objFadeOut::objFadeOut(Game& owner)
    : CoverFade(owner, rt::black), blackoutCheck_(this, [this] {
        if (world.exists<objBlackout>()) remove();
      }) {
  if (game.room() == "titleNew"_room) depth = depths::titleCover;
  game.log("objFadeOut (create) in room ({}): I'm here! depth is {}", nameOf(game.room()), depth);
}

void objFadeOut::roomStart() {
  alpha = 1;
  // Under a blackout the fade never arrives, so control stays blocked, and two ticks later the
  // fade removes itself.
  if (!world.exists<objBlackout>()) arrive_.arm(game.content.rooms.traitsOf(game.room()).fadeClearsAfter);
  blackoutCheck_.arm(2_ticks);
}

double objFadeOut::darkeningRate() const {
  return game.content.rooms.traitsOf(game.room()).lingeringFades ? 0.05 : 0.1;
}

void objFadeOutW::roomStart() {
  alpha = 1;
  arrive_.arm(7_ticks);
}

double objFadeOutW::clearingRate() const {
  return game.content.rooms.traitsOf(game.room()).lingeringFades ? 0.05 : 0.2;
}

bool objFadeOutW::givesControlBack() const {
  // Where fades linger, the white one clears four times as slowly and leaves the holds to the
  // scene.
  return !game.content.rooms.traitsOf(game.room()).lingeringFades;
}

void objFadeOutTitle::step() {
  darken(0.1);
  if (signalling()) leave_.arm(15_ticks);
}

objFadeIn::objFadeIn(Game& owner, Frames wait, double stepPerFrame) : Object(owner), step_(stepPerFrame) {
  depth = depths::cover;
  wait_.arm(wait);
}

void objFadeIn::step() {
  if (wait_.running()) return;
  // Counts in frames, not ticks: from 1, a step of 0.1 is gone after ten frames.
  alpha -= step_;
  if (!rt::greater(alpha, 0)) remove();
}

void objFadeIn::draw(Draw& draw) { cover(draw, rt::black, alpha); }

objBlackout::objBlackout(Game& owner) : Object(owner) {
  depth = depths::cover;
  persistent = alwaysActive = true;
}

void objBlackout::drawOverlay(Draw& draw) { cover(draw, rt::black, 1); }

Fade* findFade(Game& game, FadeColour colour) {
  if (colour == FadeColour::white) return game.world.find<objFadeOutW>();
  return game.world.find<objFadeOut>();
}

void startFade(Game& game, FadeColour colour) {
  if (colour == FadeColour::white)
    game.ensure<objFadeOutW>();
  else
    game.ensure<objFadeOut>();
}

FadeCue::FadeCue(rt::Instance* owner, Game& game, std::function<void()> action, Frames delay)
    : game_(game), delay_(delay), watch_(owner, [this] { watch(); }), countdown_(owner, std::move(action)) {}

void FadeCue::start(FadeColour colour) {
  if (pending()) return;
  colour_ = colour;
  startFade(game_, colour_);
  watch_.arm(1_frames);
}

void FadeCue::watch() {
  // Repeated on each frame because a fade joined after its signal will clear and vanish. The next
  // call then creates a new one, and findFade below can't return null.
  startFade(game_, colour_);
  if (!findFade(game_, colour_)->signalling())
    watch_.arm(1_frames);
  else if (!atSignal || atSignal())
    countdown_.arm(delay_);
}

}  // namespace vq
