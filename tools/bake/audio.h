#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// What a sound is for, which settles how loud it is baked and whether it loops.
struct SoundKind {
  std::string_view name;
  double loudness = 0;  ///< In LUFS: of the whole of a loop, of the loudest moment of a one-shot.
  bool loops = false;
};

/// One sound as its source defines it: a tune in music/, or a recipe in ambience/ or effects/.
struct SoundSource {
  std::string name;
  std::filesystem::path file;
  int line = 1;
  SoundKind kind;
  std::string fingerprint;  ///< Changes whenever a source that the sound depends on does.

  std::filesystem::path orchestra;  ///< The instruments that play the score, and the reverb.
  std::string score;                ///< A recipe's notes, for Csound. Empty for a tune.
  double seconds = 0;               ///< A recipe's loop, or its last note's end. A tune's bars say its own.
  double reverb = 0;                ///< The reverb's level beside the dry sound.
  double size = 0;                  ///< Of the space, from 0 to just under 1.

  bool isTune() const { return file.extension() == ".abc"; }
};

/// A fault in a sound's source. The message reads "file:line: what".
class SoundError : public std::runtime_error {
 public:
  SoundError(const std::filesystem::path& file, int line, const std::string& what)
      : std::runtime_error(file.string() + ':' + std::to_string(line) + ": " + what) {}
};

/// Every sound defined under `folder`, by name. Throws SoundError.
std::vector<SoundSource> listSounds(const std::filesystem::path& folder);

/// Renders one sound to a stereo Ogg file, the same bytes every time, and returns its length in
/// seconds. May run on several threads at once. Throws SoundError.
double bakeSound(const SoundSource& sound, const std::filesystem::path& ogg);

}  // namespace bake
