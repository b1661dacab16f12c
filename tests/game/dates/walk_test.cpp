/*
 * Plays whole dates step by step, for the partners and days listed, and checks that they end in
 * the expected room and that their texts fit their boxes. A DateWalk counts in given_ how often
 * each answer was taken and picks the least used one, so repeated playings spread over the
 * branches. The transcript gathers what was on the screen in all playings. At the end it is
 * compared with the date tables, so the walks have to come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/dialogue/answer_box.h"
#include "game/text/language.h"
#include "support/fit.h"
#include "support/stage.h"
#include "tables.h"
#include "transcript.h"

namespace vq::test {
namespace {

using enum Partner;

constexpr int mostPlayings = 12;
constexpr int longestDate = 10 * 60 * rt::framesPerSecond;

struct Date {
  std::string name;
  std::string tables;  ///< How the names of its tables begin.
  Partner partner;
  int day;
  Room exit;
  std::vector<Key> finds = {};
  std::vector<Key> earlier = {};  ///< What it reads of other evenings, and counters: tried at 0 to 3.
};

void PrintTo(const Date& date, std::ostream* out) { *out << date.name; }

std::vector<Date> allDates() {
  std::vector<Date> dates = {
      {"radove1",
       "dat_win01",
       radove,
       1,
       "cutDateWinLast"_room,
       {"com_books1"_key, "com_books2"_key, "com_books3"_key, "com_pages1"_key, "com_pages2"_key,
        "com_pages3"_key}},
      {"radove2",
       "dat_win02",
       radove,
       6,
       "cutDateWinLast"_room,
       {"com2_pages4"_key},
       {"dat_win01_05a"_key, "dat_win01_05c"_key}},
      {"radove3",
       "dat_win03",
       radove,
       11,
       "cutDateWinLast"_room,
       {"com3_pages5"_key, "com3_pages6"_key},
       {"dat_win01_04"_key, "dat_win02_04c"_key}},
      {"vozi1", "dat_vozi01", vozi, 2, "dateVozi01_exit"_room, {"cav_voziKnife"_key}},
      {"vozi2", "dat_vozi02", vozi, 7, "dateVozi01_exit"_room, {"cav2_renBody"_key, "clb2_medRec02"_key}},
      {"vozi3",
       "dat_vozi03",
       vozi,
       12,
       "dateVozi01_exit"_room,
       {"cav3_freyaDesk01"_key, "cav3_binhBody"_key},
       {"dat_vozi02_03"_key}},
      {"vovera1", "dat_vovera01", vovera, 3, "cutDateVoveraLast"_room, {}, {"qtySchematics"_key}},
      {"vovera2",
       "dat_vovera02",
       vovera,
       8,
       "dateVovera02_exit"_room,
       {"clb2_schematics"_key},
       {"qtySchematics"_key, "dat_vovera01_03"_key}},
      {"vovera3",
       "dat_vovera03",
       vovera,
       14,
       "dateVovera03_exit"_room,
       {"clb3_schem04"_key},
       {"dat_vovera01_05c"_key, "dat_vovera02_02c"_key}},
      {"rizodu1", "dat_rizodu01", rizodu, 4, "dateRizodu01_exit"_room, {"agr_dogPhoto"_key}},
      {"rizodu2",
       "dat_rizodu02",
       rizodu,
       9,
       "dateRizodu01_exit"_room,
       {"agr2_dataCard01"_key, "agr2_labCoat01"_key}},
      {"rizodu3",
       "dat_rizodu03",
       rizodu,
       13,
       "dateRizodu01_exit"_room,
       {"agr3_rizoduNotes"_key, "agr3_davaDodudozBody"_key},
       {"dat_rizodu02_02c"_key}},
      {"goodbye", "dat_goodbye", vovera, lastDay, "goodbye_end"_room},
  };
  const std::pair<std::string, Partner> partners[] = {
      {"radove", radove}, {"vozi", vozi}, {"vovera", vovera}, {"rizodu", rizodu}};
  for (const auto& [name, partner] : partners) {
    // The first mega date with radove keeps the shorter name of the earlier tables, dat_winMD01,
    // but the second is dat_radoveMD02.
    dates.push_back({name + "Mega1", "dat_" + (partner == radove ? "win" : name) + "MD01", partner, stormDay,
                     "megadate01_exit"_room});
    dates.push_back(
        {name + "Mega2", "dat_" + name + "MD02", partner, terraformingDay, "megadate02_end"_room});
    dates.push_back({name + "Mega3",
                     "dat_" + name + "MD03",
                     partner,
                     shipDay,
                     "megadate03_end"_room,
                     {},
                     {"megadate02_05"_key}});
  }
  return dates;
}

/// What lies behind the player as the date begins.
struct Past {
  bool thorough;  ///< Everything was found, and every mega date spent with this partner.
  int answers;    ///< The value of the date's `earlier` keys.
};

class DateWalk : public testing::TestWithParam<Date> {
 protected:
  /// From the simulator's door to the end of the date, always with the answer that has been given least.
  void play(Past past) {
    Stage stage;
    prepare(stage, past);
    // Set before the first room is entered, so that a text or picture reported missing on the way
    // fails the test.
    stage.host.log.sink = [](std::string_view line) {
      if (line.find("Missing") != line.npos || line.find("no picture") != line.npos) ADD_FAILURE() << line;
    };
    transcript.begin(fmt::format("{}; earlier answers {}",
                                 past.thorough ? "All found, always this partner" : "Nothing found",
                                 past.answers));

    stage.enter("cutDateStart"_room);
    Room last = "cutDateStart"_room;
    for (int frame = 0; frame < longestDate && stage.game().room() != "cutDateEnd"_room; ++frame) {
      // Taken before each step, so after the loop it holds the room from which cutDateEnd was
      // entered.
      last = stage.game().room();
      act(stage);
    }
    EXPECT_EQ(nameOf(last), nameOf(GetParam().exit));
    EXPECT_EQ(stage.game().room(), "cutDateEnd"_room);
  }

  bool answersLeft() const {
    return std::ranges::any_of(given_, [](const auto& entry) { return entry.second == 0; });
  }

  Transcript transcript;

 private:
  static void prepare(Stage& stage, Past past) {
    const Date& date = GetParam();
    State& state = stage.state();
    state.whichDay = date.day;
    state.dayTime = date.day == lastDay ? DayTime::waking : DayTime::night;
    state.playerName = longestName;
    // Integer division by stormDay makes a column out of the day: days 1 to stormDay give 0, the
    // next stormDay days give 1, and the remainder keeps it below missionColumns.
    state.missions[{static_cast<Site>(date.partner), (date.day - 1) / stormDay % missionColumns}] =
        MissionState::synced;
    state.whichMega1 = state.whichMega2 = past.thorough ? date.partner : none;
    state.whichMega3 = date.partner;
    constexpr int menuValueOf[] = {1, 2, 5, 4};
    for (const Key menu : {Key("cla_tr14"_key), Key("cut_day10_sync"_key), Key("cla_ship03"_key)})
      stage.progress().set(menu, menuValueOf[indexOf(date.partner)]);
    for (const Key key : date.finds) stage.progress().set(key, past.thorough);
    for (const Key key : date.earlier) stage.progress().set(key, past.answers);
    buildTexts(stage.game());
  }

  /// One frame of an impatient reader.
  void act(Stage& stage) {
    const objTextBox* box = stage.game().world.find<objTextBox>();
    if (stage.state().answerBox == AnswerBox::open) {
      // While answers are offered the question's text box must still be there. Its page is
      // recorded here, ahead of the answer to it.
      read(stage, box->page());
      return answer(stage, box->page().text, *stage.game().world.find<objAnswers>());
    }
    if (!box || !box->listening()) return stage.run();
    // Copied before the press, which may turn the page or close the box. A press on an unfinished
    // page turns nothing, so that page is not recorded yet.
    const Line page = box->page();
    const bool turns = box->pageComplete();
    stage.press(xKey);
    // If the press opened the answers, the branch above records this page in the next step, and
    // reading it here too would enter it twice.
    if (turns && stage.state().answerBox != AnswerBox::open) read(stage, page);
  }

  void read(Stage& stage, const Line& page) {
    const Room room = stage.game().room();
    EXPECT_FALSE(page.text.empty()) << nameOf(room);
    EXPECT_TRUE(fitsPage(stage.game(), page.text)) << page.text;
    transcript.page(room, page);
  }

  void answer(Stage& stage, const std::string& question, const objAnswers& box) {
    // Must stand in the order of slotOf, by which the transcript looks them up.
    const Answers answers{box[Choice::square], box[Choice::triangle], box[Choice::circle]};
    // The reply is part of the key, so the same words with another reply count as another answer.
    // Looking up an answer creates its count at 0, which is how answersLeft() learns of the ones
    // not taken.
    const auto timesGiven = [&](Choice choice) -> int& {
      return given_[question + box[choice].text + box[choice].reply.text];
    };
    std::optional<Choice> least;
    for (const Choice choice : allChoices) {
      if (!box[choice].offered()) continue;
      EXPECT_TRUE(fitsAnswer(stage.game(), box[choice].text)) << box[choice].text;
      const int times = timesGiven(choice);
      // Strictly less, so the first of equals wins: with all three offered, counts of 1, 0 and 0
      // give the second answer.
      if (!least || times < timesGiven(*least)) least = choice;
    }
    ++timesGiven(*least);
    transcript.answer(stage.game().room(), answers, *least);
    stage.press(rt::keyOf(static_cast<char>('0' + indexOf(*least))));
  }

  std::map<std::string, int> given_;
};

TEST_P(DateWalk, EveryAnswerLeadsToTheExitAndEveryLineIsSaid) {
  const Date& date = GetParam();
  std::vector<Past> pasts{{true, 3}, {false, 0}};
  // With nothing found the counters stay at 0, and 3 was covered above with all found. These add
  // the rest, only for dates that read such keys.
  if (!date.earlier.empty()) pasts.insert(pasts.end(), {{true, 0}, {true, 1}, {true, 2}});
  for (const Past past : pasts) {
    // given_ lives on from one Past to the next, so a later one plays once and goes on only while
    // some answer seen so far is untaken. The count stops it after 12 playings.
    int playings = 0;
    do play(past);
    while (answersLeft() && ++playings < mostPlayings && !HasFailure());
  }
  transcript.save(date.name);
  EXPECT_FALSE(answersLeft());

  Stage stage;
  // The transcript holds lines with the name already filled in, so the expected texts need the
  // same name.
  stage.game().texts.embed("playerName", std::string(longestName));
  for (const Table& table : dateTables()) {
    if (!table.name.starts_with(date.tables + "_") || table.name.ends_with("_intro")) continue;
    // Fails both ways: for a line that was never seen and for one marked unsaid that was.
    for (const Cell cell : table.cells())
      EXPECT_EQ(transcript.has(stage.game().texts.at(TextName{table.name}, cell)),
                table.markOf(cell) != "unsaid")
          << table.name << ' ' << cell.row << ':' << cell.column;
  }
}

INSTANTIATE_TEST_SUITE_P(All, DateWalk, testing::ValuesIn(allDates()), testing::PrintToStringParamName());

}  // namespace
}  // namespace vq::test
