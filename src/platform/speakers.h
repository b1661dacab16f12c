#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "runtime/mixer.h"

namespace platform {

/// Plays what the mixer commands, streaming every sound from its file. There can be one at a time.
class Speakers {
 public:
  static constexpr int loopbackRate = 44100;

  enum class Output {
    soundCard,  ///< Silence if there is none.
    loopback,   ///< Time passes only in `listen`.
  };

  explicit Speakers(std::filesystem::path assets, Output output = Output::soundCard);
  ~Speakers();

  /// Call it every frame, as it also keeps the voices fed. Throws FatalError naming a damaged sound.
  void play(std::span<const rt::MixerCommand> commands);
  /// The next stretch of the loopback's output, left and right in turn.
  std::vector<float> listen(int frames);

  std::size_t voices() const { return voices_.size(); }

 private:
  class Voice;
  struct Device;

  void obey(const rt::MixerCommand& command);

  std::filesystem::path assets_;
  std::unique_ptr<Device> device_;
  std::map<int, std::unique_ptr<Voice>> voices_;
};

}  // namespace platform
