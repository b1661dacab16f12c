#pragma once

#include <string>

#include "game/dialogue/talker.h"
#include "game/terminal/key_cursor.h"

namespace vq {

/// Collects what is typed by tap, pad or keys, and on Enter checks the password or takes the name.
class objTermKeyEntry : public TerminalPiece {
 public:
  objTermKeyEntry(Game& owner, objTermKeyHilight& cursor);

  const std::string& playerInput() const { return playerInput_; }
  /// False from a submit until it has been refused.
  bool listening() const { return state.terminalUp() && !check_.running() && !accept_.running(); }

  void create() override;
  void drawOverlay(Draw& draw) override;

 private:
  friend class Inspector;

  void work() override;
  void readPointer();
  void readPad();
  void readKeys();
  void choose(const KeyCap& key);
  void press(rt::Key code);
  void scrKeyInput(rt::Key code);
  void check();
  void refuse();
  void accept();

  bool naming() const { return state.termType == TerminalKind::name; }
  std::size_t inputMax() const { return naming() ? 12 : 50; }

  Handle<objTermKeyHilight> cursor_;
  Handle<Talker> asker_;
  std::string playerInput_;
  Timer check_{this, [this] { check(); }};
  Timer accept_{this, [this] { accept(); }};
};

}  // namespace vq
