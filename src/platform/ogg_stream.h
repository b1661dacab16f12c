#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace platform {

/// Decodes a mono or stereo sound a piece at a time. Throws FatalError naming a missing or damaged file.
class OggStream {
 public:
  OggStream(std::filesystem::path path, bool loop);

  int channels() const { return channels_; }
  int rate() const { return rate_; }

  /// Returns the part of `samples` that it filled: all, until a sound that does not loop runs out.
  std::span<std::int16_t> read(std::span<std::int16_t> samples);

 private:
  struct Close {
    void operator()(OggVorbis_File* file) const;
  };

  void require(bool sound) const;

  std::filesystem::path path_;
  bool loop_;
  std::unique_ptr<OggVorbis_File, Close> file_;
  int channels_ = 0;
  int rate_ = 0;
};

}  // namespace platform
