#pragma once

#include "bake/cache.h"
#include "bake/files.h"
#include "bake/problems.h"

namespace bake {

/// Makes `output` hold the baked form of `assets`, with the index that `rt::Catalog` reads, and
/// drops what an earlier bake left there. A faulty source is noted and left out.
void bakeAll(const fs::path& assets, const fs::path& output, const Cache& cache, Problems& problems);

}  // namespace bake
