/*
 * Picks the chapter by how many other sets of pages have been touched, not by which set is
 * scanned. A first scan goes through readChapter and a later one gives the reminder, both finding
 * their table with chapterIn, while the label and answer tracking stay with the set.
 */
#include "game/world/comms/manuscript.h"

#include <algorithm>
#include <array>

#include "game/dialogue/scan_item.h"

namespace vq {
namespace {

using enum AiEmote;

constexpr Key sets[] = {"com_pages1"_key, "com_pages2"_key, "com_pages3"_key};

struct Chapter {
  TextName table;
  Reactions reactions = {};
};

constexpr std::array<Chapter, 3> chapters{{{"com_pages1"_txt, {excellent, dontUnderstand, hmmm}},
                                           {"com_pages2"_txt, {hmmm, areYouOk, ohNo}},
                                           {"com_pages3"_txt}}};

// The last chapter asks nothing. Tally closes it with one remark or the other.
constexpr int lastChapterPages = 11;
constexpr int closingRemark = 11;
constexpr int remarkOnWilliam = 13;

// The set itself is left out of the count, so it makes no difference whether it is already marked
// as touched, and the index stays within 0 to 2. With only com_pages3 touched, com_pages1 gives 1,
// the second chapter.
const Chapter& chapterIn(const Talk& talk, Key set) {
  return chapters[indexOf(
      std::ranges::count_if(sets, [&](Key other) { return other != set && talk.touched(other); }))];
}

void readChapter(Talk& talk, Key set) {
  const Chapter& chapter = chapterIn(talk, set);
  talk.from(chapter.table);
  // Compared by address, which works because chapterIn returns a reference into the array and not
  // a copy.
  if (&chapter != &chapters.back()) {
    talk.all();
    talk.answer(Choice::square).emote = chapter.reactions.square;
    talk.answer(Choice::triangle).emote = chapter.reactions.triangle;
    talk.answer(Choice::circle).emote = chapter.reactions.circle;
    return;
  }
  for (int column = 0; column < lastChapterPages; ++column) talk.pages({column});
  // Reached with com_pages1 only when both other sets were touched before it.
  talk.pages({set == "com_pages1"_key && talk.done("clb_williamBody"_key) ? remarkOnWilliam : closingRemark});
}

}  // namespace

void manuscript(RoomSetup& room, Where where, Key set, Sprite sprite) {
  scanItem(room, where,
           {.globSet = set,
            .sprite = sprite,
            .table = tableOf(room.game, set, ""),
            .first = [set](Talk& talk) { readChapter(talk, set); },
            .again = [set](Talk& talk) { talk.from(chapterIn(talk, set).table).reminder(); },
            .trackAns = set == "com_pages2"_key,
            .animated = true});
}

}  // namespace vq
