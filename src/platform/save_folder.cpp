/*
 * Carries out requests to load and save groups of files, through a SaveDisk whose methods wrap the
 * system calls. Both paths first go through claim, which makes the save folder if need be and asks
 * for the lock on it. A read then picks the folder that holds the wanted set; a write clears up
 * after an earlier cut, builds a draft, commits it and puts it in place. Disk errors come back in
 * the notice, and warnings gather in warning_ until perform hands them over.
 */
#include "platform/save_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

using enum rt::SaveRequest::Kind;
using Entry = SaveDisk::Entry;
using Fault = rt::SaveNotice::Fault;

constexpr auto retryPause = std::chrono::milliseconds(20);

// Call it right after the call that failed, as another may change errno. The code is copied here,
// before unwinding closes a Handle.
[[noreturn]] void fail(const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

/// Closes a handle when it goes.
class Handle {
 public:
  explicit Handle(int handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { close(handle_); }

  int operator*() const { return handle_; }

 private:
  int handle_;
};

fs::path beside(const fs::path& group, const std::string& ending) { return group.string() + "." + ending; }

fs::path committedBy(const fs::path& group, rt::SaveRequest::Kind kind) {
  return beside(group, kind == save ? "saved" : "amended");
}

bool isRead(rt::SaveRequest::Kind kind) { return kind == load || kind == loadPrevious; }

/// What trying again cannot mend.
bool isLasting(std::error_code error) {
  // Other codes, such as a refused permission, may pass: a read tries again after them, and in the
  // end reports unreadable instead of unusable.
  return error == std::errc::filename_too_long || error == std::errc::not_a_directory ||
         error == std::errc::too_many_symbolic_link_levels;
}

std::string nameOf(const fs::path& path) { return path.filename().string(); }

}  // namespace

// The disk itself

SaveDisk::~SaveDisk() {
  if (held_ >= 0) close(held_);
}

SaveDisk::Entry SaveDisk::entry(const Path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // Tested before the error, which may be set for a missing path too. As links are followed, a
  // link to nothing also counts as none.
  if (status.type() == fs::file_type::not_found) return Entry::none;
  if (error) throw std::system_error(error, path.string());
  if (fs::is_directory(status)) return Entry::folder;
  return fs::is_regular_file(status) ? Entry::file : Entry::other;
}

std::vector<std::string> SaveDisk::list(const Path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& found : fs::directory_iterator(folder))
    names.push_back(found.path().filename().string());
  return names;
}

std::string SaveDisk::read(const Path& file, std::size_t limit) {
  // Opening a pipe would wait for a writer that never comes.
  const Handle handle(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (*handle < 0) fail(file);
  struct stat facts {};
  if (fstat(*handle, &facts) != 0) fail(file);
  // Asked of the open handle, so the answer holds for the very file read below. A folder opens for
  // reading too, and is caught here.
  if (!S_ISREG(facts.st_mode)) throw Unfit(nameOf(file) + " is not a file");

  std::string bytes;
  char block[16384];
  while (const ssize_t count = TEMP_FAILURE_RETRY(::read(*handle, block, sizeof block))) {
    if (count < 0) fail(file);
    bytes.append(block, static_cast<std::size_t>(count));
    // Counted while reading, so a file that grows meanwhile is caught too. With a limit of 4 MiB,
    // 256 full blocks pass and one more byte throws.
    if (bytes.size() > limit) throw Unfit(nameOf(file) + " is larger than any save");
  }
  return bytes;
}

void SaveDisk::write(const Path& file, std::string_view bytes) {
  File made(file, O_WRONLY | O_CREAT | O_EXCL);
  made.write(bytes);
  made.sync();
}

void SaveDisk::copy(const Path& from, const Path& to) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  if (fs::is_regular_file(fs::symlink_status(to))) File(to, O_RDONLY).sync();
}

void SaveDisk::makeFolder(const Path& folder) { fs::create_directories(folder); }

