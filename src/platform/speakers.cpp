#include "platform/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdlib>

#include "platform/files.h"
#include "platform/ogg_stream.h"

namespace platform {
namespace {

/// A voice decodes one piece a frame until all are queued, so a room that starts a dozen sounds does
/// not stall, and then plays on through a stall of a second.
constexpr int pieceFrames = 8192;
constexpr int pieces = 6;

/// A voice is turned down before it stops or pauses, as cutting a wave off clicks.
constexpr int fadeOutFrames = 3;

constexpr float loudestGain = 4;

/// Where there is no card, the sound libraries print a screenful that reads like a crash, and have no
/// switch for it. So they go unheard while they look, unless OpenAL's own log has been asked for.
ALCdevice* openSoundCard() {
  if (std::getenv("ALSOFT_LOGLEVEL")) return alcOpenDevice(nullptr);
  const QuietErrors quiet;
  return alcOpenDevice(nullptr);
}

}  // namespace

struct Speakers::Device {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> card{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

  explicit Device(Output output) {
    std::vector<ALCint> settings{ALC_HRTF_SOFT, ALC_FALSE};
    if (output == Output::loopback)
      settings.insert(settings.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
    settings.push_back(0);
    card.reset(output == Output::loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openSoundCard());
    if (card) context.reset(alcCreateContext(card.get(), settings.data()));
    if (context) alcMakeContextCurrent(context.get());
  }

  ~Device() { alcMakeContextCurrent(nullptr); }
};

class Speakers::Voice {
 public:
  Voice(const std::filesystem::path& file, bool loop) : stream_(file, loop) {
    alGenSources(1, &source_);
    alGenBuffers(pieces, buffers_.data());
    spare_.assign(buffers_.begin(), buffers_.end());
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source_, AL_MAX_GAIN, loudestGain);
  }

  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  ~Voice() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(pieces, buffers_.data());
  }

  bool paused = false;

  void setGain(double gain) {
    gain_ = gain;
    alSourcef(source_, AL_GAIN, static_cast<float>(gain * presence_ / fadeOutFrames));
  }

  void stop() {
    setGain(0);
    framesLeft_ = fadeOutFrames;
  }

  bool over() const { return framesLeft_ == 0 || (drained_ && spare_.size() == pieces); }

  /// Adds its source to `due` if that should be playing and is not: it is new, resumed, or ran dry.
  void update(std::vector<ALuint>& due) {
    if (framesLeft_) {
      --*framesLeft_;
      return;
    }
    // Read first: a source that stops after its buffers were counted would play them again.
    const bool playing = property(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = property(AL_BUFFERS_PROCESSED); played > 0; --played)
      alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
    if (!drained_ && !spare_.empty()) queuePiece();
    if (playing) followPause();
    if (!playing && !paused && !over()) due.push_back(source_);
  }

 private:
  ALint property(ALenum name) const {
    ALint value = 0;
    alGetSourcei(source_, name, &value);
    return value;
  }

  void followPause() {
    if (paused && presence_ == 0) return alSourcePause(source_);
    if (!paused && presence_ == fadeOutFrames) return;
    presence_ += paused ? -1 : 1;
    setGain(gain_);
  }

  void queuePiece() {
    std::vector<std::int16_t> room(static_cast<std::size_t>(pieceFrames * stream_.channels()));
    const std::span samples = stream_.read(room);
    drained_ = samples.size() < room.size();
    if (samples.empty()) return;
    alBufferData(spare_.back(), stream_.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(samples.size_bytes()), stream_.rate());
    alSourceQueueBuffers(source_, 1, &spare_.back());
    spare_.pop_back();
  }

  OggStream stream_;
  ALuint source_ = 0;
  std::array<ALuint, pieces> buffers_{};
  std::vector<ALuint> spare_;
  double gain_ = 1;
  int presence_ = fadeOutFrames;  ///< Falls to 0 on the way into a pause, and rises after it.
  bool drained_ = false;
  std::optional<int> framesLeft_;
};

Speakers::Speakers(std::filesystem::path assets, Output output)
    : assets_(std::move(assets)), device_(std::make_unique<Device>(output)) {}

Speakers::~Speakers() = default;

void Speakers::play(std::span<const rt::MixerCommand> commands) {
  if (!device_->context) return;
  for (const rt::MixerCommand& command : commands) obey(command);
  std::vector<ALuint> due;
  for (const auto& [id, voice] : voices_) voice->update(due);
  // In one call, so that the layers of a tune start on the same sample.
  if (!due.empty()) alSourcePlayv(static_cast<ALsizei>(due.size()), due.data());
  std::erase_if(voices_, [](const auto& entry) { return entry.second->over(); });
}

void Speakers::obey(const rt::MixerCommand& command) {
  using Kind = rt::MixerCommand::Kind;
  if (command.kind == Kind::start)
    voices_[command.voice] = std::make_unique<Voice>(assets_ / command.sound->file, command.loop);
  const auto found = voices_.find(command.voice);
  if (found == voices_.end()) return;
  Voice& voice = *found->second;
  switch (command.kind) {
    case Kind::start:
    case Kind::gain: return voice.setGain(command.gain);
    case Kind::stop: return voice.stop();
    case Kind::pause:
    case Kind::resume: voice.paused = command.kind == Kind::pause;
  }
}

std::vector<float> Speakers::listen(int frames) {
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(device_->card.get(), samples.data(), frames);
  return samples;
}

}  // namespace platform
