#include "platform/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>

#include "platform/files.h"
#include "platform/ogg_stream.h"

namespace platform {
namespace {

/// A voice keeps this many pieces decoded ahead, so it plays on through a stall of a second.
constexpr int pieceFrames = 8192;
constexpr int pieces = 6;

/// The sounds that a room starts together are opened side by side.
constexpr unsigned streamThreads = 2;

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

/// A sound's file and what has been decoded of it. A voice shares it with the task that decodes it, which
/// runs on one of the stream threads at a time.
struct Speakers::Stream {
  Stream(std::filesystem::path path, bool loops) : file(std::move(path)), loop(loops) {
    // Made here and used again, so that no thread's heap keeps what another one freed.
    for (auto& samples : unused = std::deque<std::vector<std::int16_t>>(pieces))
      samples.reserve(2 * pieceFrames);
  }

  struct Piece {
    std::vector<std::int16_t> samples;
    ALenum format;
    ALsizei rate;
  };

  const std::filesystem::path file;
  const bool loop;
  /// Only the task that is running touches it. Opening it is left to that task too, as it reads the file.
  std::optional<OggStream> ogg;

  std::mutex mutex;
  std::condition_variable decoded;
  // What follows is the mutex's.
  std::deque<Piece> ready;
  std::deque<std::vector<std::int16_t>> unused;  ///< What decoding writes into.
  int wanted = pieces;  ///< How many more to decode before the voice gives a buffer back.
  bool busy = false;    ///< A task for it has been added and has not finished.
  bool ended = false;   ///< The last piece is in `ready`, or the file is damaged.
  std::exception_ptr failure;

  /// On the voice's thread, with the lock: has a task decode what is wanted, if none is at it.
  void want(int more, Workers& workers, std::shared_ptr<Stream> self) {
    wanted += more;
    if (busy || ended || wanted <= 0) return;
    busy = true;
    workers.add([self = std::move(self), &workers] { self->decodeNext(workers, self); });
  }

  /// On a stream thread: decodes one piece, then makes way for the other streams before the next.
  void decodeNext(Workers& workers, const std::shared_ptr<Stream>& self) {
    Piece piece{};
    {
      const std::scoped_lock lock(mutex);
      if (wanted <= 0) {
        busy = false;
        return;
      }
      piece.samples = std::move(unused.front());
      unused.pop_front();
    }
    std::size_t room = 0;
    std::exception_ptr failed;
    try {
      if (!ogg) ogg.emplace(file, loop);
      room = static_cast<std::size_t>(pieceFrames * ogg->channels());
      piece.format = ogg->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
      piece.rate = ogg->rate();
      piece.samples.resize(room);
      piece.samples.resize(ogg->read(piece.samples).size());
    } catch (...) {
      failed = std::current_exception();
    }
    bool again = false;
    {
      const std::scoped_lock lock(mutex);
      --wanted;
      ended = failed || piece.samples.size() < room;
      failure = failed;
      if (failed) piece.samples.clear();
      if (piece.samples.empty())
        unused.push_back(std::move(piece.samples));
      else
        ready.push_back(std::move(piece));
      again = busy = !ended && wanted > 0;
    }
    decoded.notify_all();
    if (again) workers.add([self, &workers] { self->decodeNext(workers, self); });
  }
};

class Speakers::Voice {
 public:
  Voice(Workers& workers, const std::filesystem::path& file, bool loop)
      : workers_(workers), stream_(std::make_shared<Stream>(file, loop)) {
    alGenSources(1, &source_);
    alGenBuffers(pieces, buffers_.data());
    spare_.assign(buffers_.begin(), buffers_.end());
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source_, AL_MAX_GAIN, loudestGain);
    const std::scoped_lock lock(stream_->mutex);
    stream_->want(0, workers_, stream_);
  }

  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  ~Voice() {
    {
      const std::scoped_lock lock(stream_->mutex);
      stream_->wanted = 0;
    }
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
    const std::scoped_lock lock(stream_->mutex);
    stream_->wanted = 0;
  }

