#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "game/dialogue/talk.h"

namespace vq::dates {

enum class Shot { longShot, medium, closeUp, establishing, reverse, group };

using Condition = std::function<bool(const Game&)>;

/// Every one of these things has been found, or of these topics heard.
Condition known(std::vector<Key> keys);
/// The answer that a step recorded.
Condition chose(Key step, Choice answer);

/// One room of a date: a shot, a talk, and the way on. The room's name gives the step its key and its
/// text table, which is read from top to bottom unless the step says otherwise.
///
///     Step(dateVozi01_02, longShot).idle().forks(dateVozi01_03a, dateVozi01_03b, dateVozi01_03c)
class Step {
 public:
  Step(Room where, Shot framing, Key record = {});

  Room room;
  Shot shot;
  Key globSet;
  bool trackAns = false;
  bool animateMe = false;
  bool dontFade = false;
  std::optional<Room> pause;  ///< Comes between this room and the next.

  // The way on.
  Step& then(Room next, std::optional<Room> byWayOf = {});
  Step& then(Condition when, Room next, Room otherwise);
  /// Without a fade.
  Step& cutsTo(Room next);
  /// Each answer has a room of its own, and is recorded.
  Step& forks(Room first, Room second, std::optional<Room> third = {});
  /// A hub: it forks, and the date comes back to it until every topic is heard. `then` is what follows.
  /// The last page of its table is the one that asks again.
  Step& topics(Room first, Room second, Room third);

  // The question.
  /// The key keeps the answer, for a later evening to read.
  Step& tracked();
  Step& thirdAnswerIf(Condition when);
  /// The third answer brings up a find: it is there only with it, and chimes.
  Step& bringsUp(Condition find);
  /// An answer that matters sounds like a find.
  Step& chimes(Choice answer, Condition when = {});

  // The pages.
  Step& reads(Script script);
  /// These columns of the first block, and its question.
  Step& only(std::vector<int> columns);
  /// Two columns of the first block are versions of one page.
  Step& either(Condition when, int column, int otherwise);
  /// Reads the table of another step.
  Step& borrows(Room other);

  /// The portrait rests between its movements.
  Step& idle();

  /// Unset when English has no such table.
  TextName table(const Game& game, Partner partner) const;
  /// A revisit has only the last page, with its question if the way on depends on it.
  void write(Talk& talk, bool revisit) const;
  /// Whether this is a hub with no topic left.
  bool talkedOut(const Game& game) const;
  /// Throws FatalError when the step has no such way on.
  Room next(const Game& game, std::optional<Choice> answer) const;

 private:
  bool offers(const Game& game, Choice answer) const;
  bool heard(const Game& game, Choice topic) const;

  Room tableRoom_;
  Script script_ = [](Talk& talk) { talk.all(); };
  std::function<Room(const Game&)> whichRoom_;
  std::array<std::optional<Room>, allChoices.size()> byAnswer_;
  bool hub_ = false;
  Condition thirdAnswer_;
  std::optional<Choice> chiming_;
  Condition chimesIf_;
};

/// Gives the answers of the block written last their replies from these columns of the first reply row.
void replyWith(Talk& talk, const std::vector<int>& columns);

}  // namespace vq::dates
