#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/core/game.h"
#include "game/ui/option_rows.h"
#include "runtime/canvas.h"

namespace vq {

enum class Menu {
  Canvas_MainMenu,
  Canvas_PauseMain,
  Canvas_OptionsMain,
  Canvas_StartOverConfirm,
  Canvas_ReturnToTitleConfirm,
  Canvas_QuitToDesktopConfirm,
};

enum class MenuAction {
  StartNewGame,
  ContinueGame,
  StartOver,
  StartOverYes,
  ShowOptions,
  OptionsDone,
  ReturnToTitle,
  ReturnToTitleYes,
  QuitToDesktop,
  QuitToDesktopYes,
  ResumeGame,
  GoToPreviousMenu,
};

/// A button or an option row.
struct MenuControl {
  std::string panel;
  TextName caption;
  std::variant<MenuAction, Option> OnClick;
  bool display = true;
};

/// A menu as it is shown: laid out in the present language, with the controls that apply just now.
class MenuCanvas {
 public:
  /// What a pointer is over.
  struct Hit {
    std::size_t control;
    std::optional<Arrow> arrow;
  };

  MenuCanvas(const Game& game, Menu which);

  Menu id() const { return id_; }
  /// The way in which the focus moves.
  rt::Flow navigationalStyle() const { return flow_; }
  /// In the order in which they take the focus.
  const std::vector<MenuControl>& controls() const { return controls_; }

  Rect area(std::size_t control) const { return panel(controls_[control].panel).box; }
  std::optional<Hit> hit(Vec point) const;
  void showValue(const MenuControl& row, std::string value);
  void fitViewport(Vec size);
  void draw(Draw& draw, std::size_t focus) const;

 private:
  const rt::Panel& panel(const std::string& name) const { return *canvas_.displayed(name); }
  void drawCard(Draw& draw) const;
  void drawButton(Draw& draw, const MenuControl& button, bool focused) const;
  void drawRow(Draw& draw, const MenuControl& row, bool focused) const;

  Menu id_;
  rt::Flow flow_;
  std::vector<MenuControl> controls_;
  rt::Canvas canvas_;
};

/// Darkens all that has been drawn, for a menu to stand on. `strength` runs from 0 to 1.
void dimForMenu(Draw& draw, double strength = 1);

}  // namespace vq
