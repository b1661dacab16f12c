/*
 * Builds a conversation as a list of blocks, from a text table or from single lines. Nearly
 * everything works on the last block: page and say go through add, which starts a new block once
 * the last one asks a question, and ask, offer and shake change the block written last. The order
 * of calls therefore decides where pages and answers land. The functions at the end wrap common
 * talks as scripts that can be run again.
 */
#include "game/dialogue/talk.h"

#include <algorithm>
#include <utility>

#include "game/text/language.h"

namespace vq {

bool Block::asks() const { return std::ranges::any_of(answers, &Answer::offered); }

Block& Talk::current() { return blocks.empty() ? blocks.emplace_back() : blocks.back(); }

Talk& Talk::add(Line line) {
  if (current().asks()) blocks.emplace_back();
  current().pages.push_back(std::move(line));
  return *this;
}

Talk& Talk::from(TextName table) {
  table_ = table;
  return *this;
}

Talk& Talk::all() {
  // Stops at the first block whose page row is empty, so a gap in the numbering hides the blocks
  // after it.
  for (int number = 1; game.texts.rowLength(table_, pageRow(number)) > 0; ++number) block(number);
  return *this;
}

Talk& Talk::block(int number) {
  // An empty last block is reused, so calling this on a fresh talk leaves no blank block in front.
  if (!current().pages.empty()) blocks.emplace_back();
  const int row = pageRow(number);
  for (int column = 0; column < game.texts.rowLength(table_, row); ++column)
    if (game.texts.has(table_, {row, column})) page({row, column});
  return ask(number);
}

Talk& Talk::pages(const std::vector<int>& columns, int ofBlock) {
  for (const int column : columns) page({pageRow(ofBlock), column});
  return *this;
}

Talk& Talk::page(Cell cell) { return add(game.texts.line(table_, cell)); }
Talk& Talk::say(TextName text) { return add(game.texts.line(text, {0, 0})); }
Talk& Talk::say(std::string text) { return add({.text = std::move(text)}); }

// With neither special cell present, a first block of three pages gives column 2, its last; an
// empty row falls back to column 0.
Talk& Talk::reminder() {
  for (const Cell cell : {Cell{0, 3}, Cell{0, 2}})
    if (game.texts.has(table_, cell)) return page(cell);
  return page({pageRow(1), std::max(game.texts.rowLength(table_, pageRow(1)) - 1, 0)});
}

Talk& Talk::partsLeft() {
  struct Counted {
    Mission mission;
    PartsSentence sentence;
    int fewest = 1;
  };
  constexpr Counted counted[] = {{{Site::comms, 0}, PartsSentence::txt_mis_com1},
                                 {{Site::comms, 1}, PartsSentence::txt_mis_com2},
                                 {{Site::colonyB, 0}, PartsSentence::txt_mis_colb1},
                                 {{Site::colonyB, 1}, PartsSentence::txt_mis_colb2, 2}};
  // The first mission that fits speaks and the rest are skipped. For the second colonyB mission
  // the count must be at least 2, so a count of 1 adds nothing.
  for (const auto& [mission, sentence, fewest] : counted)
    if (game.state.underWay(mission) && game.state.missionItems[mission] >= fewest)
      return say(remainingParts(game, sentence));
  return *this;
}

Talk& Talk::ask(int ofBlock) {
  const Texts& texts = game.texts;
  // A reply row of length 1 sends each answer to column 0; otherwise triangle, in slot 1, reads
  // column 1. Answers missing from the table are skipped without closing up, so the others keep
  // their buttons.
  const bool oneReply = texts.rowLength(table_, replyRow(ofBlock)) == 1;
  for (const Choice choice : allChoices) {
    const int column = static_cast<int>(slotOf(choice));
    if (!texts.has(table_, {answerRow(ofBlock), column})) continue;
    answer(choice).text = texts.at(table_, Cell{answerRow(ofBlock), column});
    const Cell reply{replyRow(ofBlock), oneReply ? 0 : column};
    if (texts.has(table_, reply)) answer(choice).reply = texts.line(table_, reply);
  }
  return *this;
}

Talk& Talk::offer(std::initializer_list<TextName> answers) {
  std::size_t slot = 0;
  // Texts fill square, triangle and circle in that order; a fourth makes at() throw.
  for (const TextName text : answers) current().answers.at(slot++).text = game.texts[text];
  return *this;
}

Talk& Talk::menu(TextName table) {
  // The box treats the last two blocks as the menu, so nothing may be added after these.
  allowLoop = true;
  return from(table).block(1).block(2);
}

Talk& Talk::shake(std::initializer_list<std::size_t> pages) {
  for (const std::size_t index : pages)
    if (index < current().pages.size()) current().pages[index].shake = true;
  return *this;
}

Script pages(std::vector<int> columns, int ofBlock) {
  // The columns are captured by value, because the script outlives this call and runs once for
  // each reading of the talk.
  return [columns = std::move(columns), ofBlock](Talk& talk) { talk.pages(columns, ofBlock); };
}

Script page(int row, int column) {
  return [=](Talk& talk) { talk.page({row, column}); };
}

Script says(TextName text) {
  return [=](Talk& talk) { talk.say(text); };
}

TextName tableOf(const Game& game, Key key, std::string_view prefix) {
  return game.texts.find(std::string(prefix) += key.name());
}

}  // namespace vq
