/*
 * Turns a menu's identifier into something that can be drawn and pointed at. contentOf chooses the
 * captions and controls for the game's present state, the layOut functions build a tree of named
 * panels from them, and rt::Canvas gives the panels their boxes. Hit testing and drawing find
 * those boxes again by panel name, so a name must be the same in all three places. The controls
 * are chosen once, in the constructor; a change in the game's state shows only when the menu is
 * built anew, except for option values, which showValue replaces.
 */
#include "game/ui/menu_canvas.h"

#include <utility>

#include "game/ui/display.h"

namespace vq {
namespace {

using rt::Align;
using rt::Flow;
using rt::Panel;
using rt::Place;

// What the menus hold

struct MenuContent {
  TextName heading;
  TextName question;  ///< A menu that asks one has its answers side by side.
  std::vector<MenuControl> controls;
};

/// "No" comes first, so that a second hasty press does no harm.
MenuContent confirmation(TextName heading, TextName question, TextName yes, MenuAction action) {
  return {heading,
          question,
          {{"Button_No", "txt_ui_delNo"_txt, MenuAction::GoToPreviousMenu}, {"Button_Yes", yes, action}}};
}

MenuContent contentOf(const Game& game, Menu menu) {
  using enum MenuAction;
  // Enumerators are compared by order, so waiting and every later one count as a saved game. The
  // flag swaps the main menu's controls: Continue and Start over with a save, Start without.
  const bool saved = game.state.gameLoaded >= GameLoaded::waiting;
  const bool onTitle = game.room() == "titleNew"_room;
  const bool handheld = CheckIfSteamDeck(game);
  // False on the handheld even in a desktop build, which drops the two window rows from the
  // options.
  const bool hasWindow = game.build.desktop() && !handheld;
  const MenuControl options{"Button_Options", "txt_ui_pauseOptions"_txt, ShowOptions};
  const MenuControl quit{"Button_QuitToDesktop", "txt_ui_pauseQuitPC"_txt, QuitToDesktop,
                         game.build.desktop()};

  switch (menu) {
    case Menu::Canvas_MainMenu:
      return {.controls = {{"Button_StartGame", "txt_ui_playGame"_txt, StartNewGame, !saved},
                           {"Button_Continue", "txt_ui_continue"_txt, ContinueGame, saved},
                           {"Button_StartOver", "txt_ui_startOver"_txt, StartOver, saved},
                           options,
                           quit}};
    case Menu::Canvas_PauseMain:
      return {.heading = "txt_ui_pauseTitle"_txt,
              .controls = {{"Button_Resume", "txt_ui_pauseResume"_txt, ResumeGame},
                           options,
                           {"Button_ReturnToTitle", "txt_ui_pauseRestart"_txt, ReturnToTitle, !onTitle},
                           quit}};
    case Menu::Canvas_OptionsMain:
      return {
          .heading = "txt_ui_optionsTitle"_txt,
          .controls = {{"Row_Music", "txt_ui_optionsMusic"_txt, Option::musicVolume},
                       {"Row_SFX", "txt_ui_optionsSFX"_txt, Option::soundVolume},
                       {"Row_DisplayMode", "txt_ui_optionsWindow"_txt, Option::displayMode, hasWindow},
                       {"Row_WindowPreset", "txt_ui_optionsWinSize"_txt, Option::windowPreset, hasWindow},
                       {"Row_ForceInput", "txt_ui_optionsInput00"_txt, Option::forceInput,
                        !game.state.hideForceInputOption && !handheld},
                       {"Row_Vibration", "txt_ui_optionsVibe"_txt, Option::vibration, !game.build.touch()},
                       {"Button_Done", "txt_ui_pauseDone"_txt, OptionsDone}}};
    case Menu::Canvas_StartOverConfirm:
      return confirmation("txt_ui_startOverTitle"_txt, "txt_ui_saveWarning"_txt, "txt_ui_delYes"_txt,
                          StartOverYes);
    case Menu::Canvas_ReturnToTitleConfirm:
      return confirmation("txt_ui_quitTitle"_txt, "txt_ui_pauseConfirm"_txt, "txt_ui_pauseYes"_txt,
                          ReturnToTitleYes);
    // Leaves the switch for the quit menu built below it, which also gives the function a result
    // on every path.
    case Menu::Canvas_QuitToDesktopConfirm: break;
  }
  const TextName question = onTitle ? "txt_ui_quitFromTitle"_txt : "txt_ui_pauseConfirm"_txt;
  return confirmation("txt_ui_quitTitle"_txt, question, "txt_ui_pauseYes"_txt, QuitToDesktopYes);
}

// How they are laid out

constexpr Vec artScale{3, 3};
constexpr Vec buttonSize = Vec{156, 24} * artScale.x;
constexpr Vec arrowSize = Vec{22, 22} * artScale.x;
constexpr Vec rowCaptionSize{480, arrowSize.y};
constexpr Vec rowValueSize{330, arrowSize.y};
constexpr Vec questionSize{960, 156};
constexpr Vec mainMenuCorner{120, 546};
constexpr double spacing = 18;
constexpr double buttonSlack = 5;  ///< A press this far outside a button still counts.

constexpr Colour ink{11, 10, 24};
constexpr Colour cardFace{20, 20, 40};
constexpr Colour focusBand{42, 47, 77};
constexpr Colour cardEdge{79, 96, 128};
constexpr Colour softText{189, 207, 212};
constexpr Colour lamplight{249, 196, 99};

constexpr rt::TextStyle centred{.horizontal = Align::centre, .vertical = Align::centre};

// "Row_Music" gives "Row_Music_Left" or "Row_Music_Right". Layout, hit testing and drawing all get
// the name here, so they cannot drift apart.
std::string arrowPanel(const MenuControl& row, Arrow arrow) {
  return row.panel + (arrow == Arrow::left ? "_Left" : "_Right");
}

std::string valuePanel(const MenuControl& row) { return row.panel + "_Value"; }

bool isRow(const MenuControl& control) { return std::holds_alternative<Option>(control.OnClick); }

Panel layOut(const Game& game, const MenuControl& control) {
  Panel panel{.name = control.panel,
              .flow = Flow::row,
              .display = control.display,
              .text = game.texts[control.caption]};
  if (!isRow(control)) {
    panel.size = buttonSize;
    return panel;
  }
  // No size is set for a row; its parts take up 480 + 66 + 330 + 66 = 942 in width before the
  // padding. The first part has no name or text: it only reserves room for the caption, which
  // belongs to the row's own panel.
  panel.padding = {24, 6};
  panel.children = {{.size = rowCaptionSize},
                    {.name = arrowPanel(control, Arrow::left), .size = arrowSize},
                    {.name = valuePanel(control),
                     .size = rowValueSize,
                     .text = GetOptionValue(game, std::get<Option>(control.OnClick))},
                    {.name = arrowPanel(control, Arrow::right), .size = arrowSize}};
  return panel;
}

/// The main menu stands under the logo; every other one is a card in the middle of the screen.
Panel layOut(const Game& game, const MenuContent& content, Flow flow) {
  const Vec screen{static_cast<double>(game.state.mainWW), static_cast<double>(game.state.mainHH)};
  Panel list{.flow = flow, .gap = flow == Flow::row ? 2 * spacing : spacing};
  for (const MenuControl& control : content.controls) list.children.push_back(layOut(game, control));

  Panel body;
  // Only the main menu comes without a heading, so a heading is what makes a card.
  if (content.heading) {
    body = {.name = "Card", .padding = {60, 54}, .gap = 2 * spacing};
    body.children.push_back(
        {.name = "Heading", .size = {buttonSize.x, 72}, .text = game.texts[content.heading]});
    if (content.question)
      body.children.push_back(
          {.name = "Question", .size = questionSize, .text = game.texts[content.question]});
  } else {
    // The name is what fitViewport looks for. The padding places the list 120 across and 546 down
    // from the corner of this panel.
    body = {.name = "ALIGN_TO_VIEWPORT", .size = screen, .padding = mainMenuCorner, .across = Place::start};
  }
  body.children.push_back(std::move(list));
  return {.size = screen, .along = Place::centre, .children = {std::move(body)}};
}

/// A rectangle with its corners stepped in, as the buttons have them.
void drawPlate(Draw& draw, Rect box, Colour colour) {
  const double step = artScale.x;
  draw.colour = colour;
  // Three bars make the stepped corners: a box of 468 by 72 gets bars of 468 by 60, 462 by 66 and
  // 456 by 72. They overlap, so a translucent alpha would show bands; MenuCanvas::draw sets alpha
  // to 1 beforehand.
  for (const double inset : {0.0, step, 2 * step}) {
    const double other = 2 * step - inset;
    draw.rect({box.x + inset, box.y + other, box.width - 2 * inset, box.height - 2 * other});
  }
}

}  // namespace

MenuCanvas::MenuCanvas(const Game& game, Menu which) : id_(which) {
  MenuContent content = contentOf(game, which);
  flow_ = content.question ? Flow::row : Flow::column;
  canvas_ = rt::Canvas(layOut(game, content, flow_));
  controls_ = std::move(content.controls);
  // The canvas must be laid out before this, since it decides what is displayed. Dropping the
  // hidden controls keeps the focus from landing on them and lets panel() dereference its result
  // unchecked for those that remain.
  std::erase_if(controls_, [this](const MenuControl& control) { return !canvas_.displayed(control.panel); });
}

std::optional<MenuCanvas::Hit> MenuCanvas::hit(Vec point) const {
  for (std::size_t index = 0; index < controls_.size(); ++index) {
    const MenuControl& control = controls_[index];
    // Controls stand at least 18 apart and the slack adds 5 to each side, so the enlarged areas do
    // not meet and the first match is the only one.
    if (!area(index).grown(buttonSlack).contains(point)) continue;
    if (isRow(control))
      for (const Arrow arrow : {Arrow::left, Arrow::right})
        if (panel(arrowPanel(control, arrow)).box.contains(point)) return Hit{index, arrow};
    // A row pointed at outside its arrows is still a hit, with no arrow, so that it can take the
    // focus.
    return Hit{index, {}};
  }
  return std::nullopt;
}

void MenuCanvas::showValue(const MenuControl& row, std::string value) {
  canvas_.setText(valuePanel(row), std::move(value));
}

// Meant for the main menu, whose body is the panel of this name; the controller checks that this
// menu is showing before it calls.
void MenuCanvas::fitViewport(Vec size) { canvas_.setSize("ALIGN_TO_VIEWPORT", size); }

void MenuCanvas::draw(Draw& draw, std::size_t focus) const {
  draw.alpha = 1;
  draw.blend = rt::Blend::normal;
  if (canvas_.displayed("Card")) drawCard(draw);
  // Set after the card, which can leave the title font in force.
  draw.font = "fontDialogue"_font;
  for (std::size_t index = 0; index < controls_.size(); ++index) {
    const MenuControl& control = controls_[index];
    isRow(control) ? drawRow(draw, control, index == focus) : drawButton(draw, control, index == focus);
  }
}

void MenuCanvas::drawCard(Draw& draw) const {
  const Rect card = panel("Card").box;
  const Vec crest{card.centre().x, card.y};
  // Each plate covers the middle of the one before: the card grown by 9, then by 3, then as it is.
  // That leaves a dark rim of 6 units around an edge of 3.
  drawPlate(draw, card.grown(3 * artScale.x), ink);
  drawPlate(draw, card.grown(artScale.x), cardEdge);
  drawPlate(draw, card, cardFace);
  // Still in the card's face colour, this strip of 96 by 3 covers the top edge where the crest
  // sits.
  draw.rect(Rect::between(crest - Vec{48, artScale.y}, crest + Vec{48, 0}));
  draw.sprite("spr_ui_menuCrest"_spr, crest, {.scale = artScale});

  const Panel& heading = panel("Heading");
  draw.font = "fontTitle"_font;
  draw.colour = cMain1;
  draw.text(heading.text, heading.box.centre(), centred);

  if (const Panel* question = canvas_.displayed("Question")) {
    rt::TextStyle style = centred;
    style.lineHeight = 48;
    style.wrapWidth = static_cast<int>(question->box.width);
    draw.font = "fontDialogue"_font;
    draw.colour = softText;
    draw.text(question->text, question->box.centre(), style);
  }
}

void MenuCanvas::drawButton(Draw& draw, const MenuControl& button, bool focused) const {
  const Panel& slot = panel(button.panel);
  draw.sprite(focused ? "spr_ui_menuButton_on"_spr : "spr_ui_menuButton_off"_spr, slot.box.corner(),
              {.scale = artScale});
  draw.colour = focused ? rt::black : rt::white;
  draw.text(slot.text, slot.box.centre(), centred);
}

void MenuCanvas::drawRow(Draw& draw, const MenuControl& row, bool focused) const {
  const Panel& slot = panel(row.panel);
  if (focused) drawPlate(draw, slot.box, focusBand);
  // Both arrows light up with the row; the one under the pointer is not singled out.
  draw.sprite(focused ? "spr_ui_optionsButton_on"_spr : "spr_ui_optionsButton_off"_spr,
              panel(arrowPanel(row, Arrow::left)).box.centre(), {.scale = artScale});
  draw.sprite(focused ? "spr_ui_optionsButtonRight_on"_spr : "spr_ui_optionsButtonRight_off"_spr,
              panel(arrowPanel(row, Arrow::right)).box.centre(), {.scale = artScale});

  draw.colour = focused ? cMain1 : softText;
  // The padding is added by hand because the text starts from the row's outer box.
  draw.text(slot.text, {slot.box.x + slot.padding.x, slot.box.centre().y}, {.vertical = Align::centre});
  const Panel& value = panel(valuePanel(row));
  draw.colour = focused ? lamplight : cMain1;
  draw.text(value.text, value.box.centre(), centred);
}

void dimForMenu(Draw& draw, double strength) {
  constexpr double fullDim = 0.7;
  draw.blend = rt::Blend::normal;
  draw.colour = ink;
  // A strength of 0.5 gives an alpha of 0.35. Only alpha is put back to 1 afterwards; blend and
  // colour stay as set here.
  draw.alpha = fullDim * strength;
  draw.rect(draw.visibleArea());
  draw.alpha = 1;
}

}  // namespace vq
