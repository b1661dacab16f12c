/*
 * Feeds bursts of random input to a host, parted by quiet spells. `act` counts frames by its
 * calls: `begin` draws the length and pace of a burst, `mash` and `meddle` make its events, and
 * `end` restores the focus and unplugs the pads. The choices all come from one generator, so the
 * order of the draws is part of what a seed reproduces.
 */
#include "playthrough/chaos.h"

#include "game/core/constants.h"

namespace playthrough {
namespace {

using rt::Key;
using rt::keyOf;

constexpr int second = rt::framesPerSecond;
/// The longest that a burst lasts: some seeds have many jolts, and some a few long fits.
constexpr int tempers[] = {second / 3, second, 3 * second};
constexpr int quietToBurst = 10;
constexpr int padSlots = 2;

/// The keys that do most are there more than once.
constexpr Key keys[] = {vq::xKey,    vq::xKey,    vq::xKey,   vq::xKey,   vq::menuKey, vq::pauseKey,
                        vq::helpKey, vq::backKey, Key::up,    Key::down,  Key::left,   Key::right,
                        keyOf('1'),  keyOf('2'),  keyOf('3'), keyOf('W'), keyOf('A'),  Key::numpad1,
                        Key::tab,    Key::shift,  Key::f4};

constexpr const char* padNames[] = {"Xbox Controller", "PS4 Controller", "DualSense", "Nintendo Switch Pro"};

}  // namespace

// `random_` is declared before `longestBurst_`, so it is already seeded when the temper is picked
// from it.
Chaos::Chaos(std::uint64_t seed) : random_(seed), longestBurst_(random_.pick(tempers)) {}

Chaos::Turn Chaos::act(rt::Host& host, bool mayBegin) {
  if (burstFrames_ == 0) {
    // The count goes on falling while `mayBegin` is false, so an overdue burst starts on the first
    // call that allows it. It is 0 at first, so the very first call can begin one.
    if (--quietFrames_ > 0 || !mayBegin) return Turn::quiet;
    begin();
  }
  // The last frame of a burst is spent on `end`. A burst of 2 can make events in its first frame
  // and is over in its second.
  if (--burstFrames_ == 0) {
    end(host);
    return Turn::over;
  }
  if (oneIn(framesPerEvent_) && host.window.focused) mash(host);
  if (oneIn(second)) meddle(host);
  return Turn::bursting;
}

void Chaos::begin() {
  constexpr int paces[] = {1, 2, 6, 20};
  burstFrames_ = random_.whole(2, longestBurst_);
  framesPerEvent_ = random_.pick(paces);
  quietFrames_ = random_.whole(1, longestBurst_ * quietToBurst);
}

void Chaos::end(rt::Host& host) {
  host.window.focused = true;
  for (int slot = 0; slot < padSlots; ++slot)
    if (host.input.pad(slot).connected) host.input.feed(rt::PadNotice{slot, false});
}

void Chaos::mash(rt::Host& host) {
  rt::Input& input = host.input;
  // Most presses are quick; the rest last until the same button comes up again.
  const auto press = [&](auto event) {
    input.feed(event);
    event.down = false;
    if (!oneIn(3)) input.feed(event);
  };
  const int slot = random_.whole(0, padSlots - 1);
  const auto [width, height] = host.picture.canvas;

  enum Device { keyboard, padButton, stick, pointer, pointerInPlace };
  // Repeats are weights: of eight entries, three are the keyboard and two are pad buttons.
  constexpr Device devices[] = {keyboard,  keyboard, keyboard, padButton,
                                padButton, stick,    pointer,  pointerInPlace};
  switch (random_.pick(devices)) {
    case keyboard: return press(rt::KeyEvent{random_.pick(keys), true});
    case padButton:
      return press(rt::PadEvent{
          slot, static_cast<rt::PadButton>(random_.whole(0, static_cast<int>(rt::PadButton::right))), true});
    case stick:
      return input.feed(rt::StickMoved{slot, oneIn(2) ? rt::PadAxis::horizontal : rt::PadAxis::vertical,
                                       random_.real(-1, 1)});
    case pointer:
      input.feed(rt::PointerMoved{{random_.real(0, width), random_.real(0, height)}});
      [[fallthrough]];
    case pointerInPlace:
      return press(
          rt::PointerEvent{oneIn(6) ? rt::PointerButton::secondary : rt::PointerButton::primary, true});
  }
}

void Chaos::meddle(rt::Host& host) {
  // One time in three the focus changes, and held input is released whether it goes or comes back.
  if (oneIn(3)) {
    host.window.focused = !host.window.focused;
    return host.input.releaseAll();
  }
  const int slot = random_.whole(0, padSlots - 1);
  host.input.feed(rt::PadNotice{slot, !host.input.pad(slot).connected, random_.pick(padNames)});
}

}  // namespace playthrough
