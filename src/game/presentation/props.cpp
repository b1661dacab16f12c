/*
 * Animates small pieces of room scenery: falling rubble, a failing light, glowing motes, smoke and
 * puddles. For the pieces that play and rest, step() starts a sound cue and animationEnd() arms
 * the next run, and the two don't wait for each other. The light runs on a timer that re-arms
 * itself.
 */
#include "game/presentation/props.h"

#include "game/core/depths.h"
#include "game/player/player.h"
#include "game/presentation/chance.h"
#include "game/presentation/drawing.h"
#include "game/presentation/rubble.h"

namespace vq {
namespace {

// The room is asked once, when the piece is made. Both rubble lists hold several sounds, so these
// cues take the 4-tick lead and the 8-tick pause.
objParEnviron::Cue rubbleCue(Game& game, int onFrame) { return {onFrame, rubbleSounds(mufflesRubble(game))}; }

}  // namespace

objParEnviron::objParEnviron(Game& owner, Sprite picture, std::optional<Cue> cue)
    : Scenery(owner, picture), cue_(cue) {
  frame = game.random.whole(0, 4);
  frameRate = perTick(0.4);
}

void objParEnviron::step() {
  trackDepthSimply(game, *this);
  // `playNow_` stays set until the pause in sound() is over, so one pass of the frame can't start
  // a second cue. That takes 4 + 8 = 12 ticks with several sounds and 2 + 15 = 17 with one.
  if (!cue_ || playNow_ || !rt::equal(frame, cue_->onFrame)) return;
  playNow_ = true;
  after(cue_->sounds.size() > 1 ? 4_ticks : 2_ticks, [this] { sound(); });
}

void objParEnviron::sound() {
  game.playEffect(game.random.pick(cue_->sounds));
  after(cue_->sounds.size() > 1 ? 8_ticks : 15_ticks, [this] { playNow_ = false; });
}

void objParEnviron::animationEnd() {
  if (!fastLoop) frameRate = 0;
  // A restart that is already due keeps its time, even if the animation ends again meanwhile.
  if (!restart_.running()) restart_.arm(fastLoop ? 1_ticks : between(game, 30_ticks, 90_ticks));
}

void objParEnviron::restart() {
  frame = 0;
  frameRate = perTick(0.3);
}

objRubbleFall01::objRubbleFall01(Game& owner)
    : objParEnviron(owner, "sprRubbleFall01"_spr, rubbleCue(owner, 3)) {}

objRubbleFall02::objRubbleFall02(Game& owner)
    : objParEnviron(owner, "sprRubbleFall02"_spr, rubbleCue(owner, 2)) {}

objBrokenLight01::objBrokenLight01(Game& owner) : Object(owner) {
  sprite = "sprBrokenLight01"_spr;
  depth = depths::onWall;
  const Key power = game.content.rooms.traitsOf(game.room()).darkUntil;
  // A room without `darkUntil` counts as powered. Day and power are checked just once, here: if
  // either fails, the timer is never armed and the tube stays as it is.
  const bool powered = !power || progress.done(power);
  if (powered && !afterDark(state)) toggle_.arm(30_ticks);
}

void objBrokenLight01::toggle() {
  frame = 1 - frame;
  if (frame == 1) {
    game.mixer.play("sndFloLightOn"_snd, 2);
    game.mixer.setGain("sndFloLightOn"_snd, game.options.SFXvol);
  }
  toggle_.arm(between(game, 15_ticks, 45_ticks));
}

Motes::Motes(Game& owner, Sprite picture, double framesPerTick) : Object(owner) {
  sprite = picture;
  frame = game.random.whole(0, 6);
  frameRate = perTick(framesPerTick);
  alpha = 0.75;
  depth = depths::particles;
}

void Motes::draw(Draw& draw) {
  // This needs a name: a temporary would be destroyed before drawSelf() runs.
  const Additive light(draw, alpha);
  drawSelf(draw);
}

void objHallEPanel::create() {
  sprite = "sprHallEPanel"_spr;
  frameRate = perTick(0.3);
  depth = depths::onWall;
  if (state.whichDay < firstDay) remove();
}

objTerEntTubeShine::objTerEntTubeShine(Game& owner) : Object(owner) {
  sprite = "sprTerEntTubeShine"_spr;
  alpha = 0.65;
  depth = depths::particles;
}

objOutsideSmoke01::objOutsideSmoke01(Game& owner) : Object(owner) {
  sprite = "sprOutsideSmoke01"_spr;
  frameRate = perTick(0.3);
  depth = depths::distance;
}

void objOutsideSmoke01::step() {
  // With no player in the room the smoke stays put.
  if (const auto* player = world.find<objPlayer>()) position.x += player->stride.x;
}

objPuddleAnim1::objPuddleAnim1(Game& owner, std::optional<Colour> colourMe)
    : objParAnim(owner, "sprPuddleAnim1"_spr) {
  if (colourMe) {
    tint = *colourMe;
    frameRate = 0;
  } else {
    // Puddles made together start at different points and so don't ripple in step.
    frame = game.random.real(0, 3);
  }
}

}  // namespace vq
