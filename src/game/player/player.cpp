#include "game/player/player.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "game/control/controller.h"
#include "game/core/fade.h"
#include "game/dialogue/ai_panel.h"
#include "game/dialogue/hint.h"
#include "game/player/exit.h"
#include "game/player/floor.h"
#include "game/player/input.h"
#include "game/player/interactable.h"
#include "game/player/tap_button.h"
#include "game/story/missions.h"

namespace vq {
namespace {

constexpr int facings = 8;

/// By pose, then by facing.
constexpr std::array<std::array<Sprite, facings>, 3> poses{{
    {"sprPlayerIdleRight"_spr, "sprPlayerIdleUpRight"_spr, "sprPlayerIdleUp"_spr, "sprPlayerIdleUpLeft"_spr,
     "sprPlayerIdleLeft"_spr, "sprPlayerIdleDownLeft"_spr, "sprPlayerIdleDown"_spr,
     "sprPlayerIdleDownRight"_spr},
    {"sprPlayerRight"_spr, "sprPlayerUpRight"_spr, "sprPlayerUp"_spr, "sprPlayerUpLeft"_spr,
     "sprPlayerLeft"_spr, "sprPlayerDownLeft"_spr, "sprPlayerDown"_spr, "sprPlayerDownRight"_spr},
    {"sprPlayerScanR"_spr, "sprPlayerScanUpRight"_spr, "sprPlayerScanUp"_spr, "sprPlayerScanUpLeft"_spr,
     "sprPlayerScanL"_spr, "sprPlayerScanDownLeft"_spr, "sprPlayerScanDown"_spr,
     "sprPlayerScanDownRight"_spr},
}};

constexpr double usualRate = 0.3;
constexpr double briskRate = 0.4;

// How far the stick is pushed.
constexpr double walkingTilt = 0.25;
constexpr double interruptingTilt = 0.3;
constexpr double briskTilt = 0.75;

constexpr Frames textLingers =
    30_ticks;                          ///< After a text has gone, where a tap on its panel is one more at it.
constexpr int framesToGetGoing = 6;    ///< A scan input held for longer into a walk starts no scan.
constexpr int framesToSettleBack = 8;  ///< Past a thing's reach, at most.
constexpr int framesToHoldPointer = 20;
constexpr double longestScanCount = 150;

/// The light of the scanner in the player's hand.
class objScanGlow : public Object {
 public:
  explicit objScanGlow(Game& owner) : Object(owner) {
    sprite = "sprScanGlow"_spr;
    frameRate = perTick(0.6);
  }

  /// The player turns to the thing once the scan is under way, so the glow goes along.
  void endStep() override {
    constexpr Vec handInSizes{0.36, -0.68};
    const rt::Instance* player = game.player.get();
    if (!player || state.scanning != Scan::running) return remove();
    const rt::Size size = game.host.catalog[player->sprite].size;
    const bool toRight = state.playerDir <= Facing::up || state.playerDir == Facing::downRight;
    const Vec hand{handInSizes.x * size.width * (toRight ? 1 : -1), handInSizes.y * size.height};
    position = player->position + hand * player->scale.x;
    depth = player->depth - 1;
  }
};

/// The thing that a tap lands on: in its zone, or on its picture where that stands off the floor, on a wall
/// or a block; the nearest if several are drawn there. Not where a way out answers, as its own walk leads to
/// its floor, nor on open floor that a large picture only spans.
const Interactable* thingTapped(Game& game, Vec pressed) {
  const Ground aimed = Ground::withScenery(game);
  const Interactable* tapped = nullptr;
  for (const Interactable* thing : game.world.all<Interactable>()) {
    if (dynamic_cast<const Exit*>(thing)) {
      if (thing->bounds().contains(pressed)) return nullptr;
      continue;
    }
    if (!thing->visible) continue;
    bool on = thing->bounds().contains(pressed);
    if (!on && thing->sprite && aimed.blocked(pressed)) on = thing->drawnArea().contains(pressed);
    if (on && (!tapped || thing->depth < tapped->depth)) tapped = thing;
  }
  return tapped;
}

/// Marks where a tap walk is bound, until the player gets there.
class objUItouchFeedback : public Object {
 public:
  using Object::Object;

  void create() override {
    sprite = "sprUItouchFeedback"_spr;
    depth = -static_cast<int>(position.y);
  }

