/*
 * Darkens, tints or whitens the whole view by washes of one colour. A cast paints either in the
 * world or in the overlay, by the filter option, and glows read its visibility to decide whether
 * to come forward. The power cut, the flicker and the flash check the story's progress as they
 * begin, and may then stay unlit or remove themselves.
 */
#include "game/presentation/overlays.h"

#include <algorithm>

#include "game/core/depths.h"
#include "game/presentation/drawing.h"
#include "game/presentation/storm.h"
#include "game/presentation/tint.h"

namespace vq {
namespace {

const RoomTraits& traitsHere(const Game& game) { return game.content.rooms.traitsOf(game.room()); }

}  // namespace

Cast::Cast(Game& owner, rt::Blend blend, double opacity) : Object(owner), blend_(blend) {
  alpha = opacity;
  depth = depths::cast;
}

void Cast::draw(Draw& draw) {
  if (makeDark && !game.options.crtFilter) wash(draw, castColour, alpha, blend_);
}

void Cast::drawOverlayBegin(Draw& draw) {
  if (makeDark && game.options.crtFilter) wash(draw, castColour, alpha, blend_);
}

void objFXdark::roomStart() {
  const RoomTraits& traits = traitsHere(game);
  makeDark = !progress.done(traits.darkUntil);
  if (!makeDark) return;
  if (traits.darkHidesLitLayer) showLitLayer(false);
  if (traits.powerComesOnHere) awaited_ = traits.darkUntil;
}

void objFXdark::step() {
  if (!progress.done(awaited_)) return;
  awaited_ = {};
  after(2_ticks, [this] { restorePower(); });
}

void objFXdark::restorePower() {
  game.playEffect("sndColB1lightsOn1"_snd);
  stutter_.arm(15_ticks);
  // Counted from the step that finds the repair done: the sound comes at 2 ticks, stuttering from
  // 17, steady light at 77 and the lit layer at 79.
  after(75_ticks, [this] {
    // A stutter still armed would turn visible over again after this.
    stutter_.cancel();
    visible = makeDark = false;
    after(2_ticks, [this] { showLitLayer(true); });
  });
}

void objFXdark::stutter() {
  visible = !visible;
  stutter_.arm(between(game, 2_frames, 7_frames));
}

void objFXdark::showLitLayer(bool shown) {
  for (rt::Layer& layer : world.layers)
    if (layer.depth == depths::litLayer) layer.visible = shown;
}

void objFXflicker::create() {
  flicker_.start(20_ticks);
  // Away from home the flicker stays whatever the day.
  if (state.currentArea != Area::home) return;
  const bool firstStorm =
      state.whichAct == stormAct && state.whichDay == stormDay && state.dayTime <= DayTime::evening;
  const bool lastStorm = state.whichAct == lastAct && state.dayTime >= DayTime::back;
  if (!firstStorm && !lastStorm) return remove();
  if (firstStorm && traitsHere(game).thunderWakesThePlayer && state.dayTime == DayTime::waking)
    game.ensure<objThunderSFX>();
}

constexpr double pulseRate = perTick(0.05);

objFXlightPulse::objFXlightPulse(Game& owner, double a1) : Object(owner), peak_(a1) {
  alpha = a1;
  depth = depths::cast;
  // Until then the rate is 0 and the darkness stands at its peak.
  after(2_ticks, [this] { rate_ = -pulseRate; });
}

void objFXlightPulse::step() {
  alpha = std::clamp(alpha + rate_, 0.0, peak_);
  if (rt::equal(alpha, rate_ < 0 ? 0 : peak_)) rate_ = -rate_;
}

void objFXlightPulse::draw(Draw& draw) { wash(draw, {2, 0, 0}, alpha); }

void objBigFlash::create() {
  const RoomTraits& traits = traitsHere(game);
  // A room that names no bigFlashAfter keeps the flash. Otherwise that key must be done and the
  // other one not yet touched.
  if (traits.bigFlashAfter &&
      (!progress.done(traits.bigFlashAfter) || progress.touched(traits.bigFlashUntilTouched)))
    return remove();
  if (traits.bigFlashOverFrameBars) depth = depths::frameBars;
  if (traits.bigFlashHold) hold_.arm(*traits.bigFlashHold);
}

void objBigFlash::step() {
  // fade_ stays false until hold_ runs out, so the flash does not weaken before then.
  if (fade_) alpha -= perTick(0.1);
  if (!rt::greater(alpha, 0)) remove();
}

void objBigFlash::drawOverlay(Draw& draw) { wash(draw, rt::white, alpha); }

}  // namespace vq
