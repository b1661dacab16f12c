#pragma once

#include <optional>

#include "game/ui/menu_canvas.h"

namespace vq {

/// Shows one menu at a time, and turns keys, pad and pointer into its focus and its actions. It takes
/// at most one action in a frame, so a press never reaches the menu that it opens.
class obj_ui_menuController : public Object {
 public:
  explicit obj_ui_menuController(Game& owner);

  void UI_ShowCanvasLayer(Menu menu);
  void hide() { canvas_.reset(); }
  bool showing(Menu menu) const { return canvas_ && canvas_->id() == menu; }
  /// Whether the options or a confirmation is up, from which the cancel key leads back.
  bool inSubMenu() const;
  /// Null while no menu is shown.
  const MenuCanvas* canvas() const { return canvas_ ? &*canvas_ : nullptr; }
  std::size_t selectedIndex() const { return selectedIndex_; }

  void UI_ResizeCanvasMainMenu();
  /// Rewrites every option row's value.
  void MenuUpdateArrowTextValues();

  void roomStart() override;
  void step() override;
  void drawOverlay(Draw& draw) override;

 private:
  /// One axis of the stick, which counts as a press once each time that it is pushed over.
  class StickAxis {
   public:
    /// -1, 0 or 1.
    int edge(double deflection);

   private:
    bool ready_ = true;
  };

  struct Presses {
    int horizontal = 0;
    int vertical = 0;
    bool confirm = false;
    bool cancel = false;
  };

  Presses readPresses();
  bool holdsHorizontal() const;
  /// Returns whether the pointer pressed a control.
  bool followPointer();
  void navigate(const Presses& presses);
  void focus(std::size_t index);
  const MenuControl& selected() const { return canvas_->controls()[selectedIndex_]; }

  void changeOption(Arrow arrow);
  void Activate(MenuAction action);
  void openSubMenu(Menu menu);
  void UI_GoToPreviousMenu();

  std::optional<MenuCanvas> canvas_;
  Menu currentMenuLayer_ = Menu::Canvas_MainMenu;  ///< Where a sub-menu leads back to.
  std::size_t selectedIndex_ = 0;
  int inputDelay_ = 0;
  bool optionHorizontalReady_ = true;
  bool pointerFocusActive_ = false;
  Vec lastMouse_;
  Timer doubleClickGuard_{this};  ///< The second half of a double click must not answer a question.
  StickAxis axisH_;
  StickAxis axisV_;
};

inline obj_ui_menuController& menus(Game& game) { return game.ensure<obj_ui_menuController>(); }
inline void UI_HideAllMenus(Game& game) { menus(game).hide(); }

}  // namespace vq