  void step() override {
    frame = std::clamp(frame + swing_, 0.0, frameCount() - 1.0);
    if (rt::equal(frame, 0) || rt::equal(frame, frameCount() - 1)) swing_ = -swing_;
  }

  void contact(rt::Instance&) override { remove(); }

 private:
  double swing_ = 0.2;
};

void CreateTapFeedback(Game& game, Vec point) {
  game.world.removeAll<objUItouchFeedback>();
  game.spawnAt<objUItouchFeedback>(point);
}

Vec stickOf(const rt::Pad& pad) {
  return {pad.axis(rt::PadAxis::horizontal), pad.axis(rt::PadAxis::vertical)};
}
double tiltOf(Vec stick) { return std::max(std::abs(stick.x), std::abs(stick.y)); }

/// A tap made while a fade still hides the room was aimed at nothing the player could see: most often
/// it is one more tap at the pages that came before.
bool roomHidden(Game& game) {
  return std::ranges::any_of(game.world.all<CoverFade>(),
                             [](const CoverFade* fade) { return rt::greater(fade->alpha, 0); });
}

/// Where the text panel, the AI's face and the answers stand, in the interface's pixels.
bool onDialogueBand(const State& state, Vec point) {
  return Rect::between({1.0 * State::guiTL, 1.0 * State::guiTL}, {1.0 * state.guiTR, State::guiBM + 1.0})
      .contains(point);
}

bool somethingInReach(Game& game) {
  return std::ranges::any_of(game.world.all<Interactable>(), &Interactable::onMe);
}

bool hintsOffered(Game& game) {
  const State& state = game.state;
  if (state.aiStatus != AiStatus::available || state.hideAI || state.hidePlayer || state.titleScreen)
    return false;
  if (state.currentArea == Area::home) return state.whichDay == stormDay && state.dayTime == DayTime::waking;
  return state.dayTime == DayTime::mission && state.whichDay >= firstDay &&
         !game.world.exists<objMissionStart>();
}

}  // namespace

Facing facingOf(Vec direction) {
  const double turns = std::atan2(-direction.y, direction.x) / (2 * std::numbers::pi);
  return static_cast<Facing>((std::lround(turns * facings) + facings) % facings);
}

objPlayer::objPlayer(Game& owner) : Object(owner) {
  persistent = touches = true;
  show(Pose::idle, usualRate);
}

void objPlayer::create() {
  game.player = this;
  if (!world.plan().floor.empty()) world.camera.target = this;
  game.ensure<objPlayerShadow>();
}

void objPlayer::placeAt(Vec point) {
  stopPath();
  position = previous = point;
  stride = {};
  steered_ = false;
}

void objPlayer::roomStart() {
  stopPath();
  steered_ = false;
  visible = !state.hidePlayer;
  faceArrival();
  show(Pose::idle, usualRate);
  state.helpMe = hintsOffered(game);
}

void objPlayer::faceArrival() {
  using enum Facing;
  constexpr std::array byWay{up, upRight, right, downRight, down, downLeft, left, upLeft};
  if (state.whichWay < Way::liftUp)
    state.playerDir = byWay[indexOf(state.whichWay)];
  else if (const auto out = static_cast<Way>(state.whichElev);
           out == Way::frontRight || out == Way::frontLeft)
    state.playerDir = byWay[indexOf(out)];
}

void objPlayer::step() {
  if (onPath() && (state.cc_control() || state.scanning != Scan::none)) {
    stopPath();
    world.removeAll<objUItouchFeedback>();
  }
  countPointerHold();

  if (state.scanning == Scan::complete) {
    show(Pose::scanning, 0);
  } else if (state.cc_control()) {
    steered_ = false;
    show(Pose::idle, usualRate);
    state.playerState = PlayerState::idle;
  } else if (state.scanning == Scan::running) {
    holdScanStance();
  } else if (!onPath()) {
    walk();
    if (hintPressed()) askForHint(game);
  }

  // A release under the pause menu would go unseen.
  if (state.guiOn || game.pad()[scanButton].released || game.input[scanKey].released ||
      game.input.pointer().primary().released)
    state.scanPressed = ScanRequest::none;
  if (state.scanning == Scan::running && !rt::less(state.scanCount, longestScanCount)) {
    state.scanning = Scan::complete;
    state.scanCount = 0;
  }

  const double size = playerPerspective(game).at(position.y);
  scale = {size, size};
  visible = !state.hidePlayer;

  requestTapWalk();
  if (steeredByHand()) stopPath();
}

void objPlayer::endStep() {
  game.mixer.listeners.front().position = position;
  if (!onPath() || state.cc_control() || state.scanning != Scan::none || position == previous) return;
  state.playerDir = facingOf(position - previous);
  state.playerState = PlayerState::walking;
  show(Pose::walking, usualRate);
}

objPlayer::Steering objPlayer::steering() const {
  const rt::Input& input = game.input;
  if (state.forceInput == InputFamily::keyboard) {
    const auto axis = [&](KeyPair less, KeyPair more) { return 1.0 * (more.held(input) - less.held(input)); };
    return {{axis(leftKey, rightKey), axis(upKey, downKey)}, usualRate, input[scanKey].held};
  }
  if (state.forceInput == InputFamily::touch) return {{}, usualRate, false};
  const Vec stick = stickOf(game.pad());
  const auto live = [](double axis) { return std::abs(axis) > walkingTilt ? axis : 0; };
  return {{live(stick.x), live(stick.y)},
          tiltOf(stick) > briskTilt ? briskRate : usualRate,
          game.pad()[scanButton].held};
}

bool objPlayer::steeredByHand() const {
  if (state.forceInput == InputFamily::pad) return tiltOf(stickOf(game.pad())) > interruptingTilt;
  const rt::Input& input = game.input;
  return upKey.held(input) || rightKey.held(input) || downKey.held(input) || leftKey.held(input);
}

bool objPlayer::scanInputHeld() const {
  return (keysAllowed(state) && game.input[scanKey].held) ||
         (padAllowed(state) && game.pad()[scanButton].held) || mouseHoldFrames_ >= framesToHoldPointer;
}

double objPlayer::walkingSpeed() const {
  constexpr double running = perTick(18);
  const bool runs = state.debugAlwaysRun || (state.debugMode && game.pad()[debugButton].held) ||
                    (state.testMode >= 0 && game.input[rt::Key::shift].held);
  return (runs ? running : walkingPace) * scale.x;
}

void objPlayer::countPointerHold() {
  const rt::Button& pointer = game.input.pointer().primary();
  if (game.build.console() || !pointer.held || pointer.pressed) mouseHoldFrames_ = 0;
  if (!pointer.held || state.cc_control()) return;
  if (++mouseHoldFrames_ >= framesToHoldPointer && state.scanning == Scan::none)
    state.scanPressed = ScanRequest::mayStart;
}

void objPlayer::walk() {
  const Steering wish = steering();
  stride = wish.direction * walkingSpeed();
  if (wish.scanHeld && state.scanPressed == ScanRequest::none) state.scanPressed = ScanRequest::mayStart;
  const bool inReach = somethingInReach(game);
  if (stride == Vec{}) {
    if (std::exchange(steered_, false)) settleBack(inReach);
    return stand();
  }
  if (!std::exchange(steered_, true)) {
    clearOfStart_ = false;
    lastInReach_.reset();
    outOfReach_.clear();
  }
  // What the walk set out from is being left, not passed.
  if (!inReach) clearOfStart_ = true;
  if (inReach && clearOfStart_) {
    lastInReach_ = position;
    outOfReach_.clear();
  } else if (lastInReach_) {
    outOfReach_.push_back(position);
  }

  moveCount_ = std::min(moveCount_ + 1, framesToGetGoing);
  if (scanInputHeld())
    state.scanPressed = moveCount_ < framesToGetGoing ? ScanRequest::mayStart : ScanRequest::heldFromWalk;
  state.playerDir = facingOf(stride);
  state.playerState = PlayerState::walking;
  position = Ground(game).step(position, stride);
  if (position == previous) return stand();
  show(Pose::walking, wish.animationRate);
}

void objPlayer::settleBack(bool inReach) {
  if (inReach || !lastInReach_ || std::ssize(outOfReach_) > framesToSettleBack) return;
  // The way that the feet came, since a slide may have turned a corner. A stride goes along x and then
  // along y, so each goes back along y and then along x: a straight line between two strides may cut
  // the corner of a wall that the feet went round.
  std::vector<Vec> steps(outOfReach_.rbegin(), outOfReach_.rend());
  steps.push_back(*lastInReach_);
  std::vector<Vec> back;
  Vec from = position;
  for (const Vec to : steps) {
    back.push_back({from.x, to.y});
    back.push_back(to);
    from = to;
  }
  const Ground ground(game);
  from = position;
  for (const Vec to : back) {
    const Vec way = to - from;
    if (ground.blocked(to) || rt::less(ground.reach(from, to), std::hypot(way.x, way.y) - Ground::fineStep))
      return;
    from = to;
  }
  followPath(std::move(back), walkingSpeed());
}

void objPlayer::stand() {
  if (state.playerState == PlayerState::frozen) return show(Pose::idle, 0);
  moveCount_ = std::max(moveCount_ - 1, 0);
  state.playerState = PlayerState::idle;
  show(Pose::idle, usualRate);
}

void objPlayer::holdScanStance() {
  constexpr int lastRisingFrame = 3;
  show(Pose::scanning, usualRate);
  if (!rt::less(frame, lastRisingFrame)) {
    frame = lastRisingFrame + 1;
    frameRate = 0;
  }
  game.ensure<objScanGlow>();
  state.playerState = PlayerState::scanning;
}

bool objPlayer::hintPressed() const {
  return (keysAllowed(state) && game.input[helpKey].pressed) ||
         (padAllowed(state) && game.pad()[helpButton].pressed);
}

void objPlayer::dropScanRequest() {
  if (!game.pad()[scanButton].held) state.scanPressed = ScanRequest::none;
}

void objPlayer::requestTapWalk() {
  const rt::Pointer& pointer = game.input.pointer();
  if (state.textBox != TextBox::none) textJustClosed_.arm(textLingers);
  const auto* controller = world.find<objCTRL>();
  const bool free = !state.cc_control() && state.scanning == Scan::none && !state.hidePlayer &&
                    !state.guiOn && controller && controller->pauseCooldownTimer == 0;
  if (!pointer.primary().pressed || !free || !game.pathGrid || pointerOnTapButton(game)) return;
  // While a text is up, a tap anywhere turns its page; it is not also a walk. Nor is one more tap on its
  // panel just after it has gone, as a reader taps on in the same rhythm.
  if (state.tapTaken || state.textBox != TextBox::none || roomHidden(game)) return;
  if (textJustClosed_.running() && onDialogueBand(state, pointer.position)) return;
  if (const auto* hintButton = world.find<objAIFaceBox>(); hintButton && hintButton->onMe()) return;

  const Vec pressed = world.toRoom(pointer.position);
  std::optional<TapWalk> way =
      PathFindBestTapTarget(*game.pathGrid, Ground(game), Ground::withScenery(game), position, pressed);
  if (!way) return stopPath();
  if (const Interactable* thing = thingTapped(game, pressed);
      thing && !endAtFirstTouch(*way, bounds().moved(position * -1), thing->bounds()))
    return stopPath();
  CreateTapFeedback(game, way->target());
  placeAt(way->start);
  followPath(std::move(way->points), walkingSpeed());
}

void objPlayer::show(Pose pose, double ratePerTick) {
  if (std::exchange(pose_, pose) != pose) frame = 0;
  sprite = poses[indexOf(pose)][indexOf(state.playerDir)];
  frameRate = perTick(ratePerTick);
}

objPlayerShadow::objPlayerShadow(Game& owner) : Object(owner) {
  sprite = "sprPlayerShadow"_spr;
  frame = static_cast<int>(Facing::down);
  persistent = true;
}

void objPlayerShadow::endStep() {
  const rt::Instance* player = game.player.get();
  if (!player) return remove();
  position = player->position;
  scale = player->scale;
  visible = player->visible;
  depth = player->depth + 1;
}

void objCamera::step() {
  if (!state.cc_control())
    world.camera.speed.reset();
  else if (world.camera.speed == Vec{})
    state.holds.release(Hold::camera);
}

bool PlayerCorrectBlockedGridPosition(Game& game) {
  auto* player = game.world.find<objPlayer>();
  if (!player || !game.pathGrid) return false;
  const Vec from = player->position;
  if (!game.pathGrid->blocked(from)) return true;
  const std::optional<Vec> free = game.pathGrid->nearestFree(from);
  if (!free) return false;
  player->placeAt(*free);
  game.log("PLAYER START CHECK: moved player from ({},{}) to ({},{}) in {}", from.x, from.y, free->x, free->y,
           nameOf(game.room()));
  return true;
}

}  // namespace vq
