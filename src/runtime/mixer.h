#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/catalog.h"
#include "runtime/geometry.h"

namespace rt {

/// A place in the list of sounds that the mixer was given.
using SoundId = int;

struct SoundDef {
  const SoundInfo* info;  ///< Null for a sound that is silence.
  int group;
};

/// What the audio device has to do. A voice that does not loop runs out by itself, with no `stop`.
struct MixerCommand {
  enum class Kind { start, gain, stop, pause, resume };

  Kind kind;
  int voice = 0;
  double gain = 1;                   ///< For `start` and `gain`.
  const SoundInfo* sound = nullptr;  ///< For `start`.
  bool loop = false;                 ///< For `start`.
};

struct SoundGroupNotice {
  int group;
  bool loaded;
};

struct Listener {
  std::string name;
  std::uint32_t mask = 0;
  Vec position = {};
};

/// A source that only the listeners of its mask hear. Bit 0 is the main speakers.
struct Emitter {
  std::uint32_t listenerMask = 1;
  double gain = 1;
};

/// The model of what is playing. It keeps one gain for each sound, whether or not the sound plays,
/// and counts time in frames, so that it answers the same with and without a device.
class Mixer {
 public:
  static constexpr std::size_t voiceLimit = 64;

  std::vector<Listener> listeners{{.name = "main", .mask = 1}};

  /// Stops everything and starts afresh with these sounds, at full gain and with no group loaded.
  void reset(std::vector<SoundDef> sounds);

  /// When all voices are taken, the oldest of the lowest priority gives way, unless it outranks this one.
  void play(SoundId sound, int priority = 1) { start(sound, false, priority, {}); }
  void loop(SoundId sound, int priority = 1) { start(sound, true, priority, {}); }
  void playOn(Emitter emitter, SoundId sound, int priority = 1) { start(sound, false, priority, emitter); }
  void stop(SoundId sound);
  void stopAll();
  bool playing(SoundId sound) const;

  /// Holds what is playing now. Sounds started later play.
  void pauseAll();
  void resumeAll();

  void setGain(SoundId sound, double gain, int milliseconds = 0);
  double gain(SoundId sound) const { return track(sound).gain; }

  void loadGroup(int group) { requests_.push_back({group, true}); }
  void unloadGroup(int group) { requests_.push_back({group, false}); }
  bool groupLoaded(int group) const;
  bool groupHasSounds(int group) const;

  /// Completes the group requests of earlier frames and returns their notices.
  std::vector<SoundGroupNotice> beginFrame();
  /// Moves time on by a frame and works out `commands`. A voice starts with the gain that its sound
  /// has by now, so that setting it right after `play` never clicks.
  void endFrame();
  const std::vector<MixerCommand>& commands() const { return commands_; }

 private:
  struct Track {
    SoundDef def;
    double gain = 1;
    double target = 1;
    int rampFrames = 0;
  };

  struct Voice {
    int id;
    SoundId sound;
    bool loop;
    int priority;
    double level;
    int framesLeft;
    bool paused = false;
    bool sent = false;
    bool sentPaused = false;
    double sentGain = 0;
  };

  const Track& track(SoundId sound) const { return tracks_.at(static_cast<std::size_t>(sound)); }
  void start(SoundId sound, bool loop, int priority, Emitter emitter);
  template <typename Test>
  void stopIf(Test test);
  void advanceRamps();
  void report(Voice& voice);

  std::vector<Track> tracks_;
  std::vector<SoundId> ramping_;
  std::vector<Voice> voices_;
  std::vector<int> stopped_;
  std::vector<int> loadedGroups_;
  std::vector<SoundGroupNotice> requests_;
  std::vector<MixerCommand> commands_;
  int lastVoice_ = 0;
};

}  // namespace rt
