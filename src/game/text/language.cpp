/*
 * Keeps the texts in step with the game's state: the language, the embedded names, dates and
 * passcodes, the fonts and the number words. A language change runs in order: the texts first,
 * then the fonts, then the noun for parts, which is looked up in the new texts. Sentences about
 * remaining parts are pieced together from fragments on demand.
 */
#include "game/text/language.h"

#include "game/core/game.h"

namespace vq {

void buildTexts(Game& game) {
  const State& state = game.state;
  Texts& texts = game.texts;
  texts.setLanguage(state.language);
  texts.embed("playerName", state.playerName);
  texts.embed("curDateFirst", state.curDateFirst);
  texts.embed("curDatePro1", state.curDatePro1);
  texts.embed("curDatePro2", state.curDatePro2);
  for (const auto& [name, code] : game.passcodes.named()) texts.embed(name, *code);
}

void scr_language(Game& game) {
  buildTexts(game);
  diag_init(game);
  game.state.areaCounter = game.texts["txt_misParts01"_txt];
}

void scr_eng_helpme(Game& game) {
  // The hints are English in every language, and so is their number word.
  const Texts english(game.content.texts, game.log);
  const auto embedCount = [&](std::string_view placeholder, Mission mission) {
    // A count without a word, such as 6, leaves the placeholder as it was.
    if (const TextName word = numberWord(game.state.missionItems[mission]))
      game.texts.embed(placeholder, english[word]);
  };
  embedCount("txt_mis_comHelp", {Site::comms, 0});
  embedCount("txt_mis_com2Help", {Site::comms, 1});
  embedCount("txt_mis_colb1Help", {Site::colonyB, 0});
}

void diag_init(Game& game) {
  // A fresh LayoutState supplies the default fonts, whatever was set before.
  const LayoutState start;
  game.state.diag_font = start.diag_font;
  game.state.diag_titles_font = start.diag_titles_font;
  game.state.diag_credits_font = start.diag_credits_font;
}

TextName numberWord(int count) {
  constexpr TextName words[] = {"txt_zero"_txt,  "txt_one"_txt,  "txt_two"_txt,
                                "txt_three"_txt, "txt_four"_txt, "txt_five"_txt};
  // A negative count becomes a huge unsigned index and, like 6, gives the unset name; 3 gives
  // txt_three.
  return indexOf(count) < std::size(words) ? words[count] : TextName{};
}

std::string remainingParts(const Game& game, PartsSentence sentence) {
  struct Frame {
    TextName opening;
    TextName link;
    TextName closing;
  };
  constexpr Frame frames[] = {{"txt_misNow01"_txt, "txt_misMore01"_txt, "txt_misEnd01"_txt},
                              {"txt_misNow02"_txt, "txt_misMore02"_txt, "txt_misEnd02"_txt},
                              {"txt_misNow01"_txt, "txt_misMore01"_txt, "txt_misEnd03"_txt},
                              {"txt_misNow03"_txt, "txt_misMore01"_txt, "txt_misEnd05"_txt}};
  // The enum's order picks the frame, so both lists must change together: txt_mis_colb1 is 2 and
  // takes the third, which ends in txt_misEnd03.
  const auto& [opening, link, closing] = frames[indexOf(sentence)];
  const Texts& texts = game.texts;
  return texts[opening] + game.state.countMe + texts[link] + game.state.areaCounter + texts[closing];
}

}  // namespace vq
