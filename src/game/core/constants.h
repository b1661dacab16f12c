/*
 * Gathers the fixed values that the rest of the game shares: colours, the AI's sounds, and the
 * keys and pad buttons that stay the same on all targets. Confirm and cancel on the pad are
 * missing here because State holds them, where a reset can swap them.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/core/story_types.h"
#include "runtime/input.h"

namespace vq {

inline constexpr std::string_view verNum = "1.0.6.003.260906a";

inline constexpr Colour cMain1{255, 255, 255};
inline constexpr Colour cGr{128, 128, 128};
inline constexpr Colour cScan{32, 128, 192};

/// The AI's reaction to an answer.
enum class AiEmote { areYouOk, excellent, hmmm, goodLuck, dontUnderstand, ohNo, angry, curious, happy, sad };
// Indexed by AiEmote, so the two lists must keep the same order: ohNo is 5 and finds
// sndAIemote_ohno. The array takes its size from the list, so an emote added without a sound still
// compiles but reads past the end.
inline constexpr std::array AIemotes{
    "sndAIemote_RUOK"_snd,    "sndAIemote_excellent"_snd, "sndAIemote_hmmm"_snd,  "sndAIemote_goodLuck"_snd,
    "sndAIemote_dontUnd"_snd, "sndAIemote_ohno"_snd,      "sndAIemote_angry"_snd, "sndAIemote_curious"_snd,
    "sndAIemote_happy"_snd,   "sndAIemote_sad"_snd};

// The bindings that never change. The pad's confirm and cancel buttons follow its family: see InputState.
inline constexpr rt::Key xKey = rt::Key::space;
// The same key as xKey: one press of space is both a confirm and a scan, and the reader has to
// tell them apart by the situation.
inline constexpr rt::Key scanKey = rt::Key::space;
inline constexpr rt::Key helpKey = rt::keyOf('H');
inline constexpr rt::Key debugKey = rt::Key::tab;
inline constexpr rt::Key cancelKey = rt::Key::escape;
// Shares escape with cancelKey, so closing something and pausing can come from one press.
inline constexpr rt::Key pauseKey = rt::Key::escape;
inline constexpr rt::Key pauseKey2 = rt::Key::add;
inline constexpr rt::Key backKey = rt::Key::backspace;
inline constexpr rt::Key menuKey = rt::Key::enter;

/// Two keys that do the same.
struct KeyPair {
  rt::Key first;
  rt::Key second;

  bool held(const rt::Input& input) const { return input[first].held || input[second].held; }
  // The two keys are judged separately, so a press of one counts even while the other is held
  // down.
  bool pressed(const rt::Input& input) const { return input[first].pressed || input[second].pressed; }
};

inline constexpr KeyPair upKey{rt::Key::up, rt::keyOf('W')};
inline constexpr KeyPair rightKey{rt::Key::right, rt::keyOf('D')};
inline constexpr KeyPair downKey{rt::Key::down, rt::keyOf('S')};
inline constexpr KeyPair leftKey{rt::Key::left, rt::keyOf('A')};
// The number row and the numeric pad stand in for the face buttons.
inline constexpr KeyPair sqKey{rt::keyOf('1'), rt::Key::numpad1};
inline constexpr KeyPair trKey{rt::keyOf('2'), rt::Key::numpad2};
inline constexpr KeyPair crKey{rt::keyOf('3'), rt::Key::numpad3};

inline constexpr rt::PadButton sqButton = rt::PadButton::face3;
inline constexpr rt::PadButton trButton = rt::PadButton::face4;
inline constexpr rt::PadButton scanButton = rt::PadButton::rightTrigger;
inline constexpr rt::PadButton helpButton = rt::PadButton::leftTrigger;
inline constexpr rt::PadButton debugButton = rt::PadButton::leftShoulder;
inline constexpr rt::PadButton pauseButton = rt::PadButton::start;

}  // namespace vq
