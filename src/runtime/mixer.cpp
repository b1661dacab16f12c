/*
 * Keeps voices as plain data and turns their changes into one list of device commands a frame.
 * Calls made during the frame alter tracks, voices and the list of stopped ids; `endFrame`
 * compares each voice with what was last sent, emits the difference, then ages voices and ramps.
 * Group requests wait for the next `beginFrame`.
 */
#include "runtime/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/time.h"

namespace rt {

template <typename Test>
void Mixer::stopIf(Test test) {
  // Only a voice already sent to the device needs a stop command; one started and stopped within a
  // frame vanishes unheard. The ids must be collected before the erase.
  for (const Voice& voice : voices_)
    if (voice.sent && test(voice)) stopped_.push_back(voice.id);
  std::erase_if(voices_, test);
}

void Mixer::reset(std::vector<SoundDef> sounds) {
  // Comes before the tracks go, since voices refer to them by index. The ids collected here still
  // go out as stops at the next `endFrame`.
  stopAll();
  tracks_.clear();
  for (const SoundDef& def : sounds) tracks_.push_back({.def = def});
  ramping_.clear();
  loadedGroups_.clear();
  requests_.clear();
}

void Mixer::start(SoundId sound, bool loop, int priority, Emitter emitter) {
  const SoundInfo* info = track(sound).def.info;
  if (!info) return;
  if (voices_.size() == voiceLimit) {
    // Voices stand in the order of their start and `min_element` takes the first minimum, hence
    // the oldest. It is copied because the erase shifts elements under a reference.
    const Voice weakest = *std::ranges::min_element(voices_, {}, &Voice::priority);
    if (weakest.priority > priority) return;
    stopIf([&](const Voice& voice) { return voice.id == weakest.id; });
  }
  voices_.push_back({.id = ++lastVoice_,
                     .sound = sound,
                     .loop = loop,
                     .priority = priority,
                     .level = emitter.listenerMask & 1 ? emitter.gain : 0,
                     .framesLeft = static_cast<int>(std::ceil(info->seconds * framesPerSecond))});
}

void Mixer::stop(SoundId sound) {
  stopIf([&](const Voice& voice) { return voice.sound == sound; });
}

void Mixer::stopAll() {
  stopIf([](const Voice&) { return true; });
}

bool Mixer::playing(SoundId sound) const {
  return std::ranges::find(voices_, sound, &Voice::sound) != voices_.end();
}

void Mixer::pauseAll() {
  for (Voice& voice : voices_) voice.paused = true;
}

void Mixer::resumeAll() {
  for (Voice& voice : voices_) voice.paused = false;
}

void Mixer::setGain(SoundId sound, double gain, int milliseconds) {
  Track& changed = tracks_.at(static_cast<std::size_t>(sound));
  changed.target = std::max(gain, 0.0);
  changed.rampFrames = (milliseconds * framesPerSecond + 999) / 1000;
  // A sound listed twice would advance twice a frame and count past zero.
  std::erase(ramping_, sound);
  if (changed.rampFrames > 0)
    ramping_.push_back(sound);
  else
    changed.gain = changed.target;
}

bool Mixer::groupLoaded(int group) const { return std::ranges::count(loadedGroups_, group) > 0; }

bool Mixer::groupHasSounds(int group) const {
  return std::ranges::any_of(tracks_, [&](const Track& t) { return t.def.info && t.def.group == group; });
}

std::vector<SoundGroupNotice> Mixer::beginFrame() {
  for (const auto& [group, loaded] : requests_) {
    std::erase(loadedGroups_, group);
    if (loaded)
      loadedGroups_.push_back(group);
    else
      stopIf([&, group = group](const Voice& voice) { return track(voice.sound).def.group == group; });
  }
  return std::exchange(requests_, {});
}

void Mixer::endFrame() {
  commands_.clear();
  for (const int voice : stopped_) commands_.push_back({.kind = MixerCommand::Kind::stop, .voice = voice});
  stopped_.clear();
  // Each voice is reported before it ages, so even one with a single frame left gets its start.
  for (Voice& voice : voices_) {
    report(voice);
    if (!voice.paused && !voice.loop) --voice.framesLeft;
  }
  std::erase_if(voices_, [](const Voice& voice) { return !voice.loop && voice.framesLeft <= 0; });
  advanceRamps();
}

void Mixer::report(Voice& voice) {
  using Kind = MixerCommand::Kind;
  const Track& source = track(voice.sound);
  const double level = source.gain * voice.level;
  if (!voice.sent)
    commands_.push_back({Kind::start, voice.id, level, source.def.info, voice.loop});
  else if (level != voice.sentGain)
    commands_.push_back({Kind::gain, voice.id, level});
  if (voice.paused != voice.sentPaused)
    commands_.push_back({voice.paused ? Kind::pause : Kind::resume, voice.id});
  voice.sent = true;
  voice.sentGain = level;
  voice.sentPaused = voice.paused;
}

void Mixer::advanceRamps() {
  for (const SoundId sound : ramping_) {
    Track& ramp = tracks_[static_cast<std::size_t>(sound)];
    // Each step takes an equal share of what is left: from 1 to 0 in 4 frames gives 0.75, 0.5,
    // 0.25, then exactly the target.
    ramp.gain =
        --ramp.rampFrames == 0 ? ramp.target : ramp.gain + (ramp.target - ramp.gain) / (ramp.rampFrames + 1);
  }
  std::erase_if(ramping_, [&](SoundId sound) { return track(sound).rampFrames == 0; });
}

}  // namespace rt