void SaveDisk::sync(const Path& folder) { File(folder, O_RDONLY).sync(); }

void SaveDisk::rename(const Path& from, const Path& to) { fs::rename(from, to); }

void SaveDisk::remove(const Path& path) { fs::remove_all(path); }

bool SaveDisk::hold(const Path& folder) {
  if (held_ >= 0) return true;
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) fail(folder);
  // LOCK_NB makes flock answer at once instead of waiting for the other program. Only EWOULDBLOCK
  // means that the folder is taken.
  if (flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(handle);
    return false;
  }
  // A file system that cannot lock at all is no reason to refuse every save.
  held_ = handle;
  return true;
}

// The folder

rt::SaveNotice SaveFolder::perform(const rt::SaveRequest& request) {
  const Path group = root_ / request.group.name;
  rt::SaveNotice notice = isRead(request.kind) ? read(group, request) : write(group, request);
  notice.held = mine_ == false;
  notice.warning = std::exchange(warning_, {});
  return notice;
}

std::string SaveFolder::claim(bool writing) {
  const Entry root = disk_->entry(root_);
  if (root == Entry::none) {
    try {
      // Made at the first load, so that a second copy of the game finds it kept before the first save.
      disk_->makeFolder(root_);
    } catch (const std::system_error&) {
      // A load goes on without the folder: readOnce finds no root and returns an empty notice.
      if (writing) throw;
      return {};
    }
  } else if (root != Entry::folder) {
    return root == Entry::file ? "the save folder is a file" : "the save folder is not a folder";
  }
  // Tests whether there is an answer, not what it is. A refusal is therefore kept for as long as
  // this object lives, even if the other program ends; when hold throws, the next request asks
  // again.
  if (!mine_) mine_ = disk_->hold(root_);
  return {};
}

// Reading

rt::SaveNotice SaveFolder::read(const Path& group, const rt::SaveRequest& request) {
  std::string error;
  // Each try starts afresh, and files gathered before an error go with their notice. Damage is not
  // an error here: it is returned at once, without another try.
  for (int tried = 0; tried < readTries; ++tried) {
    if (tried > 0) std::this_thread::sleep_for(retryPause);
    try {
      if (std::string unusable = claim(false); !unusable.empty())
        return {.ok = false, .error = std::move(unusable), .fault = Fault::unusable};
      return readOnce(group, request);
    } catch (const std::system_error& failure) {
      if (isLasting(failure.code()))
        return {.ok = false, .error = failure.code().message(), .fault = Fault::unusable};
      error = failure.what();
    }
  }
  return {.ok = false, .error = error, .fault = Fault::unreadable};
}

rt::SaveNotice SaveFolder::readOnce(const Path& group, const rt::SaveRequest& request) {
  if (disk_->entry(root_) == Entry::none) return {};
  const std::optional<Path> set = request.kind == load ? currentSet(group) : previousSet(group);
  const Entry found = set ? disk_->entry(*set) : Entry::none;
  if (found == Entry::none) return {};
  if (found != Entry::folder) return {.damage = nameOf(*set) + " is not a folder"};

  rt::SaveNotice notice;
  for (const auto& wanted : request.files) try {
      // The right side of an assignment is evaluated first, so a read that throws leaves no empty
      // entry for the file.
      notice.files[wanted.first] = disk_->read(*set / wanted.first, largestFile);
    } catch (const SaveDisk::Unfit& unfit) {
      notice.damage = unfit.what();
    } catch (const std::system_error& failure) {
      if (failure.code() != std::errc::no_such_file_or_directory) throw;
    }
  return notice;
}

std::optional<SaveFolder::Kind> SaveFolder::committed(const Path& group) {
  for (const Kind kind : {save, amend})
    if (const Path set = committedBy(group, kind);
        disk_->entry(set) == Entry::folder && holdsAllOf(set, group))
      return kind;
  return std::nullopt;
}

