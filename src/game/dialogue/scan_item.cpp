/*
 * Runs a scan from the first press to the text that reports it. While the player is on the item,
 * touch either starts the meter or moves it on; leaving, letting go or an open interface ends it
 * early. A full run goes through complete, which flashes the screen, then countPart and report on
 * short delays, and report opens the dialogue box. The meter and the scan's stage live in the
 * shared state, so one scan runs at a time, and each way out has to go through resetMeter to leave
 * them ready for the next item.
 */
#include "game/dialogue/scan_item.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/core/depths.h"
#include "game/dialogue/named_triggers.h"
#include "game/dialogue/pad_feedback.h"
#include "game/player/player.h"
#include "game/player/rumble.h"

namespace vq {
namespace {

constexpr double fullMeter = 100;
constexpr int bodiesInGame = 28;

/// In the order of `Find`.
constexpr Sound resultSounds[] = {"sndScanYes"_snd, "sndScanSecondItem"_snd, "sndScanSecondItem"_snd,
                                  "sndScanBody"_snd, "sndScanQuestItem"_snd};

/// The missions whose parts are found by scanning.
struct CountedArea {
  Area area;
  Site site;
  int acts;
};
constexpr CountedArea countedAreas[] = {
    {Area::comms, Site::comms, 3}, {Area::colonyB, Site::colonyB, 2}, {Area::domes, Site::domes, 3}};

void stopResultSounds(rt::Mixer& mixer) {
  for (const Sound sound : resultSounds) mixer.stop(sound);
  mixer.stop("sndScanNo"_snd);
}

/// From black up to cyan and back, twenty ticks each way.
Colour pulseColour(int frames) {
  constexpr double peak = 20;
  const double pulse = peak - std::abs(std::fmod(frames * perTick(1), 2 * peak) - peak);
  // At 17 a tick the level passes 255 after 15 ticks (tick 10 gives 170, tick 20 would give 340),
  // so the cap keeps it within a byte and holds full cyan from tick 15 to tick 25.
  const auto level = static_cast<std::uint8_t>(std::min(17 * pulse, 255.0));
  return {0, level, level};
}

}  // namespace

// The base is initialised before settings_, so it reads the settings while they are still whole;
// after the move the body must use settings_ and not the parameter. A thing already recorded
// starts out with its taken picture.
objScanItem::objScanItem(Game& owner, ScanSettings settings)
    : Fixture(owner, settings), settings_(std::move(settings)) {
  trackAns = settings_.trackAns;
  visible = !(disabled() && settings_.hideMe);
  if (progress.touched(globSet)) showTaken();
}

std::string objScanItem::name() const {
  if (settings_.renamed == Renamed::never || !progress.done(globSet)) return Fixture::name();
  return settings_.renamed == Renamed::lookAt ? game.texts["txt_lookAgain"_txt] + Fixture::name()
                                              : otherName();
}

void objScanItem::create() {
  Fixture::create();
  if (removed() || settings_.animStop == AnimStop::none || !settings_.disableIf) return;
  const bool alive = progress.done(settings_.disableIf);
  // Until the key is done the animation stands still at rate 0. The sound is started only if it is
  // not playing already, so items that share one do not double it.
  frameRate = alive ? animationRate : 0;
  if (alive && !game.mixer.playing(settings_.useSound)) game.playEffect(settings_.useSound);
}

void objScanItem::animationEnd() {
  if (settings_.animStop == AnimStop::hold) holdLastFrame();
  if (settings_.animStop == AnimStop::goOnWithSpr2 && settings_.spr2) sprite = settings_.spr2;
}

void objScanItem::roomEnd() {
  // Left between the flash and its report, as a return to the title from the pause menu can: no text
  // will come to take over the hold on control that the flash took.
  if (flashed_ && state.scanning == Scan::complete) state.holds.release(Hold::text);
  // This has to follow the release above, whose test reads the scanning stage that resetMeter
  // clears. Left at complete, the stage would keep touch from starting another scan.
  if (running_ || (flashed_ && state.scanning == Scan::complete)) resetMeter();
  game.mixer.stop(settings_.useSound);
  game.mixer.stop(settings_.useSound2);
}

void objScanItem::touch() {
  if (disabled()) return;
  // Tested ahead of guiOn, because a scan under way must see the interface open in order to reset
  // itself.
  if (running_) return runMeter();
  if (state.guiOn || state.scanning != Scan::none) return;
  if (scanned()) return offerRereading();

  claim(unknownLabel(), Action::scan);
  showTapButton(TapKind::scan);
  if (state.textBox == TextBox::none && !state.cc_control() && state.scanPressed == ScanRequest::mayStart)
    begin();
}

/// Until the player has scanned something, the label says how, for the controls in their hands.
std::string objScanItem::unknownLabel() const {
  if (progress.done("cla_trHowToScan"_key)) return game.texts["txt_unknown"_txt];
  return game.texts.at("txt_howToScan"_txt, controlsColumn(game));
}

void objScanItem::offerRereading() {
  if (!settings_.lookAgain) {
    if (!state.labelOn) claim(name(), Action::none);
    return;
  }
  claim(name(), Action::confirm);
  showTapButton();
  if (pushed() && state.textBox == TextBox::none && !state.cc_control()) diag_textbox();
}

// The meter is not refilled here: the scan counts on resetMeter having left scanVal at 100. The
// first step of the meter is taken at once, in the same call.
void objScanItem::begin() {
  running_ = true;
  scanFrames_ = 0;
  state.scanning = Scan::running;
  state.scanString = name();
  stopResultSounds(game.mixer);
  game.fadeInLoop("sndScan"_snd, game.options.SFXvol, 100);
  runMeter();
}

// An open interface ends the scan silently, while a released press goes through abort and sounds
// the failure.
void objScanItem::runMeter() {
  if (state.guiOn) return resetMeter();
  if (state.scanPressed != ScanRequest::mayStart) return abort();

  claim(game.texts["txt_unknown"_txt], Action::scan);
  // With the player exactly on the centre there is no direction to face, so the old one stays.
  if (const Vec toItem = bounds().centre() - game.player->position; toItem != Vec{})
    state.playerDir = facingOf(toItem);
  tint = pulseColour(++scanFrames_);
  scr_startRumble(game, 0.1);
  state.scanCount += perTick(0.2);
  // At 4 a tick a full meter of 100 lasts 25 ticks. The floor at 0 matters when a step overshoots,
  // since completion is tested by equality.
  state.scanVal = std::max(state.scanVal - perTick(4), 0.0);
  if (rt::equal(state.scanVal, 0)) complete();
}

void objScanItem::resetMeter() {
  running_ = false;
  tint = rt::white;
  state.scanning = Scan::none;
  state.scanVal = fullMeter;
  state.scanCount = 0;
  state.rumble = false;
  game.mixer.stop("sndScan"_snd);
  if (auto* player = world.find<objPlayer>()) player->clearScanRequest.arm(2_ticks);
}

void objScanItem::abort() {
  resetMeter();
  game.playEffect("sndScanNo"_snd);
}

void objScanItem::left() {
  if (running_) abort();
}

// The meter is reset first, because resetMeter sets the stage to none and would wipe out the
// complete set below. From here flashed_ makes scanned() true, although the key is not recorded
// until the text closes. The hold on control taken here is handed on to the dialogue box. The part
// is counted at 6 ticks and the text opens at 8, so a script that calls partsLeft reads the
// lowered number.
void objScanItem::complete() {
  resetMeter();
  flashed_ = true;
  progress.set("cla_trHowToScan"_key);
  state.scanning = Scan::complete;
  state.holds.take(Hold::text);
  claim(name(), Action::none);
  game.ensure<objScreenFlash>();

  const Sound result = resultSounds[indexOf(settings_.find)];
  game.playEffect(result);
  if (auto* pad = world.find<PadFeedback>()) pad->scanCompleted(result);
  // The main controller words the new count between these two.
  after(6_ticks, [this] { countPart(); });
  after(8_ticks, [this] { report(); });
}

void objScanItem::countPart() {
  if (settings_.find != Find::questItem) return;
  // Acts count from 0: in colonyB, acts 0 and 1 are tried, and the count drops just for a mission
  // that is under way.
  for (const auto& [area, site, acts] : countedAreas)
    for (int act = 0; area == state.currentArea && act < acts; ++act)
      if (state.underWay({site, act})) --state.missionItems[{site, act}];
}

void objScanItem::report() {
  progress.add(settings_.trackCount);
  // The count of bodies stops at 28, however often one is reported.
  if (settings_.find == Find::bodyItem) state.bodyCount = std::min(state.bodyCount + 1, bodiesInGame);
  state.scanning = Scan::none;
  diag_textbox();
}

// This stores the button itself, 1 to 3, even on a menu's second page, where globSet would get 4,
// 5 or 3.
void objScanItem::answered(Choice choice) {
  if (trackAns) progress.set(settings_.trackVar, static_cast<int>(choice));
}

void objScanItem::textClosed() {
  if (settings_.oneShot) remove();
  // Only a scan made in this stay changes the picture here; on a later visit the constructor does
  // it.
  if (flashed_) showTaken();
}

void objScanItem::showTaken() {
  if (!settings_.taken) return;
  sprite = settings_.taken;
  frame = 0;
  frameRate = 0;
}

objScanItem& scanItem(RoomSetup& room, Where where, ScanSettings settings) {
  return room.place<objScanItem>(where, std::move(settings));
}

objScreenFlash::objScreenFlash(Game& owner) : Object(owner) {
  depth = depths::liftedGlow - 1;
  hold_.arm(1_ticks);
}

void objScreenFlash::step() {
  if (hold_.running()) return;
  alpha -= 0.1;
  // Repeated subtraction of 0.1 does not land exactly on 0 in binary, hence rt::greater and not a
  // plain comparison.
  if (!rt::greater(alpha, 0)) remove();
}

void objScreenFlash::draw(Draw& draw) {
  draw.colour = rt::white;
  draw.alpha = alpha;
  draw.rect(draw.visibleArea());
  draw.alpha = 1;
}

}  // namespace vq
