#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/core/game.h"

namespace vq {

/// The answers, by the buttons that take them. Progress keys hold these values.
enum class Choice { square = 1, triangle, circle };
inline constexpr std::array allChoices{Choice::square, Choice::triangle, Choice::circle};
constexpr std::size_t slotOf(Choice choice) { return indexOf(choice) - 1; }

struct Answer {
  std::string text = {};  ///< Empty: not offered.
  Line reply = {};        ///< Empty: the talk goes straight on.
  std::optional<AiEmote> emote = {};
  bool item = false;   ///< It brings in a find, and sounds like one.
  bool heard = false;  ///< A topic that is used up: it keeps its place, struck out.

  bool offered() const { return !text.empty() && !heard; }
};
using Answers = std::array<Answer, 3>;

/// The sounds with which the AI takes the answers to one question.
struct Reactions {
  std::optional<AiEmote> square = {};
  std::optional<AiEmote> triangle = {};
  std::optional<AiEmote> circle = {};
};

/// A run of pages. If it offers an answer, its last page is a question.
struct Block {
  std::vector<Line> pages;
  Answers answers;

  bool asks() const;
};

/// A conversation, and the means to write one out of a text table:
///
///     talk.pages({0, talk.done(com_lamp2) ? 3 : 1}).ask().block(2);
///
/// Pages are added to the last block; after a question they begin a new one.
class Talk {
 public:
  Talk(const Game& source, TextName from) : game(source), table_(from) {}

  const Game& game;
  std::vector<Block> blocks;
  /// Makes the last two blocks a menu: their third answer turns to the other, any other ends the talk.
  bool allowLoop = false;

  bool done(Key key) const { return game.progress.done(key); }
  bool touched(Key key) const { return game.progress.touched(key); }

  /// Reads on from another table.
  Talk& from(TextName table);
  TextName table() const { return table_; }

  /// Every block of the table.
  Talk& all();
  /// A block of the table, with its question if it has one, as a block of its own.
  Talk& block(int number);
  /// Some columns of a block's page row.
  Talk& pages(const std::vector<int>& columns, int ofBlock = 1);
  Talk& page(Cell cell);
  Talk& say(TextName text);
  Talk& say(std::string text);
  /// The table's line for a second look, or else the last page of its first block.
  Talk& reminder();
  /// The sentence that counts the parts still to find in the mission under way, while there are any.
  /// The medical wing's last record goes unannounced.
  Talk& partsLeft();

  /// Ends the block with the answers and replies of a block of the table. Where the table has only
  /// the first reply, it serves every answer.
  Talk& ask(int ofBlock = 1);
  /// Ends the block with answers that have no replies.
  Talk& offer(std::initializer_list<TextName> answers);
  /// Ends the talk with the first two blocks of a table as a looping menu.
  Talk& menu(TextName table);

  /// Makes some pages of the block written last, counted from 0, shake the screen.
  Talk& shake(std::initializer_list<std::size_t> pages);
  /// An answer of the block written last, to be changed.
  Answer& answer(Choice choice) { return current().answers[slotOf(choice)]; }

 private:
  Block& current();
  Talk& add(Line line);

  TextName table_;
};

/// Writes a talk. It runs when the text opens and again before each later block, so what it reads of
/// the game is always current.
using Script = std::function<void(Talk&)>;

// Scripts for the commonest talks.
Script pages(std::vector<int> columns, int ofBlock = 1);
Script page(int row, int column);
Script says(TextName text);

/// The table named after a key: `obj_com_tr1` for `com_tr1`. Unset when there is none.
TextName tableOf(const Game& game, Key key, std::string_view prefix = "obj_");

}  // namespace vq
