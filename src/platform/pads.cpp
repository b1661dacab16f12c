/*
 * Connects SDL game controllers to the game's input, both ways. `take` turns SDL events into pad
 * events, stick moves and notices, and `drive` sends vibration and light colours back to the pads.
 * The two share `slots_`, where a pad keeps its index from plugging in to unplugging and a null
 * marks a free place. The game knows a pad by that index, and SDL by its instance id, which
 * `slotOf` translates.
 */
#include "platform/pads.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using enum rt::PadButton;

/// Renewed every frame, so that the motors stop by themselves if the game does.
constexpr Uint32 rumbleMilliseconds = 200;

// Apart, so that a trigger held half way does not chatter.
constexpr double triggerPress = 0.5;
constexpr double triggerRelease = 0.35;

constexpr std::pair<SDL_GameControllerButton, rt::PadButton> buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, face1},
    {SDL_CONTROLLER_BUTTON_B, face2},
    {SDL_CONTROLLER_BUTTON_X, face3},
    {SDL_CONTROLLER_BUTTON_Y, face4},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, leftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, rightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, rt::PadButton::select},
    {SDL_CONTROLLER_BUTTON_START, start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, leftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, rightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, right}};

void takeAxis(int slot, const SDL_ControllerAxisEvent& event, rt::Input& input) {
  // The axis reaches one step further down than up, so -32768 / 32767 would fall just below -1.
  const double value = std::max(1. * event.value / SDL_JOYSTICK_AXIS_MAX, -1.0);
  const auto trigger = [&](rt::PadButton button) {
    // Between the two limits nothing is fed and the last state stands: 0.6 presses, 0.4 changes
    // nothing, 0.3 releases.
    if (value > triggerPress || value < triggerRelease)
      input.feed(rt::PadEvent{slot, button, value > triggerPress});
  };
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return input.feed(rt::StickMoved{slot, rt::PadAxis::horizontal, value});
    case SDL_CONTROLLER_AXIS_LEFTY: return input.feed(rt::StickMoved{slot, rt::PadAxis::vertical, value});
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return trigger(leftTrigger);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return trigger(rightTrigger);
  }
}

}  // namespace

Pads::Pads() {
  // Makes SDL name face buttons by position and not by label, so `face1` is the same place on pads
  // that print their letters differently.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // If this fails there are no pads, and the keyboard still works.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Pads::~Pads() {
  // The pads are closed while the subsystem that they belong to is still running.
  for (SDL_GameController* pad : slots_)
    if (pad) SDL_GameControllerClose(pad);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Pads::take(const SDL_Event& event, rt::Input& input) {
  switch (event.type) {
    // Here `which` is a device index, good only for opening the pad; in the other events it is the
    // instance id that `slotOf` looks for.
    case SDL_CONTROLLERDEVICEADDED: return plug(event.cdevice.which, input);
    case SDL_CONTROLLERDEVICEREMOVED: return unplug(slotOf(event.cdevice.which), input);
    case SDL_CONTROLLERAXISMOTION: return takeAxis(slotOf(event.caxis.which), event.caxis, input);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // A button that is not in the table matches nothing and is dropped.
      for (const auto& [code, button] : buttons)
        if (code == event.cbutton.button)
          input.feed(rt::PadEvent{slotOf(event.cbutton.which), button, event.cbutton.state == SDL_PRESSED});
  }
}

void Pads::drive(const rt::Input& input) {
  for (int slot = 0; slot < std::ssize(slots_); ++slot) {
    if (!slots_[slot]) continue;
    const rt::Pad& pad = input.pad(slot);
    // Clamped first, since a value outside the range of Uint16 cannot be converted. A vibration of
    // 0.5 becomes 32767, for both motors.
    const auto strength = static_cast<Uint16>(std::clamp(pad.vibration, 0.0, 1.0) * SDL_MAX_UINT16);
    SDL_GameControllerRumble(slots_[slot], strength, strength, rumbleMilliseconds);
    // Without a colour from the game, the pad's light is left as it is.
    if (pad.lit)
      SDL_GameControllerSetLED(slots_[slot], pad.lightBar.red, pad.lightBar.green, pad.lightBar.blue);
  }
}

void Pads::plug(int deviceIndex, rt::Input& input) {
  const auto place = std::ranges::find(slots_, nullptr);
  // A pad is passed over when no place is free, or when it already has one, so that being
  // announced twice does not give it two.
  if (place == slots_.end() || slotOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)) >= 0) return;
  *place = SDL_GameControllerOpen(deviceIndex);
  // A failed opening leaves null in the slot, which keeps it free for the next pad.
  if (!*place) return;
  const char* name = SDL_GameControllerName(*place);
  // Room for 32 hexadecimal digits and the closing zero.
  char guid[33];
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
  input.feed(rt::PadNotice{static_cast<int>(place - slots_.begin()), true, name ? name : "", guid});
}

void Pads::unplug(int slot, rt::Input& input) {
  // A pad that found no free slot has none to give up.
  if (slot < 0) return;
  SDL_GameControllerClose(std::exchange(slots_[slot], nullptr));
  // The next pad to take this slot would otherwise start with the vibration left by this one.
  input.pad(slot).vibration = 0;
  input.feed(rt::PadNotice{slot, false});
}

// Gives -1 for a pad that is in no slot. Empty slots are skipped before SDL is asked for an id.
int Pads::slotOf(SDL_JoystickID id) const {
  const auto found = std::ranges::find_if(slots_, [id](SDL_GameController* pad) {
    return pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
  });
  return found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
}

}  // namespace platform
