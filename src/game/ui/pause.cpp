/*
 * Decides when the game pauses, opens or closes the menu, and lets the world follow by timers.
 * step() judges the input and the window's attention, and TogglePause() flips guiOn and arms the
 * timers. suspend() then stops the world and its sound and puts a dimmed copy of the last picture
 * under the menu; resume() wakes both, and afterMenu() has the options saved. The controller is
 * persistent and always active, so its timers and input go on while the world sleeps.
 */
#include "game/ui/pause.h"

#include <span>
#include <utility>
#include <vector>

#include "game/control/controller.h"
#include "game/core/fade.h"
#include "game/player/input.h"
#include "game/player/rumble.h"
#include "game/save/save_manager.h"
#include "game/ui/corner_buttons.h"
#include "game/ui/menu_controller.h"
#include "game/ui/title.h"

namespace vq {
namespace {

constexpr int pauseCooldown = 8;
constexpr int optSaveMax = 120;
constexpr int resumeRampMilliseconds = 100;
constexpr std::size_t musicChannels = 2;
constexpr std::size_t ambienceChannels = 3;

/// Goes on showing the last picture, dimmed. The world's part is held anyway; this repeats what the
/// sleeping objects had laid over it.
class objGUIpauseUnder : public Object {
 public:
  // The overlay is copied at construction, so this object has to be made while the picture still
  // holds what the sleeping objects drew last.
  explicit objGUIpauseUnder(Game& owner)
      : Object(owner), overlay_(owner.host.picture.overlay), presentWorld_(owner.host.picture.presentWorld) {
    alwaysActive = true;
    depth = menus(game).depth + 1;
    game.host.picture.overlayOffset = {};
  }

  void step() override {
    constexpr double fadeSpeed = 0.1;
    // The opacity holds during the pause and runs down by 0.1 a step after it, so the dimming
    // outlasts the menu briefly and the object then removes itself.
    if (!world.suspended()) alpha -= fadeSpeed;
    if (!rt::greater(alpha, 0)) remove();
  }

  void drawOverlay(Draw& draw) override {
    // Once the world draws again its own overlay must show, so only the dimming is still laid on
    // top.
    if (world.suspended()) {
      game.host.picture.overlay = overlay_;
      game.host.picture.presentWorld = presentWorld_;
    }
    dimForMenu(draw, alpha);
  }