// Extra files do no harm, missing ones do: if the old set holds a and b, a set of a, b and c
// passes and a set of a alone does not. An empty set never passes.
bool SaveFolder::holdsAllOf(const Path& set, const Path& replaced) {
  if (disk_->list(set).empty()) return false;
  if (disk_->entry(replaced) != Entry::folder) return true;
  for (const std::string& name : disk_->list(replaced))
    if (disk_->entry(replaced / name) == Entry::file && disk_->entry(set / name) != Entry::file) return false;
  return true;
}

std::optional<SaveFolder::Path> SaveFolder::currentSet(const Path& group) {
  if (const std::optional<Kind> kind = committed(group)) return committedBy(group, *kind);
  if (disk_->entry(group) != Entry::none) return group;
  // A fall back that was cut short.
  if (const Path previous = beside(group, "previous"); disk_->entry(previous) == Entry::folder)
    return previous;
  return std::nullopt;
}

std::optional<SaveFolder::Path> SaveFolder::previousSet(const Path& group) {
  const std::optional<Kind> kind = committed(group);
  const bool inPlace = disk_->entry(group) != Entry::none;
  // The committed save has not yet pushed the old set out of the group's name, so that one is
  // already the previous set.
  if (kind == save && inPlace) return group;
  // With the group gone, currentSet already gives GROUP.previous as the current set, so there is
  // nothing older to offer.
  if (!kind && !inPlace) return std::nullopt;
  return beside(group, "previous");
}

// Writing

rt::SaveNotice SaveFolder::write(const Path& group, const rt::SaveRequest& request) {
  try {
    if (std::string unusable = claim(true); !unusable.empty())
      return {.ok = false, .error = std::move(unusable), .fault = Fault::unusable};
  } catch (const std::system_error& failure) {
    if (isLasting(failure.code()))
      return {.ok = false, .error = failure.code().message(), .fault = Fault::unusable};
    return {.ok = false, .error = failure.what()};
  }
  if (mine_ == false)
    return {.ok = false, .error = "another copy of the game is saving here", .fault = Fault::held};
  try {
    change(group, request);
  } catch (const std::exception& failure) {
    return {.ok = false, .error = failure.what()};
  }
  return {};
}

void SaveFolder::change(const Path& group, const rt::SaveRequest& request) {
  // Must come first: the draft's name has to be free, and a set committed earlier must leave its
  // name before another is renamed to it.
  tidy(group);
  if (request.kind == Kind::fallBack) return fallBack(group);
  const Path draft = beside(group, "draft");
  try {
    writeDraft(group, draft, request);
  } catch (const std::system_error& failure) {
    // A save needs room for two sets only: the one that stays and the one being written.
    const bool full = failure.code() == std::errc::no_space_on_device || failure.code().value() == EDQUOT;
    // Only a save may give up the previous set, which it would replace anyway; an amend leaves
    // that set standing. The group must be a folder, so that one whole set remains if the second
    // attempt fails too.
    if (!full || request.kind != save || disk_->entry(group) != Entry::folder) throw;
    discard(group, draft);
    discard(group, beside(group, "previous"));
    writeDraft(group, draft, request);
  }
  // Until this rename a load finds the old set, and from here on the new one. It has to follow the
  // sync that ends writeDraft, or a power cut could leave the name without its contents.
  renameSynced(draft, committedBy(group, request.kind));
  try {
    putInPlace(group, request.kind);
  } catch (const std::system_error&) {
    // The new set is safe, and is what a load finds.
  }
}

