#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/storage.h"

namespace platform {

/// The file operations that saving is made of, one call each, so that a test can fail any of them.
/// Each throws std::system_error when the system refuses it.
class SaveDisk {
 public:
  using Path = std::filesystem::path;
  enum class Entry { none, folder, file, other };

  /// Thrown by `read` for what is no save file, however well it reads: a device, a pipe, a huge file.
  struct Unfit : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  SaveDisk() = default;
  SaveDisk(const SaveDisk&) = delete;
  SaveDisk& operator=(const SaveDisk&) = delete;
  virtual ~SaveDisk();

  /// What stands at `path`, following links.
  virtual Entry entry(const Path& path);
  /// The names in a folder.
  virtual std::vector<std::string> list(const Path& folder);
  /// A regular file of at most `limit` bytes, whole.
  virtual std::string read(const Path& file, std::size_t limit);
  /// Makes a new file that holds `bytes`, and returns once it would survive a power cut.
  virtual void write(const Path& file, std::string_view bytes);
  /// A file, link or folder of the player's own, carried from one set to the next.
  virtual void copy(const Path& from, const Path& to);
  virtual void makeFolder(const Path& folder);
  /// Returns once the folder's entries would survive a power cut.
  virtual void sync(const Path& folder);
  virtual void rename(const Path& from, const Path& to);
  /// All of it.
  virtual void remove(const Path& path);
  /// Keeps the folder for this program until the disk object goes. False when another program keeps it.
  virtual bool hold(const Path& folder);

 private:
  int held_ = -1;
};

/// Save groups on disk, each a folder of its name that only ever changes as a whole.
///
/// A write builds the next set in GROUP.draft and commits it by one rename, to a name that says what is
/// to become of the old set:
///
///   GROUP.saved     the old set becomes GROUP.previous
///   GROUP.amended   it is dropped
///
/// Then the new set takes the group's name. If that is cut short, loads read the committed set where
/// it lies, and the next write finishes the job. A committed set is taken only if it holds every file
/// of the set it replaces; anything else under those names, or a file where a set should be, is moved
/// to GROUP.aside-N, where nothing overwrites it.
///
/// A fall back renames GROUP to GROUP.aside-N, then GROUP.previous to GROUP. While GROUP is missing,
/// GROUP.previous stands in for it, so a cut between the two loses nothing.
///
/// When the disk is full, the previous set is dropped and the draft written again: a save needs room for
/// two sets. What cannot be removed is moved aside, and said so in the notice's warning.
///
/// Loads change nothing. The first program to use the folder keeps it: any other may read, but its
/// writes are refused.
class SaveFolder {
 public:
  using Path = std::filesystem::path;

  /// Far beyond any save. A larger file is taken for damage.
  static constexpr std::size_t largestFile = std::size_t{4} << 20;
  /// A read that fails is tried this often in all.
  static constexpr int readTries = 3;

  explicit SaveFolder(Path root, std::shared_ptr<SaveDisk> disk = std::make_shared<SaveDisk>())
      : root_(std::move(root)), disk_(std::move(disk)) {}

  rt::SaveNotice perform(const rt::SaveRequest& request);

 private:
  using Kind = rt::SaveRequest::Kind;

  /// Empty while the folder can be used; otherwise why not.
  std::string claim(bool writing);
  rt::SaveNotice read(const Path& group, const rt::SaveRequest& request);
  rt::SaveNotice readOnce(const Path& group, const rt::SaveRequest& request);
  rt::SaveNotice write(const Path& group, const rt::SaveRequest& request);
  void change(const Path& group, const rt::SaveRequest& request);

  std::optional<Path> currentSet(const Path& group);
  std::optional<Path> previousSet(const Path& group);
  std::optional<Kind> committed(const Path& group);
  bool holdsAllOf(const Path& set, const Path& replaced);

  void tidy(const Path& group);
  void writeDraft(const Path& group, const Path& draft, const rt::SaveRequest& request);
  void putInPlace(const Path& group, Kind kind);
  void fallBack(const Path& group);
  /// Removes it by way of the draft's name, so that a cut leaves nothing half removed under its own.
  void discard(const Path& group, const Path& path);
  /// For what should not be there.
  void moveAside(const Path& group, const Path& path);
  /// Returns the name that it has now.
  Path keepAside(const Path& group, const Path& path);
  void warn(const std::string& what);
  void renameSynced(const Path& from, const Path& to);

  Path root_;
  std::shared_ptr<SaveDisk> disk_;
  std::optional<bool> mine_;  ///< Whether this program keeps the folder, once it has been asked.
  std::string warning_;
};

}  // namespace platform
