#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt {

/// File name to content.
using SaveFiles = std::map<std::string, std::string>;

struct SaveGroup {
  std::string name;
  std::string slotTitle;
  std::string subtitle;
};

struct SaveRequest {
  enum class Kind {
    save,          ///< Writes `files`, all or none. The set that they replace becomes the previous set.
    amend,         ///< Writes `files`, all or none, and leaves the previous set alone.
    load,          ///< Reads the files that `files` names.
    loadPrevious,  ///< The same, from the previous set.
    fallBack,      ///< Keeps the current set where nothing will overwrite it, and makes the previous current.
  };

  Kind kind;
  SaveGroup group;
  SaveFiles files;
  /// For a write: why `files` must not be written, or nothing when they may. It runs where the store works,
  /// before anything is written, so what it reads must last as long as the store. A refusal is answered as
  /// one of the store's own, and leaves every set as it was.
  std::function<std::string(const SaveFiles& files)> check = {};
};

struct SaveNotice {
  enum class Fault {
    none,
    refused,     ///< Nothing was written, and what was there is as it was. `error` says why.
    unreadable,  ///< A read failed, and kept failing. Nothing was moved.
    unusable,    ///< The store can neither read nor write: `error` says why.
    held,        ///< Another program is saving to the same place, so this one may only read.
  };

  int id = 0;
  bool ok = true;
  std::string error = {};
  SaveFiles files = {};  ///< What a load read. A file that does not exist is left out, and is no failure.
  Fault fault = ok ? Fault::none : Fault::refused;
  /// A load: why what was found cannot be a set, though it could be read.
  std::string damage = {};
  /// Something gone wrong that did not stop the request.
  std::string warning = {};
  /// Another program holds the store, whatever this request was.
  bool held = false;
};

/// What every store does first with a write: runs its `check`. The notice of a refusal, or nothing.
std::optional<SaveNotice> refusalOf(const SaveRequest& request);

/// Where saves live. Requests run in order, and each is answered by one notice on a later frame.
class SaveStore {
 public:
  virtual ~SaveStore() = default;

  /// Returns the id that the notice will carry.
  virtual int submit(SaveRequest request) = 0;
  virtual std::optional<SaveNotice> poll() = 0;
};

/// A store that forgets when the program ends, for tests and tools.
class MemoryStore : public SaveStore {
 public:
  SaveFiles files;
  SaveFiles previous;
  std::vector<SaveFiles> aside;
  bool failWrites = false;
  int delay = 0;  ///< How many more polls find each request still running.

  int submit(SaveRequest request) override;
  std::optional<SaveNotice> poll() override;

 private:
  SaveNotice perform(SaveRequest& request);

  int lastId_ = 0;
  int waited_ = 0;
  std::deque<SaveNotice> notices_;
};

}  // namespace rt
