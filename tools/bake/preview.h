#pragma once

#include <set>
#include <string>

#include "bake/files.h"
#include "bake/problems.h"

namespace bake {

struct PreviewOptions {
  fs::path source;
  fs::path output;
  std::set<std::string> ids;  ///< Empty: all that the file declares.
  int scale = 3;
  bool plan = false;  ///< Also shows floors and spots, origins and masks.
};

/// Writes an enlarged PNG of each room of a file, and one contact sheet of its sprites.
void preview(const PreviewOptions& options, Problems& problems);

}  // namespace bake
