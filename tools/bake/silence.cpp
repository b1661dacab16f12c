/*
 * Lists no sounds and bakes nothing unless strong definitions replace these at link time.
 */
#include "bake/audio.h"

namespace bake {

[[gnu::weak]] std::vector<SoundSource> listSounds(const std::filesystem::path&) { return {}; }
[[gnu::weak]] double bakeSound(const SoundSource&, const std::filesystem::path&) { return 0; }

}  // namespace bake
