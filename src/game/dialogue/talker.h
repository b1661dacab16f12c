#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/dialogue/talk.h"

namespace vq {

/// The base of everything that can own the dialogue box. Given a key and nothing else, it reads the
/// key's table from top to bottom, records the key, and gives the table's reminder from then on.
class Talker : public Object {
 public:
  using Object::Object;

  Key globSet;                    ///< Where the outcome is recorded.
  TextName table;                 ///< Unset: `obj_` and the key's name.
  Script first;                   ///< Unset: the whole table.
  Script again;                   ///< Once the key is recorded. Unset: the table's reminder.
  std::vector<Reactions> emotes;  ///< For each block of a first reading.

  /// The key takes each answer as it is given, 1 to 3. In a talk that ends in a menu only the menu's
  /// answers count, and those of its second page are 4, 5 and 3.
  bool trackAns = false;
  bool dontSet = false;    ///< Nothing is recorded.
  bool stopPlayer = true;  ///< False lets the player walk on while reading.

  std::optional<Choice> whichAns;  ///< The last answer of this reading.

  /// Opens the dialogue box, or does so as soon as the text now on show has gone.
  void diag_textbox();
  /// From `diag_textbox` until the box has gone.
  bool talking() const { return waitForBox_.running() || box_; }
  /// What the box shows of this reading.
  Talk talk();

  /// What opens this lock, for the password keyboard.
  virtual std::string password() const { return {}; }
  /// The keyboard over this text has taken a password or a name, and a black fade has begun.
  virtual void entryAccepted() {}

 protected:
  friend class objTextBox;

  TextName ownTable() const { return table ? table : tableOf(game, globSet); }
  /// Writes the talk, in place of `first` and `again`.
  virtual void compose(Talk& talk);
  /// Asked once, as the box opens: an answer recorded on the way does not turn a talk into a re-reading.
  virtual bool readBefore() const { return progress.touched(globSet); }
  bool rereading() const { return rereading_; }

  /// A page or a reply has come up; its mood is for portraits.
  virtual void pageShown(const Line&) {}
  /// The reply follows, unless this calls `closeText`.
  virtual void answered(Choice) {}
  /// The text has ended and begins to fade. Records the key.
  virtual void textClosing();
  /// The box has gone and control is back; block it again here to keep it.
  virtual void textClosed() {}

  /// Shows an invisible zone, while the developer has the control zones on.
  void outlineZone(Draw& draw, Colour colour) const;

 private:
  /// `value` is what the answer is worth to a key that tracks it.
  void takeAnswer(Choice choice, std::optional<int> value);

  bool rereading_ = false;
  Handle<rt::Instance> box_;
  Timer waitForBox_{this, [this] { diag_textbox(); }};
};

/// Ends the text on show, if there is one, as its last page would.
void closeText(Game& game);
/// Takes the dialogue box away at once. Its owner hears no more of it.
void dropText(Game& game);

}  // namespace vq
