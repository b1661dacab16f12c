#pragma once

#include <memory>
#include <optional>

#include "playthrough/errand.h"
#include "playthrough/planner.h"
#include "playthrough/wishes.h"

namespace vq {
class objAnswers;
class objTermKeyEntry;
}  // namespace vq

namespace playthrough {

/// Looks at the game before each frame and deals with whatever is uppermost: a menu, the map, a keyboard,
/// a question, a page or the room. It keeps no plan that an interruption could spoil.
class Player {
 public:
  Player(vq::Game& game, const Request& request, const Wishes& wishes, const Clues& clues,
         rt::Random& random);

  /// Feeds the input for the coming frame.
  void act();
  /// Something else has had the controls.
  void recover();
  /// For how many frames in this room the game has given it nothing to do.
  int framesKeptWaiting() const { return keptWaiting_; }

 private:
  /// Each returns whether there was anything to do.
  bool decide();
  bool useMenu(const vq::obj_ui_menuController& menu);
  bool useMap(const vq::objMissionCursor& cursor);
  bool useKeyboard(const vq::objTermKeyEntry& entry);
  bool answer(const vq::objAnswers& answers);
  /// A prompt that stands in no room: the call at the lookout, leaving it, starting over.
  bool confirmPrompt();
  bool explore();
  void endErrand();

  vq::Game& game_;
  const Wishes& wishes_;
  const Clues& clues_;
  rt::Random& random_;
  const int seed_;
  const std::unique_ptr<Hands> hands_;
  Planner planner_{random_};
  std::optional<Errand> errand_;
  std::optional<Thing> lastUsed_;
  vq::Room room_;
  int framesFree_ = 0;
  int keptWaiting_ = 0;
};

}  // namespace playthrough
