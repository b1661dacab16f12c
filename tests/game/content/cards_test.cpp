/*
 * Plays the credits and the goodbye once for each pairing of language and ending, and checks what
 * lies in the overlay's list of draw commands. The extents of texts and sprites are worked out
 * from the catalogue and compared with the screen, and the words shown are gathered, so that the
 * tests can tell cards apart and find the player's name. A separate test holds the thanks in each
 * language against the names read from the README's table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/scenes/closing.h"
#include "game/text/language.h"
#include "runtime/text_layout.h"
#include "support/fit.h"
#include "support/folders.h"
#include "support/stage.h"

// The credits and the goodbye draw their own words, so they are checked here as they are drawn: every
// card and the greeting, in each language and in the colours of each ending.

namespace vq::test {
namespace {

struct Colouring {
  Ending ending;
  Colour field;
  Colour words;
};

constexpr Colouring colourings[] = {{Ending::vornal, rt::black, rt::white},
                                    {Ending::quibri, rt::white, rt::black}};

/// Where a text comes to stand, as the renderer lays it out.
Rect extentOf(const Game& game, const rt::TextCommand& text) {
  const rt::FontInfo& font = game.host.catalog[text.font];
  // Lines are broken at the unscaled wrap width, and the scale is applied to the result. Three
  // lines in a font 10 high, with no line height of their own and a scale of 2, come out 60 high.
  const std::vector<rt::TextLine> lines = rt::breakLines(font, text.text, text.style.wrapWidth);
  int widest = 0;
  for (const rt::TextLine& line : lines) widest = std::max(widest, line.width);
  const double scale = text.style.scale;
  const double width = widest * scale;
  const double height =
      std::ssize(lines) * (text.style.lineHeight > 0 ? text.style.lineHeight : font.height) * scale;
  // How far the position lies from the left or top edge. A centred text 200 wide at x 160 starts
  // at 160 - 100 = 60; one aligned to its end would start at -40, off the screen.
  const auto shift = [](rt::Align align, double size) {
    return align == rt::Align::centre ? size / 2 : align == rt::Align::end ? size : 0;
  };
  return {text.position.x - shift(text.style.horizontal, width),
          text.position.y - shift(text.style.vertical, height), width, height};
}

// A sprite's position is where its origin goes, so the scaled origin is taken off to find the
// corner: at x 100, with an origin of 10 and a scale of 2, the left edge is 80.
Rect extentOf(const Game& game, const rt::SpriteCommand& sprite) {
  const rt::SpriteInfo& picture = game.host.catalog[sprite.sprite];
  return {sprite.position.x - picture.origin.x * sprite.scale.x,
          sprite.position.y - picture.origin.y * sprite.scale.y, picture.size.width * sprite.scale.x,
          picture.size.height * sprite.scale.y};
}

// Shared edges count as inside, so a rectangle that fills the screen exactly passes both as the
// inner and as the outer one.
bool inside(Rect inner, Rect outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

class Cards : public testing::TestWithParam<std::tuple<Language, Colouring>>, protected Stage {
 protected:
  void SetUp() override {
    run(8_frames);
    state().playerName = longestName;
    // The language must be set before buildTexts, which makes the texts for it.
    state().language = std::get<Language>(GetParam());
    state().whichEnd = colouring().ending;
    buildTexts(game());
  }

  static const Colouring& colouring() { return std::get<Colouring>(GetParam()); }

  /// Everything that the overlay shows stands on the screen, the words in the ending's colour on its
  /// field. Returns the words shown.
  std::string checkShown() {
    const Colouring& colouring = this->colouring();
    const Rect screen{0, 0, 1.0 * state().mainWW, 1.0 * state().mainHH};
    std::string words;
    bool fieldSeen = false;
    for (const rt::DrawCommand& command : host.picture.overlay) {
      // A text with an alpha of 0 is passed over: it is neither measured nor added to the words
      // returned.
      if (const auto* text = std::get_if<rt::TextCommand>(&command);
          text && rt::greater(text->paint.alpha, 0)) {
        words += text->text + "\n";
        EXPECT_TRUE(inside(extentOf(game(), *text), screen)) << "off the screen: " << text->text;
        // Only words in the credits' font are held to the ending's colour; those in other fonts
        // need only fit the screen.
        if (text->font == state().diag_credits_font) {
          EXPECT_EQ(text->paint.colour, colouring.words) << text->text;
        }
      } else if (const auto* sprite = std::get_if<rt::SpriteCommand>(&command);
                 sprite && rt::greater(sprite->paint.alpha, 0)) {
        EXPECT_TRUE(inside(extentOf(game(), *sprite), screen)) << "off the screen: " << sprite->sprite.name();
      } else if (const auto* rect = std::get_if<rt::RectCommand>(&command)) {
        // Here the screen is the inner rectangle: the field has to cover all of it, and one such
        // rectangle in the right colour is enough.
        fieldSeen |= inside(screen, rect->area) && rect->paint.colour == colouring.field;
      }
    }
    EXPECT_TRUE(fieldSeen) << "no field of the ending's colour";
    return words;
  }
};

TEST_P(Cards, EveryCardAndTheGoodbyeFitTheScreenInTheEndingsColours) {
  enter("titleEndCredits"_room);
  const auto* shown = game().world.find<objTitleEndCredits>();
  ASSERT_TRUE(shown);
  const auto& credits = *shown;
  std::set<std::string> cards;
  // The cards have to come in order from 0 to 9, each within 300 ticks of the check of the one
  // before.
  for (int card = 0; card < 10; ++card) {
    // Half way through its hold, when it stands at its full strength.
    ASSERT_GT(runUntil([&] { return credits.card() == card; }, Frames(300_ticks)), -1) << card;
    run(Frames(75_ticks));
    cards.insert(checkShown());
  }
  // The set keeps equal words once, so two cards that read alike would leave 9.
  EXPECT_EQ(cards.size(), 10u) << "a card shows the same as another";

  ASSERT_GT(runUntilIn("titleTheEnd"_room, Frames(300_ticks)), -1);
  ASSERT_GT(runUntil([&] { return game().world.find<objTitleTheEnd>()->offering(); }, Frames(60_ticks)), -1);
  run(Frames(30_ticks));
  EXPECT_NE(checkShown().find(std::string(longestName)), std::string::npos) << "no greeting by name";
}

std::string nameOf(const testing::TestParamInfo<std::tuple<Language, Colouring>>& info) {
  // Indexed by the number of the language, so the order must follow the values of Language. Number
  // 1 with the vornal ending gives "SpanishAlone".
  constexpr std::string_view languages[] = {"English", "Spanish", "French", "Japanese"};
  const auto& [language, colouring] = info.param;
  return fmt::format("{}{}", languages[indexOf(static_cast<int>(language))],
                     colouring.ending == Ending::vornal ? "Alone" : "Together");
}

INSTANTIATE_TEST_SUITE_P(Content, Cards,
                         testing::Combine(testing::Values(Language::english, Language::spanish,
                                                          Language::french, Language::japanese),
                                          testing::ValuesIn(colourings)),
                         nameOf);

/// The names in the second column of the README's table of what the game is made with. Braces, which
/// would read as a placeholder on a card, are dropped.
std::vector<std::string> madeWith() {
  // If the file cannot be opened, no line is read and the list comes back empty, which the test
  // below takes for a mismatch.
  std::ifstream readme(support::sourceFolder() / "README.md");
  std::vector<std::string> names;
  bool inTable = false;
  for (std::string line; std::getline(readme, line);) {
    // Every second-level heading sets this anew, so the next one after the licences ends the
    // table.
    if (line.starts_with("## ")) inTable = line == "## Third-party licences";
    if (!inTable || !line.starts_with("| ") || line.starts_with("| Used for") || line.starts_with("|--"))
      continue;
    // The search from 1 skips the bar that opens the row. "| Fonts | A, {B} | X |" is cut to " A,
    // {B} " and gives the names "A" and "B".
    std::string what = line.substr(line.find('|', 1) + 1);
    what = what.substr(0, what.find('|'));
    std::erase_if(what, [](char c) { return c == '{' || c == '}'; });
    std::istringstream list(what);
    for (std::string name; std::getline(list, name, ',');) {
      const std::size_t first = name.find_first_not_of(' ');
      names.push_back(name.substr(first, name.find_last_not_of(' ') + 1 - first));
    }
  }
  return names;
}

TEST(Thanks, NameAllThatTheReadmeSaysTheGameIsMadeWithAndNothingElse) {
  Stage stage;
  Game& game = stage.game();
  for (const Language language :
       {Language::english, Language::spanish, Language::french, Language::japanese}) {
    game.state.language = language;
    buildTexts(game);
    std::vector<std::string> lines;
    // '#' ends a row within these texts, so joining the two cards with one keeps the last row of
    // the first apart from the first row of the second.
    std::istringstream rows(game.texts["ui_txt_end_cr_thanks01"_txt] + "#" +
                            game.texts["ui_txt_end_cr_thanks02"_txt]);
    for (std::string row; std::getline(rows, row, '#');) lines.push_back(row);
    // The heading and a blank line come before the names, and the player after them.
    ASSERT_GT(lines.size(), 3u);
    // Order and number count as well as the names. Of six rows, the third to the fifth are
    // compared; with more than three rows there is at least one name, so an empty list from the
    // README cannot match.
    EXPECT_EQ(std::vector(lines.begin() + 2, lines.end() - 1), madeWith()) << static_cast<int>(language);
  }
}

}  // namespace
}  // namespace vq::test