void SaveFolder::tidy(const Path& group) {
  for (const Kind kind : {save, amend}) {
    const Path set = committedBy(group, kind);
    if (disk_->entry(set) == Entry::none) continue;
    if (disk_->entry(set) == Entry::folder && holdsAllOf(set, group))
      putInPlace(group, kind);
    else
      moveAside(group, set);
  }
  // An older version of the game set sets aside this way. The set that it left is whole as it stands.
  if (const Path cleared = beside(group, "cleared"); disk_->entry(cleared) != Entry::none)
    moveAside(group, cleared);

  const Path previous = beside(group, "previous");
  for (const Path& set : {group, previous})
    if (const Entry found = disk_->entry(set); found != Entry::none && found != Entry::folder)
      moveAside(group, set);
  // Has to follow the loop over committed sets. If an amend was cut after the old set went, moving
  // the previous set here first would make putInPlace drop it as if it were the old one.
  if (disk_->entry(group) == Entry::none && disk_->entry(previous) == Entry::folder)
    renameSynced(previous, group);
  discard(group, beside(group, "draft"));
}

void SaveFolder::writeDraft(const Path& group, const Path& draft, const rt::SaveRequest& request) {
  disk_->makeFolder(draft);
  for (const auto& [name, bytes] : request.files) disk_->write(draft / name, bytes);
  // Files that the request does not bring are carried over; without them holdsAllOf would turn the
  // set down once it is committed.
  if (disk_->entry(group) == Entry::folder)
    for (const std::string& name : disk_->list(group)) {
      // A pipe or a device is nothing to keep.
      if (request.files.contains(name) || disk_->entry(group / name) == Entry::other) continue;
      disk_->copy(group / name, draft / name);
    }
  disk_->sync(draft);
}

void SaveFolder::putInPlace(const Path& group, Kind kind) {
  if (disk_->entry(group) != Entry::none) {
    const Path previous = beside(group, "previous");
    if (kind == amend) {
      discard(group, group);
    } else {
      // A folder cannot be renamed onto one that has entries, so the older set goes first.
      discard(group, previous);
      if (disk_->entry(previous) == Entry::none)
        renameSynced(group, previous);
      else
        moveAside(group, group);
    }
  }
  renameSynced(committedBy(group, kind), group);
}

void SaveFolder::fallBack(const Path& group) {
  // The set fallen back from is kept, without a warning. If there is no previous set, the group is
  // left missing and a load finds nothing.
  if (disk_->entry(group) != Entry::none) keepAside(group, group);
  if (const Path previous = beside(group, "previous"); disk_->entry(previous) == Entry::folder)
    renameSynced(previous, group);
}

void SaveFolder::discard(const Path& group, const Path& path) {
  const Path draft = beside(group, "draft");
  if (disk_->entry(path) == Entry::none) return;
  // Frees the draft's name for the rename. The inner call gets the draft itself as its path, so
  // this goes one level deep.
  if (path != draft) {
    discard(group, draft);
    renameSynced(path, draft);
  }
  try {
    disk_->remove(draft);
  } catch (const std::system_error& failure) {
    // Files of another user, say. Kept out of the way, they stop no save.
    if (disk_->entry(draft) == Entry::none) return;
    // Moving the remains away frees the draft's name, which the next writeDraft needs.
    warn(fmt::format("{} (kept as {})", failure.what(), nameOf(keepAside(group, draft))));
  }
}

void SaveFolder::moveAside(const Path& group, const Path& path) {
  const std::string name = nameOf(path);
  warn(fmt::format("{} was in the way, and is kept as {}", name, nameOf(keepAside(group, path))));
}

SaveFolder::Path SaveFolder::keepAside(const Path& group, const Path& path) {
  // Takes the lowest free number: with aside-1 and aside-3 there, the next is aside-2. A higher
  // number need not be newer.
  for (int number = 1;; ++number)
    if (Path kept = beside(group, "aside-" + std::to_string(number)); disk_->entry(kept) == Entry::none) {
      renameSynced(path, kept);
      return kept;
    }
}

void SaveFolder::warn(const std::string& what) { warning_ += (warning_.empty() ? "" : "; ") + what; }

// Both names lie in the save folder, so one sync covers them. It puts each rename on disk before
// the next step, which recovery after a cut relies on.
void SaveFolder::renameSynced(const Path& from, const Path& to) {
  disk_->rename(from, to);
  disk_->sync(root_);
}

}  // namespace platform
