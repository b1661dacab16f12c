/*
 * Opens an Ogg Vorbis file, checks that it can be played, and decodes it on demand into 16-bit
 * samples, going back to the start at the end of a loop.
 */
#include "platform/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <bit>

#include "runtime/error.h"

namespace platform {

void OggStream::Close::operator()(OggVorbis_File* file) const {
  // Also closes the file that ov_fopen opened; the structure itself came from `new`.
  ov_clear(file);
  delete file;
}

OggStream::OggStream(std::filesystem::path path, bool loop)
    : path_(std::move(path)), loop_(loop), file_(new OggVorbis_File{}) {
  require(ov_fopen(path_.c_str(), file_.get()) == 0);
  const vorbis_info& info = *ov_info(file_.get(), -1);
  channels_ = info.channels;
  rate_ = static_cast<int>(info.rate);
  // A sound without samples is refused, since a loop could never fill a buffer from it.
  require(channels_ <= 2 && ov_pcm_total(file_.get(), -1) > 0);
}

std::span<std::int16_t> OggStream::read(std::span<std::int16_t> samples) {
  constexpr int sampleBytes = sizeof(std::int16_t);
  std::size_t filled = 0;
  for (bool rewound = false; filled < samples.size();) {
    const std::span rest = samples.subspan(filled);
    const long bytes =
        ov_read(file_.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                std::endian::native == std::endian::big, sampleBytes, true, nullptr);
    // Zero bytes mark the end and a negative count an error. Two ends in a row mean that rewinding
    // gave nothing, which would otherwise loop forever.
    require(bytes > 0 || (bytes == 0 && !rewound));
    filled += static_cast<std::size_t>(bytes / sampleBytes);
    rewound = bytes == 0;
    if (rewound && !loop_) break;
    if (rewound) require(ov_pcm_seek(file_.get(), 0) == 0);
  }
  return samples.first(filled);
}

void OggStream::require(bool sound) const {
  if (!sound) throw rt::FatalError(fmt::format("The sound {} is missing or damaged.", path_.string()));
}

}  // namespace platform
