#include "bake/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>

namespace bake {
namespace {

/// Only saves work: entries appear whole, so two makers of one entry do no harm.
class Claim {
 public:
  explicit Claim(fs::path file)
      : file_(std::move(file)), handle_(open(file_.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    flock(handle_, LOCK_EX);
  }
  Claim(const Claim&) = delete;
  Claim& operator=(const Claim&) = delete;
  ~Claim() {
    unlink(file_.c_str());
    close(handle_);
  }

 private:
  fs::path file_;
  int handle_;
};

/// An entry is the length of its bytes, its facts, and the bytes. One cut short by a power failure is none.
std::optional<Cache::Entry> read(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  const std::string stored = readFile(file);
  const auto lengthEnd = stored.find('\n'), factsEnd = stored.find('\n', lengthEnd + 1);
  if (factsEnd == stored.npos || stored.substr(0, lengthEnd) != std::to_string(stored.size() - factsEnd - 1))
    return std::nullopt;
  return Cache::Entry{stored.substr(lengthEnd + 1, factsEnd - lengthEnd - 1), stored.substr(factsEnd + 1)};
}

}  // namespace

Cache::Cache(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

Cache::Entry Cache::fetch(std::string_view inputs, const std::function<Entry()>& make) const {
  const fs::path file = folder_ / digest(inputs);
  if (auto entry = read(file)) return *entry;
  const Claim claim(file.string() + ".lock");
  if (auto entry = read(file)) return *entry;
  Entry entry = make();
  writeFile(file, std::to_string(entry.bytes.size()) + "\n" + entry.facts + "\n" + entry.bytes);
  return entry;
}

}  // namespace bake
