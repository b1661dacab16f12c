#pragma once

#include <vector>

#include "bake/files.h"
#include "bake/problems.h"

namespace bake {

/// Notes each asset literal in the code that names nothing in `assets`, each room, sound or key literal
/// that the game's lists lack, and each text file that is not valid TOML.
void checkNames(const fs::path& assets, const std::vector<fs::path>& codeFolders, Problems& problems);

}  // namespace bake
