#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/workers.h"
#include "runtime/mixer.h"

namespace platform {

/// Plays what the mixer commands, streaming every sound from its file. Files are opened and decoded on
/// threads of their own. There can be one at a time.
class Speakers {
 public:
  static constexpr int loopbackRate = 44100;

  enum class Output {
    soundCard,  ///< Silence if there is none.
    loopback,   ///< Time passes only in `listen`.
  };

  explicit Speakers(std::filesystem::path assets, Output output = Output::soundCard);
  ~Speakers();

  /// Call it with each frame's commands, as it also keeps the voices fed. A new sound begins to open, and
  /// is heard from the next `keepUp`. Throws FatalError naming a damaged sound.
  void play(std::span<const rt::MixerCommand> commands);
  /// Starts what should be playing and is not: a new sound, one that resumes, or one that ran dry. It
  /// waits for the beginning of each new sound, so it is best called once the frame has been drawn.
  /// Throws FatalError naming a damaged sound.
  void keepUp();
  /// The next stretch of the loopback's output, left and right in turn.
  std::vector<float> listen(int frames);

  std::size_t voices() const { return voices_.size(); }

 private:
  class Voice;
  struct Device;
  struct Stream;

  void obey(const rt::MixerCommand& command);

  std::filesystem::path assets_;
  std::unique_ptr<Device> device_;
  std::map<int, std::unique_ptr<Voice>> voices_;
  Workers streams_;  ///< Goes first, so that no stream is decoded for a voice that has gone.
};

}  // namespace platform
