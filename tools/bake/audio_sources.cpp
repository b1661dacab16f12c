// Reads the sources of the sounds. docs/audio.md describes their formats.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <sstream>

#include "bake/audio.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr SoundKind kTheme{"theme", -22, true};
constexpr std::array kRecipeKinds{
    SoundKind{"ambience", -32, true}, SoundKind{"machine", -29, true}, SoundKind{"roar", -24, true},
    SoundKind{"tick", -33, false},    SoundKind{"soft", -27, false},   SoundKind{"cue", -22, false},
    SoundKind{"blast", -16, false},
};

/// A layer that lasts for "all" of a loop overlaps its own start by this many seconds.
constexpr double kOverlap = 1;

using Words = std::span<const std::string>;

// Keeps its file and number beside its words, so that a fault found long after reading can still
// name its place.
struct Line {
  fs::path file;
  int number = 0;
  std::vector<std::string> words;

  [[noreturn]] void fail(const std::string& what) const { throw SoundError(file, number, what); }
};

std::string textOf(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw SoundError(file, 1, "cannot be read");
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The lines that hold any words, each cut off at `comment` if one is given.
std::vector<Line> linesOf(const fs::path& file, char comment = '\n') {
  // The default comment character is the line break, which getline has already removed, so nothing
  // is cut off then. Blank lines are dropped but still counted, which keeps the numbers true to
  // the file.
  std::vector<Line> lines;
  std::istringstream text(textOf(file));
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    std::istringstream in(line.substr(0, line.find(comment)));
    std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
    if (!words.empty()) lines.push_back({file, number, std::move(words)});
  }
  return lines;
}

/// The frequency of a pitch such as "A4", "F#5" or "Bb2".
std::optional<double> pitchOf(std::string_view word) {
  // The letter's place in this string is its distance from C in semitones, with dots for the black
  // keys. "Bb2" gives 11 - 9 - 24 - 1 = -23 semitones from A4, or about 116.5 Hz. The word must
  // not be empty, which numberOf checks before it calls.
  const auto step = std::string_view("C.D.EF.G.A.B").find(word.front());
  const int octave = word.back() - '0';
  const bool sharp = word.size() == 3 && word[1] == '#';
  const bool flat = word.size() == 3 && word[1] == 'b';
  if (step == std::string_view::npos || word.front() == '.' || octave < 0 || octave > 9) return {};
  if (word.size() != 2 && !sharp && !flat) return {};
  const int aboveA4 = static_cast<int>(step) - 9 + 12 * (octave - 4) + (sharp ? 1 : 0) - (flat ? 1 : 0);
  return 440 * std::exp2(aboveA4 / 12.0);
}

double numberOf(std::string_view word, const Line& line) {
  if (word.empty()) line.fail("a value is missing");
  if (const auto pitch = pitchOf(word)) return *pitch;
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "3x" fails. from_chars also accepts "inf" and "nan", hence
  // the test for a finite value.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    line.fail(fmt::format("'{}' is neither a number nor a pitch", word));
  }
  return value;
}

/// Named values in the order of their declaration. A value may name another setting, to follow it.
class Settings {
 public:
  Settings(Words declarations, const Line& line) { declare(declarations, line); }

  // Values are stored as written and not checked here, since one may be the name of a setting that
  // is declared later.
  void declare(Words declarations, const Line& line) {
    for (const auto& word : declarations) {
      auto [name, value] = split(word, line);
      order_.push_back(name);
      values_[name] = value;
    }
  }

  // Changes declared settings only, so a misspelt name is an error. The value becomes a plain
  // number at once ("A4" is stored as "440.0000"), so an assigned setting no longer follows
  // another.
  void set(Words assignments, const Line& line) {
    for (const auto& word : assignments) {
      const auto [name, value] = split(word, line);
      if (!values_.contains(name)) line.fail(fmt::format("there is no setting '{}' here", name));
      values_[name] = fmt::format("{:.4f}", numberOf(value, line));
    }
  }

