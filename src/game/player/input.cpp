/*
 * Works out which device the player is using and answers whether a confirm was given.
 * `scr_inputCheck` writes the result to the shared input state: the family, the glyph set, the
 * active pad and its confirm button. The other functions read that state, so they give the answer
 * of its latest run. An override other than `automatic` fixes the family and limits which devices
 * may confirm.
 */
#include "game/player/input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "game/player/tap_button.h"

namespace vq {
namespace {

using rt::PadButton;

void Input_SetKeyboard(InputState& state) {
  state.forceInput = InputFamily::keyboard;
  state.gameInput = PadFamily::xbox;
  state.ui = GlyphSet::pc;
}

void Input_SetMobile(InputState& state) {
  state.forceInput = InputFamily::touch;
  state.gameInput = PadFamily::xbox;
  state.ui = GlyphSet::touch;
}

void Input_SetPad(InputState& state, PadFamily family) {
  // Indexed by `PadFamily`, so the order must match that enum. Both PlayStation families share one
  // glyph set.
  constexpr std::array glyphs{GlyphSet::xbox, GlyphSet::playStation, GlyphSet::switchPad,
                              GlyphSet::playStation};
  state.forceInput = InputFamily::pad;
  state.gameInput = family;
  state.ui = glyphs[indexOf(family)];
  // Both buttons are set afresh before the swap. Swapping what was already there would turn them
  // back at every second call for a Switch pad.
  state.xButton = PadButton::face1;
  state.crButton = PadButton::face2;
  if (family == PadFamily::switchPad) std::swap(state.xButton, state.crButton);
}

// Matches parts of the lower-cased name, with the Xbox family as the fallback. "Wireless
// Controller" is compared as a whole, because "Xbox Wireless Controller" contains it and must stay
// with Xbox.
PadFamily Input_GetGamepadType(std::string description) {
  for (char& letter : description)
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // The cast above to `unsigned char` is needed because `std::tolower` is undefined for negative
  // values, which a plain `char` can hold for letters outside ASCII.
  const auto mentions = [&](std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](auto word) { return description.find(word) != std::string::npos; });
  };
  if (mentions({"dualsense", "playstation(r)5", "playstation 5", "ps5"})) return PadFamily::playStation5;
  if (mentions({"dualshock", "playstation(r)4", "playstation 4", "ps4"}) ||
      description == "wireless controller")
    return PadFamily::playStation4;
  return mentions({"nintendo", "switch", "joy-con"}) ? PadFamily::switchPad : PadFamily::xbox;
}

PadFamily familyOf(const rt::Pad& pad, BuildTarget build) {
  switch (build.target) {
    case Target::switchConsole: return PadFamily::switchPad;
    case Target::playStation4: return PadFamily::playStation4;
    case Target::playStation5: return PadFamily::playStation5;
    default: return build.desktop() ? Input_GetGamepadType(pad.description) : PadFamily::xbox;
  }
}

/// Sideways on the stick or the d-pad does not count.
bool Input_HasGamepadInput(const rt::Pad& pad) {
  constexpr double deliberateTilt = 0.5;
  const auto first = pad.buttons.begin();
  // The range stops before `left`, so the buttons from there on are not tested. A tilt of exactly
  // 0.5 does not count either.
  return std::any_of(first, first + indexOf(PadButton::left), [](rt::Button b) { return b.pressed; }) ||
         std::abs(pad.axis(rt::PadAxis::vertical)) > deliberateTilt;
}

/// Makes the last pad that gave input the active one. False when none is connected.
bool pollPads(Game& game, bool chooseFamily) {
  // True for a connected pad even if it is idle; input only decides which slot becomes active.
  // When two pads give input in the same call, the higher slot wins.
  bool found = false;
  for (int slot = 0; slot < rt::Input::padSlots; ++slot) {
    const rt::Pad& pad = game.input.pad(slot);
    found |= pad.connected;
    if (!pad.connected || !Input_HasGamepadInput(pad)) continue;
    game.state.whichPad = slot;
    if (chooseFamily) Input_SetPad(game.state, familyOf(pad, game.build));
  }
  return found;
}

void Input_HandleNoGamepads(Game& game) {
  State& state = game.state;
  // Any value but 0 in `gpOn` leaves the state as it is, even with no pad connected.
  if (state.gpOn != 0) return;
  switch (game.build.target) {
    // Setting the override as well sends later calls of `scr_inputCheck` down its override branch
    // for as long as it stands.
    case Target::touch: state.forceInputOR = InputOverride::touch; return Input_SetMobile(state);
    case Target::switchConsole:
      state.forceInputOR = InputOverride::switchPad;
      state.whichPad = 0;
      return Input_SetPad(state, PadFamily::switchPad);
    case Target::desktop:
    case Target::handheld:
      state.forceInputOR = InputOverride::automatic;
      if (state.forceMobileUI) return Input_SetMobile(state);
      // Keyboard and mouse take turns; only the family of a pad that has gone is given up.
      if (state.forceInput == InputFamily::pad) Input_SetKeyboard(state);
      return;
    case Target::playStation4:
    case Target::playStation5:
      state.forceInput = InputFamily::keyboard;
      state.forceInputOR = InputOverride::automatic;
      state.ui = GlyphSet::playStation;
      return;
    case Target::xbox: return;
  }
}

