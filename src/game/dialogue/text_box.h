#pragma once

#include <optional>
#include <vector>

#include "game/dialogue/talker.h"

namespace vq {

/// The dialogue box with its panel: it types its owner's talk page by page, asks its questions, and
/// ends the text by fading out. There is never more than one. Open it with `Talker::diag_textbox`.
class objTextBox : public Object {
 public:
  // The room that a page has.
  static constexpr int pageWidth = 1050;
  static constexpr int pageLines = 4;

  objTextBox(Game& owner, Talker& talker);

  Talker* curObj() const { return owner_.get(); }
  /// The page on show, whole, however much of it has been typed.
  const Line& page() const { return page_; }
  bool typing() const { return typed_letters < length_ && !turn_.running(); }
  bool pageComplete() const { return typed_skip == Typing::complete; }
  /// Whether the confirm press would be heard now.
  bool listening() const;

  /// Takes an answer to the question on show.
  void answer(Choice choice);
  /// Turns to a page that is not in the talk. Does nothing in the middle of a turn.
  void interject(Line line);

  void create() override;
  void step() override;
  void endStep() override;
  void drawOverlay(Draw& draw) override;
  void roomEnd() override;
  void destroy() override;

 private:
  friend class Inspector;

  enum class Typing { running, skipped, complete };

  const Block& block() const { return blocks_[blkCur]; }
  bool onLastPage() const { return pgCur + 1 >= block().pages.size(); }
  bool onLastBlock() const { return blkCur + 1 == blocks_.size(); }
  bool inMenu() const { return allowLoop_ && blkCur + 2 >= blocks_.size(); }
  bool onQuestion() const { return !replyTo_ && onLastPage() && block().asks(); }
  std::optional<int> valueOf(Choice choice) const;

  void readTalk();
  void stepOpen();
  void stepClosing();
  void confirm();
  void advance();
  void enterBlock(std::size_t index);
  void show(Line line, Frames pause);
  void turnTo(Line line);
  void presentPage();
  void finish();

  Handle<Talker> owner_;
  std::vector<Block> blocks_;
  bool allowLoop_ = false;
  std::size_t blkCur = 0;
  std::size_t pgCur = 0;
  std::optional<Choice> replyTo_;

  Line page_;
  int length_ = 0;
  int typed_letters = 0;
  Typing typed_skip = Typing::running;
  bool recorded_ = false;

  Timer latch_{this};
  Timer skip_{this, [this] { typed_skip = Typing::complete; }};
  Timer turn_{this};
  Timer present_{this, [this] { presentPage(); }};
  Timer glyphPressed_{this};
};

}  // namespace vq
