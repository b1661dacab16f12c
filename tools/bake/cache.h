#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/files.h"

namespace bake {

/// Results by the digest of all that went into them. Any number of builds may share the folder at once.
class Cache {
 public:
  /// A baked file, and a line of what the index must say about it.
  struct Entry {
    std::string facts;
    std::string bytes;
  };

  explicit Cache(fs::path folder);

  /// Calls `make` only if nobody has made the entry, and waits if somebody is making it.
  Entry fetch(std::string_view inputs, const std::function<Entry()>& make) const;

  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

}  // namespace bake
