/*
 * Finds the folders for assets and for the player's files, and wraps POSIX handles so that failed
 * calls which pass through require become exceptions with the path. QuietErrors points standard
 * error elsewhere for as long as it lives.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

/// A relative path in the environment is to be ignored.
std::optional<fs::path> folderNamedBy(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path homeFolder() {
  // HOME comes first, then the user database, and last the current folder.
  if (const auto home = folderNamedBy("HOME")) return *home;
  const passwd* user = getpwuid(getuid());
  return user ? fs::path(user->pw_dir) : fs::current_path();
}

}  // namespace

fs::path assetFolder() {
  // A program at /opt/game/bin/run looks in /opt/game/share, whatever folder it was started from.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / VQ_FOLDER_NAME;
}

fs::path dataFolder() {
  return folderNamedBy("XDG_DATA_HOME").value_or(homeFolder() / ".local/share") / VQ_FOLDER_NAME;
}

std::optional<std::string> readFile(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  return File(file, O_RDONLY).read();
}

// The mode 0666 matters only when the flags create the file, and the umask narrows it. O_CLOEXEC
// keeps the handle from programs started later.
File::File(fs::path path, int flags)
    : path_(std::move(path)), handle_(open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
  require(handle_ >= 0);
}

File::~File() { close(handle_); }

std::string File::read() {
  std::string bytes;
  char block[16384];
  // Zero means the end of the file and stops the loop; -1 counts as true and so reaches require.
  while (const ssize_t count = TEMP_FAILURE_RETRY(::read(handle_, block, sizeof block))) {
    require(count > 0);
    bytes.append(block, static_cast<std::size_t>(count));
  }
  return bytes;
}

void File::write(std::string_view bytes) {
  // One call may take only part: if 600 of 1000 bytes are written, the next turn offers the other
  // 400.
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(::write(handle_, bytes.data(), bytes.size()));
    require(count > 0);
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

// Some file systems can neither sync nor lock a folder. That is no reason to refuse every save.
void File::sync() { require(fsync(handle_) == 0 || errno == EINVAL); }
void File::lock() { TEMP_FAILURE_RETRY(flock(handle_, LOCK_EX)); }

void File::require(bool done) const {
  if (!done) throw std::system_error(errno, std::generic_category(), path_.string());
}

QuietErrors::QuietErrors() : kept_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (kept_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietErrors::~QuietErrors() {
  dup2(kept_, STDERR_FILENO);
  close(kept_);
}

}  // namespace platform