 private:
  std::vector<rt::DrawCommand> overlay_;
  bool presentWorld_;
};

void rampUp(rt::Mixer& mixer, Sound sound, double gain) {
  mixer.setGain(sound, 0);
  mixer.setGain(sound, gain, resumeRampMilliseconds);
}

}  // namespace

objGUIpause::objGUIpause(Game& owner) : Object(owner) { persistent = alwaysActive = true; }

void objGUIpause::TogglePause() {
  obj_ui_menuController& menu = menus(game);
  // The branches test guiOn as it was before the press; it is flipped only at the end, so an early
  // return leaves the pause unchanged.
  if (state.guiOn) {
    if (!menu.showing(Menu::Canvas_PauseMain)) return;
    game.room() == "titleNew"_room ? menu.UI_ShowCanvasLayer(Menu::Canvas_MainMenu) : menu.hide();
    resume_.arm(1_frames);
    afterMenu_.arm(7_ticks);
  } else {
    if (const auto* title = world.find<objTitleMain>(); title && title->leaving()) return;
    menu.UI_ShowCanvasLayer(Menu::Canvas_PauseMain);
    suspend_.arm(1_frames);
    // A resume still pending from a quick close would wake the world under the newly opened menu.
    resume_.cancel();
    afterMenu_.cancel();
  }
  state.guiOn = !state.guiOn;
  game.log("TogglePause(): {} GAME ====================", state.guiOn ? "PAUSING" : "UNPAUSING");
}

void objGUIpause::UI_ReturnToTitleYes() {
  requestOptionsSave(game);
  after(2_frames, [this] { game.ensure<objBlackout>(); });
  after(15_ticks, [this] { quitWhenIdle(); });
}

void objGUIpause::quitWhenIdle() {
  // Looks again after another 7 ticks until no save is running, so that the room change cannot cut
  // one short.
  if (state.nowSaving != Saving::idle) return after(7_ticks, [this] { quitWhenIdle(); });
  // Stopping comes first, so that nothing paused is heard again when the mixer is released for the
  // next room.
  game.mixer.stopAll();
  game.mixer.resumeAll();
  game.goTo("quitGame"_room);
}

// The pads of an earlier run are still there after a restart, and send no notice.
void objGUIpause::gameStart() { countPads(); }

void objGUIpause::roomStart() {
  // A room change that was already on its way wakes the world and closes the menu.
  suspend_.cancel();
  // On this way out resume() has not been armed, so the sounds that suspend() paused are released
  // here.
  if (menus(game).showing(Menu::Canvas_PauseMain)) game.mixer.resumeAll();
  if (game.room() == "titleNew"_room) game.ensure<obj_ui_pauseButton>();
}

void objGUIpause::padNotice(const rt::PadNotice& notice) {
  game.log("Gamepad {}: pad {} {} {}", notice.connected ? "discovered" : "lost", notice.slot,
           notice.description, notice.guid);
  countPads();
  game.log("Connected gamepads: {}", state.gpOn);
}

// Counts afresh each time. With pads in slots 1 and 3, gpOn becomes 2 and lowest 1. The chosen pad
// is replaced only if it is no longer connected, and with no pad at all the choice falls back to
// slot 0.
void objGUIpause::countPads() {
  int lowest = 0;
  state.gpOn = 0;
  for (int slot = 0; slot < rt::Input::padSlots; ++slot)
    if (game.input.pad(slot).connected && state.gpOn++ == 0) lowest = slot;
  if (!game.pad().connected) state.whichPad = lowest;
}

void objGUIpause::beginStep() {
  if (world.suspended() && game.host.window.attended()) scr_inputCheck(game);
}

void objGUIpause::step() {
  // The exchange keeps the previous frame's value, so turnedAway holds only in the one frame in
  // which attention is lost. It can open the menu but never close it.
  const bool wasAttended = std::exchange(attended_, game.host.window.attended());
  const bool turnedAway = game.options.pauseMe && wasAttended && !attended_;
  const bool wanted = pausePressed() || (turnedAway && !state.guiOn);
  // canPause guards only the opening; a menu that is up can still be closed when pausing is
  // forbidden.
  if (wanted && (state.canPause || state.guiOn)) TogglePause();
}

bool objGUIpause::pausePressed() const {
  // The pause key is the cancel key too, and where that leads back it does nothing else.
  const bool cancellable = game.room() == "missionSelect"_room || state.termType == TerminalKind::password ||
                           state.debugMissionMenuOpen;
  const bool leadsBack = menus(game).inSubMenu() || (cancellable && !state.guiOn);
  const bool key = game.input[pauseKey].pressed && !leadsBack;
  // The pad's button counts on release, while the key counts on press.
  const bool button = game.pad()[pauseButton].released;
  switch (state.forceInputOR) {
    case InputOverride::automatic: return key || button;
    case InputOverride::keyboard: return key;
    case InputOverride::touch: return false;
    default: return button;
  }
}

void objGUIpause::suspend() {
  // Set before the early return, so the cooldown starts again even when the world is already
  // asleep.
  if (auto* controller = world.find<objCTRL>()) controller->pauseCooldownTimer = pauseCooldown;
  if (world.suspended()) return;
  world.suspend();
  game.mixer.pauseAll();
  stopVibration(game);
  // A backdrop from the last pause may still be fading out, and two of them would dim the picture
  // twice.
  world.removeAll<objGUIpauseUnder>();
  game.spawn<objGUIpauseUnder>();
}

void objGUIpause::resume() {
  rt::Mixer& mixer = game.mixer;
  world.resume();
  mixer.resumeAll();
  // Ramps to the volume in the options, so a change made in the menu takes hold here. A track
  // listed as faded is left out, or the ramp would bring it back up.
  for (std::size_t channel = 0; channel < musicChannels; ++channel)
    if (const Sound music = state.currentMusic[channel];
        mixer.playing(music) && music != state.currentFaded[channel])
      rampUp(mixer, music, game.options.musicVol);
  // The gain is read before rampUp sets it to 0, and serves as the ramp's target. Ambience at gain
  // 0 stays silent.
  for (const Sound ambience : std::span(state.currentAmb).first(ambienceChannels))
    if (mixer.playing(ambience) && mixer.gain(ambience) > 0) rampUp(mixer, ambience, mixer.gain(ambience));
}

/// Options that cannot be saved now are not lost: the save manager writes them when it is idle.
void objGUIpause::afterMenu() {
  if (state.guiOn || !state.canPause) return;
  // The cooldown keeps quick opening and closing of the menu from asking for a save each time.
  if (state.optSaveCooldown <= 0) {
    requestOptionsSave(game);
    state.optSaveCooldown = optSaveMax;
  }
  if (auto* controller = world.find<objCTRL>()) controller->endPauseHold.arm(15_ticks);
}

}  // namespace vq
