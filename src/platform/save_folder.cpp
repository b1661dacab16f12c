#include "platform/save_folder.h"

#include <fcntl.h>

#include "platform/files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

using enum rt::SaveRequest::Kind;

fs::path beside(const fs::path& group, const std::string& ending) { return group.string() + "." + ending; }

fs::path committedBy(const fs::path& group, rt::SaveRequest::Kind kind) {
  return beside(group, kind == save ? "saved" : kind == amend ? "amended" : "cleared");
}

/// The write whose set is committed but not yet in place.
std::optional<rt::SaveRequest::Kind> unfinished(const fs::path& group) {
  for (const auto kind : {save, amend, setAside})
    if (fs::exists(committedBy(group, kind))) return kind;
  return std::nullopt;
}

fs::path currentSet(const fs::path& group) {
  const auto kind = unfinished(group);
  return kind ? committedBy(group, *kind) : group;
}

fs::path previousSet(const fs::path& group) {
  return unfinished(group) == save && fs::exists(group) ? group : beside(group, "previous");
}

fs::path freeAsideName(const fs::path& group) {
  for (int number = 1;; ++number)
    if (fs::path name = beside(group, "aside-" + std::to_string(number)); !fs::exists(name)) return name;
}

}  // namespace

rt::SaveNotice SaveFolder::perform(const rt::SaveRequest& request) const try {
  const bool reading = request.kind == load || request.kind == loadPrevious;
  if (reading && !fs::exists(root_)) return {};
  fs::create_directories(root_);
  // Against a second copy of the game.
  File guard(root_, O_RDONLY);
  guard.lock();

  const Path group = root_ / request.group.name;
  if (reading) return {.files = read(group, request)};
  write(group, request);
  return {};
} catch (const std::exception& failure) {
  return {.ok = false, .error = failure.what()};
}

rt::SaveFiles SaveFolder::read(const Path& group, const rt::SaveRequest& request) const {
  const Path set = request.kind == load ? currentSet(group) : previousSet(group);
  rt::SaveFiles files;
  for (const auto& wanted : request.files)
    if (auto bytes = readFile(set / wanted.first)) files[wanted.first] = std::move(*bytes);
  return files;
}

void SaveFolder::write(const Path& group, const rt::SaveRequest& request) const {
  putInPlace(group);
  const Path draft = beside(group, "draft");
  writeDraft(group, draft, request);
  rename(draft, committedBy(group, request.kind));
  try {
    putInPlace(group);
  } catch (const std::system_error&) {
    // The new set is safe, and is what a load finds.
  }
}

void SaveFolder::writeDraft(const Path& group, const Path& draft, const rt::SaveRequest& request) const {
  remove(draft);
  beforeChange();
  fs::create_directory(draft);
  if (request.kind != setAside)
    for (const auto& [name, bytes] : request.files) writeFile(draft / name, bytes);
  if (fs::exists(group))
    for (const fs::directory_entry& kept : fs::directory_iterator(group)) {
      const Path name = kept.path().filename();
      if (request.files.contains(name)) continue;
      if (kept.is_regular_file())
        writeFile(draft / name, File(kept, O_RDONLY).read());
      else
        fs::copy(kept, draft / name, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
  sync(draft);
}

void SaveFolder::putInPlace(const Path& group) const {
  const std::optional<Kind> kind = unfinished(group);
  if (!kind) return;
  if (kind == amend) {
    remove(group);
  } else if (fs::exists(group)) {
    const Path retired = kind == save ? beside(group, "previous") : freeAsideName(group);
    remove(retired);
    rename(group, retired);
  }
  rename(committedBy(group, *kind), group);
}

void SaveFolder::writeFile(const Path& path, std::string_view bytes) const {
  beforeChange();
  File file(path, O_WRONLY | O_CREAT | O_EXCL);
  beforeChange();
  file.write(bytes);
  beforeChange();
  file.sync();
}

void SaveFolder::sync(const Path& folder) const {
  beforeChange();
  File(folder, O_RDONLY).sync();
}

void SaveFolder::rename(const Path& from, const Path& to) const {
  beforeChange();
  fs::rename(from, to);
  sync(root_);
}

void SaveFolder::remove(const Path& folder) const {
  beforeChange();
  fs::remove_all(folder);
}

}  // namespace platform
