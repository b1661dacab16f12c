#pragma once

#include <deque>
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
    setAside,      ///< Moves the files that `files` names to where nothing will overwrite them.
  };

  Kind kind;
  SaveGroup group;
  SaveFiles files;
};

struct SaveNotice {
  int id = 0;
  bool ok = true;
  std::string error = {};
  SaveFiles files = {};  ///< What a load read. A file that does not exist is left out, and is no failure.
};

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
