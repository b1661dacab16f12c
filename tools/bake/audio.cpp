// Renders a sound. A tune goes through abc2midi and FluidSynth first; then Csound plays it, or a
// recipe's score, into the reverb; the result is looped or trimmed, levelled and encoded.

#include "bake/audio.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <system_error>

#include "bake/audio_signal.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// How long Csound runs on after the end of a sound, for its last notes and the reverb to die away.
constexpr double kRingSeconds = 12;

/// A folder for one sound's intermediate files, in which the tools are run.
class Workbench {
 public:
  explicit Workbench(const SoundSource& sound) : sound_(sound) {
    std::string pattern = (fs::temp_directory_path() / "bake-sound-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) fail("cannot make a temporary folder");
    folder_ = pattern;
  }
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;
  ~Workbench() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  [[noreturn]] void fail(const std::string& what) const { throw SoundError(sound_.file, sound_.line, what); }

  std::string path(std::string_view name) const { return (folder_ / name).string(); }

  std::string read(std::string_view name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::string bytes(fs::file_size(path(name)), '\0');
    in.read(bytes.data(), std::ssize(bytes));
    return bytes;
  }

  void write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(path(name), std::ios::binary);
    if (!out.write(bytes.data(), std::ssize(bytes)).flush()) fail("cannot write " + path(name));
  }

  /// Runs a program to its end and returns what it printed.
  std::string run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = path("log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0)
      fail(fmt::format("cannot run {}: {}", command[0], std::generic_category().message(error)));

    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    if (status != 0) fail(fmt::format("{} failed:\n{}", command[0], read("log")));
    return read("log");
  }

 private:
  const SoundSource& sound_;
  fs::path folder_;
};

/// Reads the numbers of a MIDI file in turn.
struct MidiReader {
  std::string_view bytes;
  std::size_t at = 0;

  std::uint32_t fixed(std::uint32_t count) {
    std::uint32_t value = 0;
    while (count-- > 0) value = value << 8U | static_cast<unsigned char>(bytes.at(at++));
    return value;
  }

  std::uint32_t variable() {
    std::uint32_t value = 0;
    for (std::uint32_t next = 0x80; (next & 0x80U) != 0; value = value << 7U | (next & 0x7FU))
      next = fixed(1);
    return value;
  }
};

/// Reads one track as abc2midi writes it, and returns its length in ticks. Each tempo that it sets is
/// added to `tempos`, in microseconds to a beat.
double readTrack(MidiReader& midi, std::set<std::uint32_t>& tempos) {
  constexpr std::uint32_t kMeta = 0xFF, kTempo = 0x51, kEndOfTrack = 0x2F, kProgramChange = 0xC;
  midi.at += 8;  // The track's name and size.
  double ticks = 0;
  for (std::uint32_t type = 0; type != kEndOfTrack;) {
    ticks += midi.variable();
    if (const std::uint32_t status = midi.fixed(1); status != kMeta) {
      midi.at += status >> 4U == kProgramChange ? 1 : 2;
      continue;
    }
    type = midi.fixed(1);
    const std::uint32_t data = midi.fixed(midi.variable());
    if (type == kTempo) tempos.insert(data);
  }
  return ticks;
}

/// The length of a tune's bars. Each voice's track ends a few ticks after them.
double secondsOfMidi(std::string_view bytes, const Workbench& bench) {
  MidiReader midi{bytes, 10};
  const std::uint32_t tracks = midi.fixed(2);
  const double ticksPerBeat = midi.fixed(2);
  std::set<std::uint32_t> tempos;
  std::set<double> lengths;
  for (std::uint32_t track = 0; track < tracks; ++track) {
    const double beats = std::round(2 * readTrack(midi, tempos) / ticksPerBeat) / 2;
    // Of several tracks, the first holds no voice.
    if (track > 0 || tracks == 1) lengths.insert(beats);
  }
  if (tempos.size() != 1) bench.fail("a tune keeps one tempo");
  if (lengths.size() != 1) bench.fail("the voices differ in length, so the loop would have a hole");
  return *lengths.begin() * *tempos.begin() / 1e6;
}