  bool over() const { return framesLeft_ == 0 || (drained_ && spare_.size() == pieces); }

  /// Once a frame: counts down a stop, hands the played buffers back for more, queues what has been
  /// decoded and follows a pause.
  void update() {
    if (framesLeft_) {
      --*framesLeft_;
      return;
    }
    // Read first: a source that stops after its buffers were counted would play them again.
    const bool playing = property(AL_SOURCE_STATE) == AL_PLAYING;
    int played = property(AL_BUFFERS_PROCESSED);
    for (int each = 0; each < played; ++each) alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
    queueDecoded(played, false);
    if (playing) followPause();
  }

  /// Sees that a piece waits behind the one that plays, waiting for its decoding if need be: the thread
  /// is far ahead unless the machine stalls, or time passes faster than it can keep up with, as it may on
  /// the loopback. Returns whether the voice should be playing and is not: it is new, resumed, or ran dry.
  bool keepUp() {
    if (framesLeft_) return false;
    if (pieces - spare_.size() < 2 && !drained_) queueDecoded(0, true);
    return !paused && !over() && spare_.size() < pieces && property(AL_SOURCE_STATE) != AL_PLAYING;
  }

  ALuint source() const { return source_; }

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

  /// Asks for `givenBack` more pieces, and queues those that are ready, waiting for one if `wait`.
  void queueDecoded(int givenBack, bool wait) {
    std::unique_lock lock(stream_->mutex);
    Stream& stream = *stream_;
    stream.want(givenBack, workers_, stream_);
    if (wait) stream.decoded.wait(lock, [&] { return !stream.ready.empty() || stream.ended; });
    if (stream.failure) std::rethrow_exception(stream.failure);
    for (; !stream.ready.empty() && !spare_.empty(); stream.ready.pop_front()) {
      Stream::Piece& piece = stream.ready.front();
      alBufferData(spare_.back(), piece.format, piece.samples.data(),
                   static_cast<ALsizei>(piece.samples.size() * sizeof(std::int16_t)), piece.rate);
      alSourceQueueBuffers(source_, 1, &spare_.back());
      spare_.pop_back();
      stream.unused.push_back(std::move(piece.samples));
    }
    drained_ = stream.ended && stream.ready.empty();
  }

  Workers& workers_;
  std::shared_ptr<Stream> stream_;
  ALuint source_ = 0;
  std::array<ALuint, pieces> buffers_{};
  std::vector<ALuint> spare_;
  double gain_ = 1;
  int presence_ = fadeOutFrames;  ///< Falls to 0 on the way into a pause, and rises after it.
  bool drained_ = false;
  std::optional<int> framesLeft_;
};

Speakers::Speakers(std::filesystem::path assets, Output output)
    : assets_(std::move(assets)), device_(std::make_unique<Device>(output)), streams_(streamThreads) {}

Speakers::~Speakers() = default;

void Speakers::play(std::span<const rt::MixerCommand> commands) {
  if (!device_->context) return;
  for (const rt::MixerCommand& command : commands) obey(command);
  for (const auto& [id, voice] : voices_) voice->update();
  std::erase_if(voices_, [](const auto& entry) { return entry.second->over(); });
}

void Speakers::keepUp() {
  if (!device_->context) return;
  std::vector<ALuint> due;
  for (const auto& [id, voice] : voices_)
    if (voice->keepUp()) due.push_back(voice->source());
  // In one call, so that the layers of a tune start on the same sample.
  if (!due.empty()) alSourcePlayv(static_cast<ALsizei>(due.size()), due.data());
  std::erase_if(voices_, [](const auto& entry) { return entry.second->over(); });
}

void Speakers::obey(const rt::MixerCommand& command) {
  using Kind = rt::MixerCommand::Kind;
  if (command.kind == Kind::start)
    voices_[command.voice] = std::make_unique<Voice>(streams_, assets_ / command.sound->file, command.loop);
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