  // Follows a name by one step, and only when asked, so later assignments count: after "a=2 b=a"
  // is declared and a=3 is set, b reads 3. The name must have been declared, or at() throws.
  double get(const std::string& name, const Line& line) const {
    const auto& value = values_.at(name);
    const auto followed = values_.find(value);
    return numberOf(followed == values_.end() ? value : followed->second, line);
  }

  const std::vector<std::string>& names() const { return order_; }

 private:
  static std::pair<std::string, std::string> split(const std::string& word, const Line& line) {
    const auto equals = word.find('=');
    if (equals == std::string::npos) line.fail(fmt::format("'{}' should read name=value", word));
    return {word.substr(0, equals), word.substr(equals + 1)};
  }

  std::vector<std::string> order_;
  std::map<std::string, std::string> values_;
};

using Instruments = std::map<std::string, Settings>;

/// The orchestra declares the settings that all share in a line ";shared a=1 b=2", and an
/// instrument's own as "instr Name ;takes c=3". Csound gets them in that order, from p4 on.
Instruments instrumentsOf(const fs::path& orchestra) {
  // Reads the file without a comment character, because the declarations themselves stand behind
  // semicolons. Each instrument starts from a copy of the shared settings as they are at that
  // point, so a ";shared" line reaches only the instruments below it.
  Instruments instruments;
  Settings shared({}, {});
  for (const Line& line : linesOf(orchestra)) {
    const Words words = line.words;
    if (words[0] == ";shared") shared.declare(words.subspan(1), line);
    if (words.size() > 2 && words[0] == "instr" && words[2] == ";takes") {
      instruments.emplace(words[1], shared).first->second.declare(words.subspan(3), line);
    }
  }
  return instruments;
}

/// Reads "sound NAME KIND [loop=SECONDS] [reverb=LEVEL] [size=SIZE]".
SoundSource readHeading(const Line& line) {
  const Words words = line.words;
  if (words.size() < 3) line.fail("a sound needs a name and a kind");
  const auto kind = std::ranges::find(kRecipeKinds, std::string_view(words[2]), &SoundKind::name);
  if (kind == kRecipeKinds.end()) line.fail(fmt::format("'{}' is not a kind of sound", words[2]));
  // These three defaults are also the only options that a heading accepts, since set refuses
  // undeclared names.
  Settings settings(std::array<std::string, 3>{"loop=0", "reverb=0", "size=0.6"}, line);
  settings.set(words.subspan(3), line);

  SoundSource sound;
  sound.name = words[1];
  sound.file = line.file;
  sound.line = line.number;
  sound.kind = *kind;
  sound.seconds = settings.get("loop", line);
  sound.reverb = settings.get("reverb", line);
  sound.size = settings.get("size", line);
  if (kind->loops && sound.seconds < kOverlap) line.fail("this kind loops: give it loop=1 or longer");
  // A one-shot starts at 0 seconds, and readLayer then extends it to the end of its last note.
  if (!kind->loops && sound.seconds != 0) line.fail("this kind does not loop");
  if (sound.size < 0 || sound.size >= 1) line.fail("size must be from 0 to under 1");
  return sound;
}

