/*
 * Gives tests the project's folders, fixed at build time by macros, and a scratch folder that
 * lives from constructor to destructor.
 */
#include "support/folders.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

fs::path sourceFolder() { return VQ_SOURCE_FOLDER; }
fs::path bakedFolder() { return VQ_BAKED_FOLDER; }
fs::path binFolder() { return VQ_BIN_FOLDER; }

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "vornal-quibri-test-XXXXXX";
  // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempFolder::write(const fs::path& name, std::string_view content) const {
  fs::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << content;
}

std::string TempFolder::read(const fs::path& name) const {
  std::ifstream file(path_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace support