/// Plays a tune, without reverb, into "dry.wav" and returns the length of its bars in seconds.
double playTune(const SoundSource& tune, const Workbench& bench) {
  // A bar that does not add up is only a warning to abc2midi, but it shifts a voice against the rest.
  const std::string report = bench.run({"abc2midi", tune.file.string(), "-o", bench.path("tune.mid")});
  const std::regex complaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? *: *(.*))");
  if (std::smatch match; std::regex_search(report, match, complaint)) {
    throw SoundError(tune.file, match[1].matched ? std::stoi(match[1]) : 1, match[2]);
  }
  if (!fs::exists(bench.path("tune.mid"))) bench.fail("there is no tune in this file");
  if (!fs::exists(kSoundFont)) bench.fail(fmt::format("the sound font {} is not installed", kSoundFont));
  bench.run({"fluidsynth", "-niq", "-R0", "-C0", "-r", std::to_string(kSampleRate), "-O", "float", "-o",
             "synth.dynamic-sample-loading=1", "-F", bench.path("dry.wav"), kSoundFont,
             bench.path("tune.mid")});
  return secondsOfMidi(bench.read("tune.mid"), bench);
}

/// Each sound has its own random numbers, and the same ones at every bake.
std::uint32_t seedOf(std::string_view name) {
  std::uint32_t seed = 0;
  for (const char letter : name) seed = (seed * 131 + static_cast<unsigned char>(letter)) % 1'000'003;
  return seed + 1;
}

Signal playScore(const SoundSource& sound, const std::string& score, double seconds, const Workbench& bench) {
  bench.write("notes.sco", fmt::format("{}i \"Output\" 0 {} {} {}\n", score, seconds + kRingSeconds,
                                       sound.reverb, sound.size));
  bench.run({"csound", "--nodisplays", "--messagelevel=0", "--format=raw:float",
             "--output=" + bench.path("wet.raw"), fmt::format("--omacro:SEED={}", seedOf(sound.name)),
             fmt::format("--omacro:LOOP={}", sound.kind.loops ? seconds : 0), sound.orchestra.string(),
             bench.path("notes.sco")});
  const std::string bytes = bench.read("wet.raw");
  Signal signal(bytes.size() / sizeof(Signal::value_type));
  std::copy_n(bytes.data(), signal.size() * sizeof(Signal::value_type),
              reinterpret_cast<char*>(signal.data()));
  return signal;
}

void encode(const Signal& signal, const fs::path& ogg, const Workbench& bench) {
  std::string bytes;
  for (const auto& sample : signal) {
    for (const float value : sample) {
      const auto word = static_cast<std::uint16_t>(std::lround(value * 32767));
      bytes += static_cast<char>(word & 0xFFU);
      bytes += static_cast<char>(word >> 8U);
    }
  }
  bench.write("final.raw", bytes);
  bench.run({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(kSampleRate), "--quality", "5",
             "--serial", "1", "--output", ogg.string(), bench.path("final.raw")});
}

}  // namespace

double bakeSound(const SoundSource& sound, const fs::path& ogg) {
  const Workbench bench(sound);
  const double seconds = sound.isTune() ? playTune(sound, bench) : sound.seconds;
  const std::string score =
      sound.isTune() ? fmt::format("i \"Tape\" 0 {} \"{}\"\n", seconds + kRingSeconds, bench.path("dry.wav"))
                     : sound.score;
  Signal signal = playScore(sound, score, seconds, bench);
  if (!std::isfinite(loudnessOf(signal, true)))
    bench.fail(sound.name + " is silent, or a filter in it blew up");

  if (sound.kind.loops) {
    signal = foldLoop(signal, samplesIn(seconds));
  } else {
    trimTail(signal);
  }
  level(signal, sound.kind.loudness, sound.kind.loops);
  encode(signal, ogg, bench);
  return static_cast<double>(signal.size()) / kSampleRate;
}

}  // namespace bake
