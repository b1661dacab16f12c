/*
 * Starts, holds and takes out the looping sounds that pass from room to room. Controllers get
 * their slots filled first, act on them in roomStart() and settle what is left in roomEnd(). The
 * two keepers then reapply their levels on a timer, so a change to a slot's `vol` reaches the
 * mixer at the next round. What plays or is turned down is noted in the shared `state`.
 */
#include "game/presentation/sound/room_sound.h"

#include <algorithm>

#include "runtime/error.h"

namespace vq {
namespace {

template <typename Iterator>
auto& firstFree(Iterator from, Iterator to) {
  // A slot is free while it holds "sndNothing". Reverse iterators make this find the last free
  // slot instead of the first.
  const auto found =
      std::find_if(from, to, [](const auto& slot) { return slot.useSound == "sndNothing"_snd; });
  if (found == to) throw rt::FatalError("a sound controller was given more sounds than it has slots");
  return *found;
}

void cut(rt::Mixer& mixer, Sound sound) {
  mixer.setGain(sound, 0, 500);
  mixer.stop(sound);
}

}  // namespace

double SoundKeeper::volumeOf(Channel channel) const {
  return channel == Channel::music ? game.options.musicVol : game.options.SFXvol;
}

void SoundKeeper::holdAt(Sound sound, double level) {
  if (game.mixer.playing(sound) && !rt::equal(game.mixer.gain(sound), level))
    game.mixer.setGain(sound, level);
}

void SoundKeeper::stepFade(Sound sound, double& vol) {
  if (fadeMe != SoundFade::fading || stopping_) return;
  // Lowers the slot's own share, which applyLevels() passes on. From 0.25 it goes to 0.15, 0.05
  // and then 0, where max() keeps it from going negative.
  vol = std::max(vol - 0.1, 0.0);
  if (rt::greater(vol, 0)) return;
  // Keeps the following steps from scheduling the stop again during the 2-tick wait.
  stopping_ = true;
  after(2_ticks, [this, sound] {
    game.mixer.stop(sound);
    fadeMe = SoundFade::done;
    stopping_ = false;
  });
}

objSoundBGM& objSoundBGM::theme(Sound sound, double vol, std::size_t layer) {
  firstFree(slots.begin(), slots.end()) = {.useSound = sound, .vol = vol, .channel = Channel::music};
  state.currentMusic.at(layer) = sound;
  return *this;
}

objSoundBGM& objSoundBGM::ambience(Sound sound, double vol, std::size_t layer) {
  state.currentAmb.at(layer) = sound;
  return loop({.useSound = sound, .vol = vol});
}

objSoundBGM& objSoundBGM::loop(const SoundSlot& slot) {
  // Loops fill from the back to leave slot 0, the one that can fade, to the theme. A theme and two
  // loops take slots 0, 5 and 4.
  firstFree(slots.rbegin(), slots.rend()) = slot;
  return *this;
}

void objSoundBGM::roomStart() {
  for (const SoundSlot& slot : slots) {
    if (slot.useSound == "sndNothing"_snd || slot.checkIf || game.mixer.playing(slot.useSound)) continue;
    game.fadeInLoop(slot.useSound, levelOf(slot), rampMilliseconds, slot.priority);
  }
  poll_.arm(15_ticks);
  // The first round comes after 45 ticks, later than the one-second ramp ends, so holdAt() doesn't
  // cut the ramp short.
  startKeeping();
}

void objSoundBGM::pollGates() {
  for (std::size_t i = 0; i < slotCount; ++i) {
    const SoundSlot& slot = slots[i];
    if (!slot.checkIf || played_[i]) continue;
    if (!progress.done(slot.checkIf)) {
      // Polling goes on while some gate is still closed.
      poll_.arm(15_ticks);
    } else if (!game.mixer.playing(slot.useSound)) {
      game.mixer.loop(slot.useSound, slot.priority);
      game.mixer.setGain(slot.useSound, levelOf(slot), rampMilliseconds);
      played_[i] = true;
    }
  }
}

void objSoundBGM::applyLevels() {
  // Works the level out afresh, so a changed option is followed: a `vol` of 0.5 at a volume of 0.8
  // gives 0.4.
  for (const SoundSlot& slot : slots) holdAt(slot.useSound, levelOf(slot));
}

void objSoundBGM::roomEnd() {
  for (const SoundSlot& slot : slots)
    if (slot.thisRoomSFX) cut(game.mixer, slot.useSound);
}

objSoundVol& objSoundVol::hold(const HeldSound& slot) {
  firstFree(slots.begin(), slots.end()) = slot;
  return *this;
}

void objSoundVol::create() {
  after(6_ticks, [this] { taking = false; });
}

void objSoundVol::roomStart() {
  for (std::size_t i = 0; i < slotCount; ++i) {
    const HeldSound& slot = slots[i];
    volSet_[i] = volumeOf(slot.channel);
    if (!game.mixer.playing(slot.useSound)) continue;
    game.mixer.setGain(slot.useSound, slot.vol * volSet_[i], rampMilliseconds);
    if (i > 0 || !notFade) state.currentFaded[i] = slot.useSound;
  }
  startKeeping();
}

void objSoundVol::applyLevels() {
  // Only the first slot follows a change of the options.
  volSet_[0] = volumeOf(slots[0].channel);
  // If the volume drops from 0.8 to 0.5, a `vol` of 0.5 gives 0.25 in slot 0 but stays at 0.4 in
  // the others.
  for (std::size_t i = 0; i < slotCount; ++i) holdAt(slots[i].useSound, slots[i].vol * volSet_[i]);
}

void objSoundVol::roomEnd() {
  for (const HeldSound& slot : slots)
    if (!taking && !slot.keep && game.mixer.playing(slot.useSound))
      game.mixer.setGain(slot.useSound, volumeOf(slot.channel), rampMilliseconds);
  state.currentFaded[0] = "sndNothing"_snd;
}

objSoundStop& objSoundStop::stop(Sound sound, StopFade fade) {
  slots_.push_back({sound, fade});
  return *this;
}

void objSoundStop::roomStart() {
  for (const auto& [sound, fade] : slots_) {
    if (fade == StopFade::atOnce)
      cut(game.mixer, sound);
    else
      game.mixer.setGain(sound, 0, fade == StopFade::twoSeconds ? 2000 : 4000);
  }
  after(8_ticks, [this] { soundCheck_ = true; });
}

void objSoundStop::step() {
  if (!soundCheck_) return;
  // Sounds on the four-second fade aren't stopped here but play on, silent at the end, until
  // roomEnd().
  for (const auto& [sound, fade] : slots_)
    if (fade == StopFade::twoSeconds && rt::equal(game.mixer.gain(sound), 0)) game.mixer.stop(sound);
}

void objSoundStop::roomEnd() {
  for (const Slot& slot : slots_) game.mixer.stop(slot.useSound);
}

}  // namespace vq
