#pragma once

#include <string>

#include "game/dialogue/label_strip.h"
#include "game/dialogue/talker.h"
#include "game/player/input.h"
#include "game/player/tap_button.h"

namespace vq {

/// One text: a value, `"txt_com_dr0"_txt`, or a cell of a table, `{"obj_clb_drS3"_txt, {1, 0}}`.
struct TextRef {
  constexpr TextRef() = default;
  constexpr TextRef(TextName text, Cell at = {0, 0}) : name(text), cell(at) {}

  TextName name;
  Cell cell{0, 0};

  constexpr explicit operator bool() const { return static_cast<bool>(name); }
  void addTo(Talk& talk) const { talk.from(name).page(cell); }
};

/// Something that the player walks up to and uses: an exit, a switch, an item, a hotspot.
/// `world.all<Interactable>()` lists what a room offers, and `bounds()` is where to stand.
class Interactable : public Talker {
 public:
  using Talker::Talker;

  TextRef myLabel;  ///< Unset: the head of its table.

  virtual std::string name() const;
  /// From its claim of the label strip until the player has left it.
  bool onMe() const { return onMe_; }

  /// Gives something with neither a picture nor an area a small reach around its point.
  void create() override;
  /// Notices that the player has left.
  void step() override;
  void contact(rt::Instance&) final { touch(); }
  void destroy() override;

 protected:
  using Action = objItemLabel::Action;

  /// Runs in every frame in which the player is in reach.
  virtual void touch() = 0;
  /// The player has stepped away, and the label is released.
  virtual void left() {}

  bool touching() const { return game.player && game.player->overlaps(*this); }
  void claim(std::string label, Action action);
  void showTapButton(TapKind kind = TapKind::normal) { CreateTapUItarget(game, *this, kind); }
  /// The confirm press. Ask once a frame: a second call would take one tap for two.
  bool pushed() { return GetPush(game, taps_); }

 private:
  bool onMe_ = false;
  DoubleTap taps_;
};

}  // namespace vq