void applyOverride(InputState& state) {
  switch (state.forceInputOR) {
    case InputOverride::automatic: return;
    case InputOverride::keyboard: return Input_SetKeyboard(state);
    case InputOverride::touch: return Input_SetMobile(state);
    case InputOverride::xbox: return Input_SetPad(state, PadFamily::xbox);
    case InputOverride::playStation4: return Input_SetPad(state, PadFamily::playStation4);
    case InputOverride::switchPad: return Input_SetPad(state, PadFamily::switchPad);
    case InputOverride::playStation5: return Input_SetPad(state, PadFamily::playStation5);
  }
}

// While the terminal is up, held keys count only if its keyboard is up too.
bool keyboardInUse(const Game& game) {
  return game.input.anyKeyHeld() && (!game.state.terminalUp() || game.state.keyboardUp());
}

bool confirms(const Game& game, bool tapped) {
  const State& state = game.state;
  // Under `automatic` a key, a pad button or a tap will do. The touch override leaves only the
  // tap, the keyboard override the key or the tap, and a pad override only the pad.
  const bool tapAllowed = keysAllowed(state) || state.forceInputOR == InputOverride::touch;
  return (keysAllowed(state) && game.input[xKey].pressed) ||
         (padAllowed(state) && game.pad()[state.xButton].pressed) || (tapAllowed && tapped);
}

bool CheckTapForPush(Game& game, DoubleTap& memory) {
  // The position is tested before `memory.tap`, so a tap beside the button is not remembered and
  // cannot be the first half of a double tap.
  return CheckForTap(game) != Tap::none && pointerOnTapButton(game) && memory.tap(game.host.milliseconds);
}

}  // namespace

void scr_inputCheck(Game& game) {
  State& state = game.state;
  state.tapTaken = false;
  // With an override, pads are still polled, but only to choose the active slot; `applyOverride`
  // then sets the family again at each call.
  if (state.forceInputOR != InputOverride::automatic) {
    if (!pollPads(game, false)) Input_HandleNoGamepads(game);
    return applyOverride(state);
  }
  // Later checks overwrite earlier ones: a pointer press beats a held key, and input from a pad
  // beats both.
  if (keyboardInUse(game)) Input_SetKeyboard(state);
  if (game.build.desktop() && std::ranges::any_of(game.input.pointer().buttons, &rt::Button::pressed))
    Input_SetMobile(state);
  // An idle pad that is connected also returns here, which leaves the family chosen by the
  // keyboard or pointer.
  if (pollPads(game, true)) return;
  Input_HandleNoGamepads(game);
  if (!game.build.desktop()) Input_SetMobile(state);
}

// On desktop a mouse press is enough to make this true, since it selects the touch glyphs; a key
// or pad input that selects another set makes it false again, unless `forceMobileUI` is set.
bool CheckIfMobile(const Game& game) {
  return game.build.touch() || game.state.forceMobileUI ||
         (game.build.desktop() && game.state.ui == GlyphSet::touch);
}

bool CheckIfDesktop(const Game& game) { return game.build.desktop() && !CheckIfMobile(game); }

// Stricter than `CheckIfMobile`: on desktop a mouse press is not enough, and both the forced
// mobile layout and the touch override are needed.
bool CheckIfInputIsTouch(const Game& game) {
  return game.build.touch() || (game.build.desktop() && game.state.forceMobileUI &&
                                game.state.forceInputOR == InputOverride::touch);
}

// Goes by what is connected, where `inputInUse` goes by what was used last. With an idle pad
// plugged in and the player typing on desktop, this gives `pad` and the other gives `keys`.
PromptMode GetUIPromptMode(const Game& game) {
  if (game.state.gpOn == 1 || game.pad().connected) return PromptMode::pad;
  return CheckIfMobile(game) ? PromptMode::touch : PromptMode::keys;
}

PromptMode inputInUse(const Game& game) {
  if (game.build.console() || game.state.forceInput == InputFamily::pad) return PromptMode::pad;
  return CheckIfMobile(game) ? PromptMode::touch : PromptMode::keys;
}

bool keysAllowed(const InputState& state) {
  return state.forceInputOR == InputOverride::automatic || state.forceInputOR == InputOverride::keyboard;
}

bool padAllowed(const InputState& state) {
  return state.forceInputOR != InputOverride::keyboard && state.forceInputOR != InputOverride::touch;
}

Tap CheckForTap(const Game& game) {
  const rt::Pointer& pointer = game.input.pointer();
  if (game.build.console()) return Tap::none;
  // The primary button wins when both are pressed at once.
  if (pointer.primary().pressed) return Tap::primary;
  return pointer[rt::PointerButton::secondary].pressed ? Tap::secondary : Tap::none;
}

bool DoubleTap::tap(std::int64_t milliseconds) {
  // Each tap replaces the stored time, so the second and the third of three quick taps both return
  // true. The first tap has nothing to compare with and returns false; a gap of exactly
  // `doubleTapWindow` still counts.
  const std::optional<std::int64_t> last = std::exchange(lastTapTime_, milliseconds);
  return last && milliseconds - *last <= doubleTapWindow;
}

bool GetPush(Game& game) { return confirms(game, CheckForTap(game) == Tap::primary); }

bool GetPush(Game& game, DoubleTap& memory) {
  // Runs before the keys and pad are looked at, so the tap memory stays current even when one of
  // them confirms. Those confirm at the first press; only a tap must be doubled.
  const bool tapped = CheckTapForPush(game, memory);
  if (!confirms(game, tapped)) return false;
  // Recorded only when a double tap was part of the confirm, not for a key or pad button alone.
  if (tapped) game.progress.set("cla_trHowToUse"_key);
  return true;
}

}  // namespace vq
