#pragma once

#include <vector>

#include "game/player/exit.h"
#include "support/reader.h"
#include "support/walker.h"

namespace vq::test {

/// A stage on which a mission of the first act is under way.
class Explorer : public Stage {
 public:
  Explorer(Mission mission, Area area, int day);

  void standIn(Arrival place);
  /// Waits for the room, and for it to settle.
  void arriveIn(Room room);
  /// Reads what is being said, and waits until things answer again.
  Pages listen(const std::vector<Choice>& answers = {});

  /// Walks up to the door to a room and presses confirm.
  void pushDoorTo(Room room);
  /// Pushes the door to a room and reads what it says, giving these answers.
  Pages knock(Room room, const std::vector<Choice>& given = {}) {
    pushDoorTo(room);
    return listen(given);
  }
  /// Goes on foot through these rooms in turn.
  void follow(std::initializer_list<Room> route);

  std::string cell(TextName table, int row, int column) { return game().texts.at(table, {row, column}); }
  /// Some cells of a table, as the game fills them in.
  Pages text(TextName table, std::initializer_list<Cell> wanted) { return cells(*this, table, wanted); }

  // Each throws std::out_of_range when the room has none.
  const Interactable& thing(Key key);
  const Exit& doorTo(Room room);

  /// What the helpers below answer to whatever is asked on the way.
  std::vector<Choice> answers = {Choice::square};
  /// Walks up to a thing, hearing out what is said on the way. The test fails where it cannot be reached.
  void reach(const Interactable& thing);
  /// Scans a thing and reads it through, and expects its key to be done.
  Pages scan(Key key);
  /// Presses something that is read, or taken, with the confirm key.
  Pages use(Key key);
};

}  // namespace vq::test
