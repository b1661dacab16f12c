/*
 * Holds the rules of one room of a date: which key records it, which table it reads, what is said
 * on a first or a later visit, and which room follows. The builder methods only store choices, and
 * a later call replaces what an earlier one stored in the same place; `only` and `either`, for
 * example, both take the place of the script. At play time `write` runs the script and then trims
 * and marks its answers, while `next` looks for a room for the answer before it falls back on
 * `then`.
 */
#include "game/dates/step.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/error.h"

namespace vq::dates {
namespace {

// `megadate` does not begin with `date`, so the mega dates escape the respelling in `keyOf`.
constexpr std::string_view ordinaryPrefix = "date";
constexpr std::string_view megaPrefix = "megadate";
constexpr std::string_view goodbyePrefix = "goodbye";

/// `dat_vozi01_02` for `dateVozi01_02`. The other evenings' keys are spelt like their rooms.
Key keyOf(Room room) {
  // `dateRizodu01_02a` loses its first five letters and becomes `dat_rizodu01_02a`. The letter
  // after `date` must be a capital for the sum to work. A name without a key, or with a trigger's,
  // throws as soon as the Step is built.
  std::string name(nameOf(room));
  if (name.starts_with(ordinaryPrefix)) {
    const char initial = name[ordinaryPrefix.size()];
    name.replace(0, ordinaryPrefix.size() + 1, fmt::format("dat_{:c}", initial - 'A' + 'a'));
  }
  if (const auto key = keyNamed(name); key && !key->isTrigger()) return *key;
  throw rt::FatalError(fmt::format("the date room {} has no key '{}'", nameOf(room), name));
}

}  // namespace

// An empty list gives true.
Condition known(std::vector<Key> keys) {
  return [keys = std::move(keys)](const Game& game) {
    return std::ranges::all_of(keys, [&](Key key) { return game.progress.touched(key); });
  };
}

Condition chose(Key step, Choice answer) {
  return [=](const Game& game) { return game.progress[step] == static_cast<int>(answer); };
}

// Columns go to the answers in the order of `allChoices`; more columns than choices make `at`
// throw.
void replyWith(Talk& talk, const std::vector<int>& columns) {
  for (std::size_t slot = 0; slot < columns.size(); ++slot)
    talk.answer(allChoices.at(slot)).reply = talk.game.texts.line(talk.table(), {replyRow(1), columns[slot]});
}

Step::Step(Room where, Shot framing, Key record)
    : room(where), shot(framing), globSet(record ? record : keyOf(where)), tableRoom_(where) {}

Step& Step::then(Room next, std::optional<Room> byWayOf) {
  whichRoom_ = [next](const Game&) { return next; };
  pause = byWayOf;
  return *this;
}

Step& Step::then(Condition when, Room next, Room otherwise) {
  whichRoom_ = [=, when = std::move(when)](const Game& game) { return when(game) ? next : otherwise; };
  return *this;
}

Step& Step::cutsTo(Room next) {
  dontFade = true;
  return then(next);
}

// Forking turns on tracking too, so that a revisit keeps the question; without it there would be
// no answer to choose the way by.
Step& Step::forks(Room first, Room second, std::optional<Room> third) {
  byAnswer_ = {first, second, third};
  return tracked();
}

Step& Step::topics(Room first, Room second, Room third) {
  hub_ = true;
  return forks(first, second, third);
}

Step& Step::tracked() {
  trackAns = true;
  return *this;
}

Step& Step::thirdAnswerIf(Condition when) {
  thirdAnswer_ = std::move(when);
  return *this;
}

// The chime needs no condition, as `write` clears the third answer when the find is missing.
Step& Step::bringsUp(Condition find) { return thirdAnswerIf(std::move(find)).chimes(Choice::circle); }

Step& Step::chimes(Choice answer, Condition when) {
  chiming_ = answer;
  chimesIf_ = std::move(when);
  return *this;
}

Step& Step::reads(Script script) {
  script_ = std::move(script);
  return *this;
}

Step& Step::only(std::vector<int> columns) {
  return reads([columns = std::move(columns)](Talk& talk) { talk.pages(columns).ask(); });
}

Step& Step::either(Condition when, int column, int otherwise) {
  return reads([=, when = std::move(when)](Talk& talk) {
    // The page left out is the version that does not fit. With columns 5 and 6 and a condition
    // that holds, 6 is skipped and the rest of the row is read in order.
    const int unsaid = when(talk.game) ? otherwise : column;
    for (int page = 0; page < talk.game.texts.rowLength(talk.table(), pageRow(1)); ++page)
      if (page != unsaid) talk.pages({page});
    talk.ask();
  });
}

Step& Step::borrows(Room other) {
  tableRoom_ = other;
  return *this;
}

Step& Step::idle() {
  animateMe = true;
  return *this;
}

TextName Step::table(const Game& game, Partner partner) const {
  const std::string_view name = nameOf(tableRoom_);
  if (!name.starts_with(megaPrefix))
    return tableOf(game, globSet, name.starts_with(goodbyePrefix) ? "dat_" : "");

  // Each partner has tables of their own for a mega date. Radove's go by two names.
  const std::string_view number = name.substr(megaPrefix.size());
  // The order must match `indexOf`. With Radove, `megadate01_05` reads `dat_winMD01_05`, but
  // `megadate02_05` reads `dat_radoveMD02_05`.
  const std::string_view words[] = {number.starts_with("01") ? "win" : "radove", "vozi", "vovera", "rizodu"};
  return game.texts.find(fmt::format("dat_{}MD{}", words[indexOf(partner)], number));
}

bool Step::offers(const Game& game, Choice answer) const {
  return answer != Choice::circle || !thirdAnswer_ || thirdAnswer_(game);
}

bool Step::heard(const Game& game, Choice topic) const {
  // `topics` fills all three rooms, so testing `hub_` first makes it valid to dereference them.
  return hub_ && game.progress.touched(keyOf(*byAnswer_[slotOf(topic)]));
}

void Step::write(Talk& talk, bool revisit) const {
  script_(talk);
  // A script may write nothing, and the steps below need a last page to work on.
  if (talk.blocks.empty() || talk.blocks.back().pages.empty()) return;

  if (revisit) {
    // The block is moved out first because the next line replaces the list that holds it.
    const Block last = std::move(talk.blocks.back());
    talk.blocks = {{.pages = {last.pages.back()}, .answers = trackAns ? last.answers : Answers{}}};
  } else if (hub_) {
    // The last page of a hub's table asks again. Of five pages, the first visit reads four and a
    // revisit just the fifth.
    talk.blocks.back().pages.pop_back();
  }
  // Marked before the loop, so that an answer that isn't offered loses its chime along with its
  // text.
  if (chiming_) talk.answer(*chiming_).item = !chimesIf_ || chimesIf_(talk.game);
  for (const Choice choice : allChoices) {
    if (offers(talk.game, choice))
      talk.answer(choice).heard = heard(talk.game, choice);
    else
      talk.answer(choice) = {};
  }
}

// A topic that isn't offered counts as done. Outside a hub nothing is heard and the first two
// answers are always offered, so the result is false.
bool Step::talkedOut(const Game& game) const {
  return std::ranges::all_of(allChoices,
                             [&](Choice topic) { return heard(game, topic) || !offers(game, topic); });
}

// A hub depends on this order: with an answer it leads to that topic, and without one to the room
// given by `then`.
Room Step::next(const Game& game, std::optional<Choice> answer) const {
  if (answer && byAnswer_[slotOf(*answer)]) return *byAnswer_[slotOf(*answer)];
  if (!whichRoom_) throw rt::FatalError(fmt::format("the date room {} leads nowhere", nameOf(room)));
  return whichRoom_(game);
}

}  // namespace vq::dates
