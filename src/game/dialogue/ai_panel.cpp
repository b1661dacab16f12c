/*
 * Draws the AI's face and the frame around it, and makes that frame a hint button. The frame
 * object creates the face, and both outlive their rooms. They share panelShown, state.aiAlpha and
 * clearOfCovers, so they hide and fade as one. The face takes its look from the open text box, a
 * recent reaction and its own frame count.
 */
#include "game/dialogue/ai_panel.h"

#include "game/core/depths.h"
#include "game/core/markers.h"
#include "game/dialogue/hint.h"
#include "game/dialogue/panels.h"
#include "game/dialogue/text_box.h"
#include "game/player/input.h"

namespace vq {
namespace {

constexpr Rect frameArea = Rect::between({State::guiTL, State::guiTL}, {304, State::guiBM + 1});
constexpr Rect buttonArea = Rect::between({State::guiTL, State::guiTL}, {304, 302});
constexpr Vec faceCentre{186, 183};
/// The rings' frames are two degrees apart, and they turn by one degree a tick.
constexpr double ringRate = perTick(0.5);

// The frames of the two sprites.
enum class Eyes { open, halfShut, shut, happy, sad, surprised, stern, curious, doubtful, crying };
// The voice fills frames 4 to 7 of the mouth sprite, which puts straight at 4 + 4 = 8. A change
// here must match the sprite.
constexpr int voiceShapes = 4;
/// The voice takes four pictures of its own, after the first four.
enum class Mouth { rest, smile, downcast, round, voice, straight = voice + voiceShapes };

// The defaults are the resting face, shown when no text box is open and no reaction is running.
struct Expression {
  Eyes eyes = Eyes::open;
  Mouth mouth = Mouth::rest;
};

/// In the order of `AiEmote`.
constexpr Expression reactions[] = {{Eyes::curious, Mouth::downcast}, {Eyes::happy, Mouth::smile},
                                    {Eyes::doubtful, Mouth::rest},    {Eyes::open, Mouth::smile},
                                    {Eyes::doubtful, Mouth::round},   {Eyes::surprised, Mouth::round},
                                    {Eyes::stern, Mouth::downcast},   {Eyes::curious, Mouth::round},
                                    {Eyes::happy, Mouth::smile},      {Eyes::sad, Mouth::downcast}};

/// In the order of `Emotion`.
constexpr Expression moods[] = {{},
                                {Eyes::sad, Mouth::downcast},
                                {Eyes::happy, Mouth::smile},
                                {Eyes::surprised, Mouth::round},
                                {Eyes::doubtful, Mouth::downcast},
                                {Eyes::stern, Mouth::straight},
                                {Eyes::crying, Mouth::downcast}};

bool panelShown(const State& state) { return !state.titleScreen && !state.hideAI && !state.trailerMode; }

}  // namespace

objAIFace::objAIFace(Game& owner) : Object(owner) {
  persistent = true;
  depth = depths::aiPanel - 1;
}

// A later reaction replaces the one on show, as there is one slot and one timer.
void objAIFace::react(AiEmote emote) {
  reaction_ = emote;
  reacting_.arm(75_ticks);
}

// Texts are blocked at once, and resetText_ sets canText again 15 ticks later.
void objAIFace::rest() {
  state.canText = false;
  resetText_.arm(15_ticks);
}

// The count goes on while the panel is hidden, so rings, blink and voice do not start over when it
// returns.
void objAIFace::step() { ++age_; }

void objAIFace::drawOverlay(Draw& draw) {
  if (!panelShown(state)) return;
  // This is a frame number, not an angle. The outer ring gets it negated and so turns against the
  // inner one.
  const double turn = age_ * ringRate;
  const auto drawRings = [&](Sprite outer, Sprite inner) {
    drawIcon(draw, outer, faceCentre, -turn);
    drawIcon(draw, inner, faceCentre, turn);
  };

  draw.alpha = state.aiAlpha * clearOfCovers(game);
  // A date marker in the room outranks aiStatus. Eyes and mouth are drawn only for an available
  // AI; the other two cases have none of these features.
  if (world.exists<DateMarker>()) {
    drawRings("sprColFaceWout"_spr, "sprColFaceWin"_spr);
    drawIcon(draw, "sprColFaceWeyes"_spr, faceCentre, age_ * perTick(0.3));
  } else if (state.aiStatus == AiStatus::available) {
    drawRings("sprAIOutside"_spr, "sprAIInside"_spr);
    drawFeatures(draw);
  } else {
    drawRings("sprAIOutsideBusy"_spr, "sprAIInsideBusy"_spr);
  }
  draw.alpha = 1;
}

void objAIFace::drawFeatures(Draw& draw) const {
  constexpr int blinkEvery = 270;
  constexpr Eyes blink[] = {Eyes::halfShut, Eyes::shut, Eyes::shut, Eyes::halfShut};
  constexpr int blinkHold = 2;
  constexpr int voiceHold = 5;

  const objTextBox* box = world.find<objTextBox>();
  // Later steps override earlier ones: the page's emotion, then a running reaction, then the blink
  // for the eyes alone, and last the voice for the mouth. The tables are indexed by enum value, so
  // a new emotion or emote needs its row in the same place.
  Expression look = box ? moods[indexOf(box->page().emotion)] : Expression{};
  if (reacting_.running()) look = reactions[indexOf(reaction_)];
  // Each blink picture holds for two frames at the start of a 270-frame round. Age 274 gives 4 / 2
  // = phase 2, eyes shut; age 278 gives phase 4, past the table, so the look keeps its own eyes.
  if (const std::size_t phase = indexOf(age_ % blinkEvery / blinkHold); phase < std::size(blink))
    look.eyes = blink[phase];
  const bool speaking = box && box->typing();

  drawIcon(draw, "sprAINormal"_spr, faceCentre);
  drawIcon(draw, "sprAIEyes"_spr, faceCentre, static_cast<int>(look.eyes));
  // Each voice picture lasts five frames: age 37 gives 37 / 5 = 7, 7 % 4 = 3, so frame 4 + 3 = 7.
  drawIcon(draw, "sprAIMouth"_spr, faceCentre,
           speaking ? static_cast<int>(Mouth::voice) + age_ / voiceHold % voiceShapes
                    : static_cast<int>(look.mouth));
}

objAIFaceBox::objAIFaceBox(Game& owner) : Object(owner) {
  persistent = true;
  depth = depths::aiPanel;
}

Rect aiFaceBoxFrame() { return frameArea; }

void objAIFaceBox::create() { game.ensure<objAIFace>(); }

// Hover look, question icon and click all ask this one test, so the box lights up just when a
// press would count. On a desktop it needs the keyboard family to be the forced input.
bool objAIFaceBox::onMe() const {
  const bool pointing =
      CheckIfMobile(game) || (CheckIfDesktop(game) && state.forceInput == InputFamily::keyboard);
  return pointing && buttonArea.contains(game.input.pointer().position) && mayAskForHint(game);
}

void objAIFaceBox::step() {
  if (onMe() && game.input.pointer().primary().pressed) askForHint(game);
}

void objAIFaceBox::drawOverlay(Draw& draw) {
  if (!panelShown(state)) return;
  draw.alpha = state.aiAlpha * clearOfCovers(game);
  drawPanel(draw, onMe() ? "sprPanelHover"_spr : "sprPanel"_spr, frameArea);
  if (onMe()) drawIcon(draw, "spr_ui_questionIcon_gamepad"_spr, {buttonArea.right(), buttonArea.bottom()});
  draw.alpha = 1;
}

objAIInTitle::objAIInTitle(Game& owner) : Object(owner) {
  sprite = "sprTitleRing"_spr;
  scale = {4, 4};
  alpha = 0.15;
  frameRate = ringRate;
}

void objAIInTitle::drawOverlay(Draw& draw) {
  // Both coordinates come from the view's height, so a wider view does not move the ring: at a
  // height of 200 it sits at 130, 100.
  position = Vec{0.65, 0.5} * world.camera.size.height;
  drawSelf(draw);
}

}  // namespace vq
