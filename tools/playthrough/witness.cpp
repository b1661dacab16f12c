/*
 * Compares each frame with what was on show in the one before, and writes down what is new.
 * Labels, pages and answers all go through record, which also feeds the clues. A complaint from
 * the log is only kept by overhear, and thrown at the next watch. The remembered room and day
 * start unset, so the first frame counts as a change of both.
 */
#include "playthrough/witness.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/dialogue/answer_box.h"
#include "game/player/floor.h"
#include "playthrough/survey.h"

namespace playthrough {
namespace {

using namespace vq;

/// The game plays on after each of these, and only says so in its log.
constexpr std::string_view complaints[] = {"Missing text", "Not saving",          "Saving failed",
                                           "Saving stops", "The save is damaged", "Control held into"};

}  // namespace

Witness::Witness(const std::filesystem::path& transcript) {
  // A stream that was never opened drops what is written to it, so the other methods need no check
  // for a transcript.
  if (transcript.empty()) return;
  transcript_.open(transcript);
  if (!transcript_) throw std::runtime_error(fmt::format("cannot write {}", transcript.string()));
}

void Witness::overhear(std::string_view line) {
  for (const std::string_view complaint : complaints)
    if (line.starts_with(complaint) && !complaint_) complaint_ = line;
}

void Witness::remark(std::string_view words) { transcript_ << "\n(" << words << ")\n"; }

void Witness::watch(Game& game) {
  if (std::exchange(room_, game.room()) != game.room()) {
    rooms_.insert(game.room());
    transcript_ << fmt::format("\n== {} ({})\n", nameOf(game.room()), clockOf(game.state));
    label_.clear();
  }
  // Done before this frame's text is read, or its clues would go with the old day's.
  if (std::exchange(day_, game.state.whichDay) != game.state.whichDay) clues_.forget();
  watchLabel(game.state);
  watchText(game);
  if (freeToWalk(game) && blockedAt(game, game.player->position)) complaint_ = "the player stands in a wall";
  // Thrown last, so that the transcript already holds what was on show.
  if (complaint_) throw std::runtime_error(*complaint_);
}

void Witness::watchLabel(const State& state) {
  if (!state.labelOn || state.labelMe == label_) return;
  label_ = state.labelMe;
  record("  @ ", label_);
}

void Witness::watchText(Game& game) {
  const auto* box = game.world.find<objTextBox>();
  const auto* answers = game.world.find<objAnswers>();
  // The answer is recorded ahead of the page, so that it stands under its question.
  const bool wasAsking = std::exchange(asking_, game.state.answerBox == AnswerBox::open);
  if (wasAsking && !asking_ && answers && box && box->curObj() && box->curObj()->whichAns)
    record("  > ", (*answers)[*box->curObj()->whichAns].text);

  if (!box) {
    page_.reset();
  } else if (box->page().text != page_) {
    page_ = box->page().text;
    record("    ", *page_);
  }
}

void Witness::record(std::string_view mark, std::string text) {
  if (text.empty()) throw std::runtime_error("a label or a page is blank");
  if (text.find('{') != text.npos)
    throw std::runtime_error(fmt::format("a placeholder is left in '{}'", text));
  // The clues get the text with each '#' still in place.
  clues_.read(text);
  std::ranges::replace(text, '#', ' ');
  transcript_ << mark << text << '\n';
}

}  // namespace playthrough