/// Reads "Instrument START SECONDS settings" or "Instrument all settings" into the sound's score.
void readLayer(const Line& line, const Instruments& instruments, SoundSource& sound) {
  const Words words = line.words;
  const auto instrument = instruments.find(words[0]);
  if (instrument == instruments.end()) line.fail(fmt::format("there is no instrument '{}'", words[0]));
  const bool endless = words.size() > 1 && words[1] == "all";
  if (endless && !sound.kind.loops) line.fail("only a loop has layers that last for all of it");
  if (!endless && words.size() < 3) line.fail("a layer needs a start and a length");
  const double start = endless ? 0 : numberOf(words[1], line);
  const double length = endless ? sound.seconds + kOverlap : numberOf(words[2], line);
  if (start < 0 || length <= 0) line.fail("a layer cannot start before 0 or last no time");

  // A copy, so that one layer's settings do not leak into the next. "times" and "every" are
  // declared on the copy alone: the fields below are listed from the instrument's own names, which
  // keeps these two out of what Csound receives.
  Settings settings = instrument->second;
  settings.declare(std::array<std::string, 2>{"times=1", "every=0"}, line);
  settings.set(words.subspan(endless ? 2 : 3), line);
  std::string fields;
  for (const auto& name : instrument->second.names())
    fields += fmt::format(" {:.4f}", settings.get(name, line));
  // With start 1, length 0.2, times=3 and every=0.5, notes begin at 1, 1.5 and 2, and a one-shot
  // becomes at least 2.2 seconds long. A loop keeps the length from its heading.
  for (int repeat = 0; repeat < settings.get("times", line); ++repeat) {
    const double at = start + repeat * settings.get("every", line);
    sound.score += fmt::format("i \"{}\" {:.4f} {:.4f}{}\n", words[0], at, length, fields);
    if (!sound.kind.loops) sound.seconds = std::max(sound.seconds, at + length);
  }
}

void readRecipes(const fs::path& file, const Instruments& instruments, std::vector<SoundSource>& sounds) {
  // The list already holds sounds from other files. Comparing with its size at the start keeps a
  // stray layer at the top of this file from joining the last sound of the one before.
  const auto earlier = sounds.size();
  for (const Line& line : linesOf(file, ';')) {
    if (line.words[0] == "sound") {
      sounds.push_back(readHeading(line));
    } else if (sounds.size() == earlier) {
      line.fail("a layer must follow a line 'sound NAME KIND'");
    } else {
      readLayer(line, instruments, sounds.back());
    }
  }
}

/// Every tune is played in the same hall.
SoundSource tuneOf(const fs::path& file) {
  // The score and the length stay empty, and the line stays 1, the place that a clash of names
  // reports for a tune.
  SoundSource tune;
  tune.name = file.stem().string();
  tune.file = file;
  tune.kind = kTheme;
  tune.reverb = 0.36;
  tune.size = 0.85;
  return tune;
}

}  // namespace

// Reads the instruments first, because each layer is checked against them, then gathers tunes and
// recipes from the whole tree into one list. Names must be unique across both sorts of source.
std::vector<SoundSource> listSounds(const fs::path& folder) {
  const fs::path orchestra = folder / "instruments.orc";
  const Instruments instruments = instrumentsOf(orchestra);
  std::vector<SoundSource> sounds;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() == ".abc") sounds.push_back(tuneOf(file));
    if (file.extension() == ".recipes") readRecipes(file, instruments, sounds);
  }

  // Directory order is unspecified, so sorting gives the list a steady order. It also puts equal
  // names side by side, which the search for twins relies on.
  std::ranges::stable_sort(sounds, {}, &SoundSource::name);
  if (const auto twin = std::ranges::adjacent_find(sounds, {}, &SoundSource::name); twin != sounds.end()) {
    throw SoundError(
        twin[1].file, twin[1].line,
        fmt::format("{} is already defined at {}:{}", twin->name, twin->file.string(), twin->line));
  }

  const std::string orchestraText = textOf(orchestra);
  for (SoundSource& sound : sounds) {
    sound.orchestra = orchestra;
    // Holds the text itself, not a digest. The orchestra goes in whole, so an edit to one
    // instrument changes the fingerprint of every sound, even of those that do not play it.
    sound.fingerprint =
        fmt::format("{} {} {} {} {}\n{}{}", sound.name, sound.kind.loudness, sound.seconds, sound.reverb,
                    sound.size, sound.isTune() ? textOf(sound.file) : sound.score, orchestraText);
  }
  return sounds;
}

}  // namespace bake
