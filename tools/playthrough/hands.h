#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/dialogue/talk.h"
#include "game/ui/menu_controller.h"
#include "game/world/home/mission_map.h"
#include "playthrough/request.h"

namespace playthrough {

/// Turns what the player wants into the events of one kind of device. Each call is one move towards
/// it; the player looks again after every move, and asks until it has been done.
class Hands {
 public:
  explicit Hands(vq::Game& played) : game(played) {}
  virtual ~Hands() = default;

  /// Feeds this frame's part of the move under way. False when there is none.
  bool carryOn();
  /// Releases all that is held, and forgets the move under way.
  void letGo();

  /// Makes the device the one that the game listens to.
  virtual void takeUp() {}
  virtual void turnPage() = 0;
  virtual void answer(vq::Choice choice) = 0;
  virtual void type(rt::Key key) = 0;
  virtual void activate(const vq::obj_ui_menuController& menu, std::size_t control) = 0;
  virtual void fly(const vq::objMissionCursor& cursor, const vq::MapCell& to) = 0;

  /// Walks on along a way whose next point is its last, and takes off it what has been passed.
  virtual void walk(std::vector<rt::Vec>& way) = 0;
  /// The two ways of using what is in reach. The scanner stays held until `letGo`.
  virtual void use() = 0;
  virtual void scan() = 0;

 protected:
  /// Adds a frame to the move.
  void then(std::vector<rt::InputEvent> events) { move_.push_back(std::move(events)); }

  vq::Game& game;

 private:
  std::deque<std::vector<rt::InputEvent>> move_;
};

std::unique_ptr<Hands> handsFor(InputKind input, vq::Game& game);

}  // namespace playthrough
