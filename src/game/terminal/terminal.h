#pragma once

#include "game/core/game.h"

namespace vq {

/// The full-screen frame behind the password keyboard, the name keyboard and the crew's message.
class objTerminal : public Object {
 public:
  objTerminal(Game& owner, TerminalKind kind);

  void create() override;
  void step() override;
  void drawOverlay(Draw& draw) override;
  void roomEnd() override;

 private:
  Rect frameArea() const;
  Rect leftPanel() const;
  Rect rightPanel() const;
  void drawKeyboardFrame(Draw& draw) const;
  void drawMessageFrame(Draw& draw) const;
  void drawBanner(Draw& draw, TextName banner) const;
  void drawInstructions(Draw& draw) const;

  TerminalKind kind_;
};

/// Opens the frame, unless one is up. A keyboard belongs to the text on show: see `Talker::password`.
void scrTerminal(Game& game, TerminalKind kind);

/// After `done` the player stays blocked until the next room.
enum class TerminalClose { cancel = 1, done };
/// Closes the frame, if there is one, and the text on show.
void scrTerminalClose(Game& game, TerminalClose mode);

}  // namespace vq
