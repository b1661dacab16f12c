/*
 * Turns an SDL key into the game's key by trying tables in a fixed order, where the first match
 * wins. A scancode tells the key's place on the keyboard, and a keycode tells what the layout puts
 * there. The digit row goes by place, then letters, signs and named keys go by keycode, and the
 * places of the letters are the last resort. Changing the order changes what keys mean on layouts
 * other than the US one.
 */
#include "platform/keymap.h"

#include <utility>

namespace platform {
namespace {

using enum rt::Key;

// Several codes may give one key, so the game cannot tell left Shift from right, or the two Enters
// apart. The keypad's 0 stands here because SDL numbers it after the 9, outside the run from 1 to
// 9.
constexpr std::pair<SDL_Keycode, rt::Key> namedKeys[] = {{SDLK_BACKSPACE, backspace},
                                                         {SDLK_TAB, tab},
                                                         {SDLK_RETURN, enter},
                                                         {SDLK_KP_ENTER, enter},
                                                         {SDLK_LSHIFT, shift},
                                                         {SDLK_RSHIFT, shift},
                                                         {SDLK_LCTRL, control},
                                                         {SDLK_RCTRL, control},
                                                         {SDLK_LALT, alt},
                                                         {SDLK_RALT, alt},
                                                         {SDLK_CAPSLOCK, capsLock},
                                                         {SDLK_ESCAPE, escape},
                                                         {SDLK_SPACE, space},
                                                         {SDLK_PAGEUP, pageUp},
                                                         {SDLK_PAGEDOWN, pageDown},
                                                         {SDLK_END, end},
                                                         {SDLK_HOME, home},
                                                         {SDLK_LEFT, left},
                                                         {SDLK_UP, up},
                                                         {SDLK_RIGHT, right},
                                                         {SDLK_DOWN, down},
                                                         {SDLK_PRINTSCREEN, printScreen},
                                                         {SDLK_INSERT, insert},
                                                         {SDLK_DELETE, erase},
                                                         {SDLK_KP_0, numpad0},
                                                         {SDLK_KP_MULTIPLY, multiply},
                                                         {SDLK_KP_PLUS, add},
                                                         {SDLK_KP_MINUS, subtract},
                                                         {SDLK_KP_PERIOD, decimal},
                                                         {SDLK_KP_DIVIDE, divide},
                                                         {SDLK_SEMICOLON, semicolon},
                                                         {SDLK_EQUALS, equals},
                                                         {SDLK_COMMA, comma},
                                                         {SDLK_MINUS, minus},
                                                         {SDLK_PERIOD, period},
                                                         {SDLK_SLASH, slash},
                                                         {SDLK_BACKQUOTE, grave},
                                                         {SDLK_LEFTBRACKET, leftBracket},
                                                         {SDLK_BACKSLASH, backslash},
                                                         {SDLK_RIGHTBRACKET, rightBracket},
                                                         {SDLK_QUOTE, apostrophe}};

// Maps a stretch of consecutive codes, both ends included, to equally consecutive `rt::Key`
// values. It serves scancodes and keycodes alike, as both fit an int.
struct Run {
  int first;
  int last;
  rt::Key firstKey;

  bool holds(int code) const { return code >= first && code <= last; }
  // Valid only for a code that `holds` accepts. For SDLK_c, 99 - 97 gives 2, so the key is two
  // after that of 'A'.
  rt::Key keyAt(int code) const { return static_cast<rt::Key>(static_cast<int>(firstKey) + code - first); }
};

// SDL places the 0 after the 9, so a single run would map it to the value after that of '9'.
constexpr Run digitPlaces[] = {{SDL_SCANCODE_1, SDL_SCANCODE_9, rt::keyOf('1')},
                               {SDL_SCANCODE_0, SDL_SCANCODE_0, rt::keyOf('0')}};
// SDL's letter keycodes are the lower-case characters, while the game's keys are asked for by
// capitals.
constexpr Run printedRuns[] = {
    {SDLK_a, SDLK_z, rt::keyOf('A')}, {SDLK_KP_1, SDLK_KP_9, numpad1}, {SDLK_F1, SDLK_F12, f1}};
constexpr Run letterPlaces{SDL_SCANCODE_A, SDL_SCANCODE_Z, rt::keyOf('A')};

}  // namespace

std::optional<rt::Key> keyOf(const SDL_Keysym& key) {
  // Must come first: a French layout puts a minus sign on the 6 key, which `namedKeys` would
  // otherwise take for `minus`.
  for (const Run& run : digitPlaces)
    if (run.holds(key.scancode)) return run.keyAt(key.scancode);
  for (const Run& run : printedRuns)
    if (run.holds(key.sym)) return run.keyAt(key.sym);
  for (const auto& [code, named] : namedKeys)
    if (code == key.sym) return named;
  // Reached when the layout's own sign is in no table. On a Russian layout the key in the place of
  // the US F has a Cyrillic keycode, and its scancode, five after that of A, gives 'F'.
  if (letterPlaces.holds(key.scancode)) return letterPlaces.keyAt(key.scancode);
  // Keys outside all the tables, such as F13, have no counterpart, and the caller has to allow for
  // that.
  return std::nullopt;
}

}  // namespace platform
