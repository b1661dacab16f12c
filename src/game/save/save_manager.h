#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/core/game.h"
#include "game/save/save_set.h"

namespace vq {

/// The one object that reads and writes the saved game. It runs one transfer at a time; what is asked
/// for meanwhile waits its turn. It stays awake through a pause, so that no answer from the store is missed.
class objPSSaver : public Object {
 public:
  using Done = std::function<void(bool ok)>;

  explicit objPSSaver(Game& owner);

  /// Announces a save if the room's checkpoint is new.
  void considerCheckpoint();
  /// Writes the game as it is now, as one that cannot be continued.
  void wipe(Done done);
  /// The boot load. A damaged save is set aside, and the one before it taken if that is sound.
  void load(std::function<void()> done);

  void requestOptions();
  /// The options will be written once the menus are closed and nothing else is going on, or on quitting.
  void noteOptionsChanged();
  /// Ends the program as soon as nothing is left to write.
  void quit();

  void saveNotice(const rt::SaveNotice& notice) override;
  void step() override;

 private:
  using Answer = std::function<void(const rt::SaveNotice&)>;

  struct FullSave {
    Checkpoint kind;
    Done done;
  };

  void transfer(rt::SaveRequest::Kind kind, rt::SaveFiles files, Answer answer);
  void advance();
  void cancelRequests();

  void saveGame(const FullSave& save);
  void writeGame(const FullSave& save, std::shared_ptr<const SaveSource> source);
  void finishGame(const FullSave& save, bool ok);
  void saveOptions();
  void saveOptionsIfIdle();

  void readGame();
  void recover();
  void setDamageAside(Done done);
  void finishLoad(const rt::SaveFiles& files);
  /// Whether the store let the request through. Says what went wrong, once for each kind of wrong.
  bool heard(const rt::SaveNotice& notice);
  void stopSaving(TextName why, const std::string& detail = {});

  std::optional<int> awaited_;
  Answer answer_;

  std::optional<FullSave> fullWanted_;
  bool optionsWanted_ = false;
  bool loadWanted_ = false;
  std::function<void()> loaded_;
  bool optionsUnsaved_ = false;
  bool morningUnsaved_ = false;  ///< `checkSave` is still yesterday's.
  bool damageInPlace_ = false;   ///< Damaged files are still where a save would overwrite them.
  /// The saved game is out of reach or belongs to another copy of the game, so nothing is written.
  bool savingStopped_ = false;
  bool toldOfClutter_ = false;
  bool quitting_ = false;

  Timer announcement_{this};
  Timer optionsDelay_{this};
  Timer idleCheck_{this, [this] { saveOptionsIfIdle(); }};
  Timer indicatorOff_{this, [this] { state.showSaveUI = state.showLoadUI = false; }};
};

// For those who need not know the manager.
void requestOptionsSave(Game& game);
void noteOptionsChanged(Game& game);
void quitWhenSaved(Game& game);

}  // namespace vq
