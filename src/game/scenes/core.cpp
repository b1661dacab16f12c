/*
 * Shows the core in two ways. showCore dresses a room's close-up by act and by the state of the
 * face. The other objects play the waking scene: two rings grow while they turn against each
 * other, and when the outer one has slowed down it spawns the eyes, whose last timer leaves for
 * the next room. Rings and eyes are drawn in the overlay, centred on the visible area wherever
 * their own position is.
 */
#include "game/scenes/core.h"

#include <algorithm>

#include "game/core/fade.h"
#include "game/core/opacity.h"
#include "game/dialogue/text_box.h"
#include "game/presentation/glows.h"

namespace vq {
namespace {

constexpr double firstScale = 0.1;
constexpr double finalScale = 4;
constexpr double rspInit = 2;
constexpr double rspMax = 16;

void grow(rt::Instance& ring) {
  // The cap gives exactly finalScale, which objCutAIOutside::step waits for before it starts to
  // slow.
  ring.scale.x = ring.scale.y = std::min(ring.scale.x + perTick(0.05), finalScale);
}

void drawCentred(Draw& draw, const rt::Instance& part) {
  draw.sprite(part.sprite, draw.visibleArea().centre(),
              {.scale = part.scale, .angle = part.angle, .alpha = part.alpha});
}

/// They fade in, blink twice, and end the room.
class objCutAIEyes : public Object {
 public:
  using Object::Object;

  void create() override {
    constexpr Sprite open = "sprAIintroEyes"_spr;
    constexpr Sprite shut = "sprAIintroEyesBlink"_spr;
    constexpr std::pair<Ticks, Sprite> blinks[] = {
        {15_ticks, shut}, {18_ticks, open}, {21_ticks, shut}, {24_ticks, open}};
    sprite = open;
    scale = {finalScale, finalScale};
    alpha = 0;
    // The picture is captured by value, because the table is gone by the time the timers run. The
    // eyes shut at 15 and 21 and open at 18 and 24.
    for (const auto& [time, picture] : blinks) after(time, [this, picture = picture] { sprite = picture; });
    after(57_ticks, [this] { leave_.start(); });
  }

  void step() override { alpha = fadedIn(alpha, 0.1); }
  void draw(Draw&) override {}
  void drawOverlay(Draw& draw) override { drawCentred(draw, *this); }

 private:
  FadeCue leave_{this, game, [this] { game.goTo({"cutVign01"_room, offStage}); }};
};

/// Moves while a page is being typed.
class CoreMouth : public Object {
 public:
  explicit CoreMouth(Game& owner) : Object(owner) { sprite = "sprCutCoreMouth"_spr; }

  void step() override {
    constexpr int voiceHold = 5;
    const objTextBox* box = world.find<objTextBox>();
    // Frame 0 is the mouth at rest, also when there is no text box. Otherwise the remaining frames
    // take turns, five world frames each: with 4 frames in the sprite, world frame 12 gives 1 + 2
    // % 3 = 3. The sprite needs at least two frames, or the remainder would divide by zero.
    frame = box && box->typing()
                ? static_cast<double>(1 + world.frameNumber() / voiceHold % (frameCount() - 1))
                : 0;
  }
};

}  // namespace

void showCore(RoomSetup& room, CoreScreen screen) {
  const bool broken = screen == CoreScreen::cracked || screen == CoreScreen::shattered;
  // The layers add up: from act 3 on, "neglected" shows as well, and a broken face adds "ruined"
  // in any act.
  room.show("worn", room.state.whichAct >= stormAct);
  room.show("neglected", room.state.whichAct >= 3);
  room.show("ruined", broken);
  glow(room, "lens", {.size = {190, 170}, .a1 = broken ? 0.1 : 0.22, .colourTint = Tint::teal});
  // Only the listening face gets a mouth, so it alone moves with the text. A new CoreScreen needs
  // its own case, or the vault stays without a face.
  switch (screen) {
    case CoreScreen::listening:
      room.place<Reel>("lens", "sprCutCoreRings"_spr);
      room.place<Reel>("lens", "sprCutSyncBlink"_spr, blinking);
      room.place<CoreMouth>("lens");
      break;
    case CoreScreen::syncing:
      room.place<Reel>("lens", "sprCutCoreRings"_spr, Playback{.rate = 0.6});
      room.place<Reel>("lens", "sprCutSync01"_spr,
                       Playback{.then = "sprCutSync02"_spr, .rest = blinking.rest});
      room.place<Reel>("socket", "sprCutSyncLead"_spr, Playback{.depth = -600});
      break;
    case CoreScreen::cracked:
      room.place<Reel>(Vec{118, 90}, "sprCutSyncBlinkEyes01"_spr, blinking);
      room.place<Reel>("lens", "sprCutSync01_broken"_spr);
      break;
    case CoreScreen::shattered:
      room.place<Reel>(Vec{105, 78}, "sprCutSyncBlinkEyes02"_spr, blinking);
      room.place<Reel>("lens", "sprCutSync02_broken"_spr);
      break;
  }
}

objCutAIOutside::objCutAIOutside(Game& owner) : Object(owner), rsp_(rspInit) {
  sprite = "sprAIintroOutside"_spr;
  scale = {firstScale, firstScale};
  state.beginScene();
  // objCutAIInside clears this again in its roomEnd, so the two rings belong in the same room.
  state.hideFilter = true;
  state.holds.take(Hold::scene, Span::rooms);
}

void objCutAIOutside::step() {
  grow(*this);
  angle += perTick(rsp_);
  // rsp_ rises by 1 a step from 2 to at most 16, and holds there until the ring is full size.
  if (phase_ == Phase::spinningUp) {
    rsp_ = std::min(rsp_ + 1, rspMax);
    if (rt::less(scale.x, finalScale)) return;
    phase_ = Phase::atTop;
    after(2_ticks, [this] { phase_ = Phase::slowing; });
  } else if (phase_ == Phase::slowing && --rsp_ <= rspInit) {
    phase_ = Phase::steady;
    game.spawn<objCutAIEyes>();
  }
}

void objCutAIOutside::drawOverlay(Draw& draw) { drawCentred(draw, *this); }

objCutAIInside::objCutAIInside(Game& owner) : Object(owner) {
  sprite = "sprAIintroInside"_spr;
  scale = {firstScale, firstScale};
}

void objCutAIInside::step() {
  constexpr double fastEnough = 5;
  grow(*this);
  // Starts at 0.5 and goes up by whole steps, so it settles at 5.5, the first value not below 5.
  if (rsp_ < fastEnough) ++rsp_;
  angle -= perTick(rsp_);
}

void objCutAIInside::drawOverlay(Draw& draw) { drawCentred(draw, *this); }

}  // namespace vq
