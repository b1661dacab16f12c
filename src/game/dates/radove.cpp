/*
 * Builds Radove's three dates as data, each a list of steps that name their room, their shot and
 * the rooms that may follow. Steps are joined by room and not by their place in the list, so a
 * topic can lead back to the step that offered it. The functions given to `reads` run when a talk
 * is composed, and fit it to the player's progress and to answers from earlier evenings. Each date
 * ends by going to `cutDateWinLast`.
 */
#include "game/dates/evenings.h"

namespace vq::dates {
namespace {

using enum Shot;
using enum Choice;

/// She can tell whether the player has seen all of her books.
void books(Talk& talk) {
  // Only the first number varies: with two of the three book keys done it is still 1, and 0 needs
  // all three.
  replyWith(
      talk.all(),
      {talk.game.progress.allDone({"com_books1"_key, "com_books2"_key, "com_books3"_key}) ? 0 : 1, 2, 3});
}

/// The colony embarrasses her only as the first topic.
void openingTopics(Talk& talk) {
  talk.all();
  // Once this key has been touched, triangle's reply turns to the normal mood; the other replies
  // keep theirs.
  if (talk.touched("dat_win01_01"_key)) talk.answer(triangle).reply.emotion = Emotion::normal;
}

/// The table has a spare version of her last question.
void request(Talk& talk) { talk.block(1).pages({0, 1}, 2).ask(2); }

// Two hubs in a row, `dateWin01_01` and `dateWin01_04`. A topic may take a detour before it
// returns, as 02b does through 03a. The answer given in 05a matters again on the second date,
// where `scarf` looks it up.
std::vector<Step> firstDate() {
  return {
      Step("dateWin01_00"_room, establishing).then("dateWin01_01"_room, "dateTrans_sit"_room),

      Step("dateWin01_01"_room, longShot)
          .reads(openingTopics)
          .topics("dateWin01_02a"_room, "dateWin01_02b"_room, "dateWin01_02c"_room)
          .then("dateWin01_04"_room),
      Step("dateWin01_02a"_room, closeUp).then("dateWin01_01"_room, "dateTrans_shuffle"_room),
      Step("dateWin01_02b"_room, closeUp).then("dateWin01_03a"_room),
      Step("dateWin01_03a"_room, medium).then("dateWin01_01"_room),
      Step("dateWin01_02c"_room, closeUp).reads(books).then("dateWin01_03b"_room),
      Step("dateWin01_03b"_room, medium).then("dateWin01_01"_room, "dateTrans_shuffle"_room),

      Step("dateWin01_04"_room, closeUp)
          .topics("dateWin01_05a"_room, "dateWin01_05b"_room, "dateWin01_05c"_room)
          .bringsUp(known({"com_pages1"_key, "com_pages2"_key, "com_pages3"_key}))
          .then("dateWin01_06"_room),
      Step("dateWin01_05a"_room, medium).tracked().then("dateWin01_04"_room),
      Step("dateWin01_05b"_room, medium).then("dateWin01_04"_room),
      Step("dateWin01_05c"_room, medium).then("dateWin01_04"_room),

      Step("dateWin01_06"_room, closeUp).reads(request).then("cutDateWinLast"_room),
  };
}

/// Another chapter is no surprise to her if the first ones have come up. After another topic
/// she has had time to steel herself.
void fourthChapter(Talk& talk) {
  // The third number is 2 if the chapters came up on the first date, and 3 if not. The mood below
  // hangs on a different key, so either case can occur with or without it.
  replyWith(talk.all(), {0, 1, talk.touched("dat_win01_05c"_key) ? 2 : 3});
  if (talk.touched("dat_win02_03"_key)) talk.answer(circle).reply.emotion = Emotion::determined;
}

/// She remembers what the player said about the scarf.
void scarf(Talk& talk) {
  // Square on the first date gives pages 0 and 2, and triangle gives 1 and 2. With neither, as
  // when that topic was never opened, only page 2 is left.
  if (chose("dat_win01_05a"_key, square)(talk.game)) talk.pages({0});
  if (chose("dat_win01_05a"_key, triangle)(talk.game)) talk.pages({1});
  talk.pages({2}).ask().block(2);
}

// The opening choice forks: 02a, 02b and 02c all go on to 03, and none returns to 01. The topics
// of 03 do come back to it.
std::vector<Step> secondDate() {
  return {
      Step("dateWin02_00"_room, establishing).then("dateWin02_01"_room, "dateTrans_sit"_room),

      Step("dateWin02_01"_room, medium)
          .idle()
          .forks("dateWin02_02a"_room, "dateWin02_02b"_room, "dateWin02_02c"_room),
      Step("dateWin02_02a"_room, closeUp).then("dateWin02_03"_room),
      Step("dateWin02_02b"_room, closeUp).then("dateWin02_03"_room),
      Step("dateWin02_02c"_room, closeUp).then("dateWin02_03"_room),

      Step("dateWin02_03"_room, medium)
          .idle()
          .reads(fourthChapter)
          .topics("dateWin02_04a"_room, "dateWin02_04b"_room, "dateWin02_04c"_room)
          .bringsUp(known({"com2_pages4"_key}))
          .then("dateWin02_05"_room),
      Step("dateWin02_04a"_room, closeUp).then("dateWin02_03"_room),
      Step("dateWin02_04b"_room, closeUp).reads(scarf).then("dateWin02_03"_room),
      Step("dateWin02_04c"_room, closeUp).then("dateWin02_03"_room),

      Step("dateWin02_05"_room, medium).idle().then("dateWin02_06"_room),
      Step("dateWin02_06"_room, closeUp)
          .idle()
          .either(known({"dat_win02_04c"_key}), 3, 2)
          .then("cutDateWinLast"_room),
  };
}

/// The book catches her off guard only if it is the first topic tonight, and has never been one.
void lastChapters(Talk& talk) {
  // One touched key is enough, whether from tonight or from either earlier date. If only
  // `dat_win01_05c` is touched, the numbers are 0, 1, 2; with none of them they are 0, 1, 3.
  const bool atEase = talk.touched("dat_win03_03"_key) || talk.touched("dat_win02_04c"_key) ||
                      talk.touched("dat_win01_05c"_key);
  replyWith(talk.all(), {0, 1, atEase ? 2 : 3});
}

// The answer given at `dateWin01_04` on the first date decides between two versions of step 01.
// Topic 04b forks once more, and its three branches lead back to the hub at 03, as 04a and 04c do
// directly.
std::vector<Step> thirdDate() {
  return {
      Step("dateWin03_00"_room, establishing).only({0, 1}).then("dateWin03_01"_room, "dateTrans_sit"_room),
      Step("dateWin03_01"_room, medium)
          .idle()
          .either(chose("dat_win01_04"_key, circle), 2, 3)
          .then("dateWin03_02"_room),
      Step("dateWin03_02"_room, closeUp).then("dateWin03_03"_room),

      Step("dateWin03_03"_room, medium)
          .idle()
          .reads(lastChapters)
          .topics("dateWin03_04a"_room, "dateWin03_04b"_room, "dateWin03_04c"_room)
          .bringsUp(known({"com3_pages5"_key, "com3_pages6"_key}))
          .then("dateWin03_05"_room),
      Step("dateWin03_04a"_room, closeUp).then("dateWin03_03"_room),
      Step("dateWin03_04b"_room, closeUp)
          .forks("dateWin03_06a"_room, "dateWin03_06b"_room, "dateWin03_06c"_room),
      Step("dateWin03_06a"_room, medium).idle().then("dateWin03_03"_room),
      Step("dateWin03_06b"_room, medium).idle().then("dateWin03_03"_room),
      Step("dateWin03_06c"_room, medium).idle().then("dateWin03_03"_room),
      Step("dateWin03_04c"_room, closeUp).then("dateWin03_03"_room),

      Step("dateWin03_05"_room, medium).then("cutDateWinLast"_room),
  };
}

}  // namespace

// The evenings stand in the order of the dates. All three point to the same `flat`, which must
// outlive them, while their steps are built anew at each call.
std::vector<Evening> radovesEvenings() {
  return {{&flat, firstDate()}, {&flat, secondDate()}, {&flat, thirdDate()}};
}

}  // namespace vq::dates
