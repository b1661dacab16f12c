#pragma once

#include <filesystem>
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
  double seconds = 0;               ///< A recipe's length. A tune's follows from its bars.
};

/// Every sound defined under `folder`, by name. Throws std::runtime_error, "file:line: what".
std::vector<SoundSource> listSounds(const std::filesystem::path& folder);

/// Renders one sound to a stereo Ogg file, the same bytes every time, and returns its length in
/// seconds. May run on several threads at once. Throws like listSounds.
double bakeSound(const SoundSource& sound, const std::filesystem::path& ogg);

}  // namespace bake
