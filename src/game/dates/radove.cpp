#include "game/dates/evenings.h"

namespace vq::dates {
namespace {

using enum Room;
using enum Shot;
using enum Choice;

/// She can tell whether the player has seen all of her books.
void books(Talk& talk) {
  replyWith(talk.all(), {talk.game.progress.allDone({com_books1, com_books2, com_books3}) ? 0 : 1, 2, 3});
}

/// The colony embarrasses her only as the first topic.
void openingTopics(Talk& talk) {
  talk.all();
  if (talk.touched(dat_win01_01)) talk.answer(triangle).reply.emotion = Emotion::normal;
}

/// The table has a spare version of her last question.
void request(Talk& talk) { talk.block(1).pages({0, 1}, 2).ask(2); }

std::vector<Step> firstDate() {
  return {
      Step(dateWin01_00, establishing).then(dateWin01_01, dateTrans_sit),

      Step(dateWin01_01, longShot)
          .reads(openingTopics)
          .topics(dateWin01_02a, dateWin01_02b, dateWin01_02c)
          .then(dateWin01_04),
      Step(dateWin01_02a, closeUp).then(dateWin01_01, dateTrans_shuffle),
      Step(dateWin01_02b, closeUp).then(dateWin01_03a),
      Step(dateWin01_03a, medium).then(dateWin01_01),
      Step(dateWin01_02c, closeUp).reads(books).then(dateWin01_03b),
      Step(dateWin01_03b, medium).then(dateWin01_01, dateTrans_shuffle),

      Step(dateWin01_04, closeUp)
          .topics(dateWin01_05a, dateWin01_05b, dateWin01_05c)
          .bringsUp(known({com_pages1, com_pages2, com_pages3}))
          .then(dateWin01_06),
      Step(dateWin01_05a, medium).tracked().then(dateWin01_04),
      Step(dateWin01_05b, medium).then(dateWin01_04),
      Step(dateWin01_05c, medium).then(dateWin01_04),

      Step(dateWin01_06, closeUp).reads(request).then(cutDateWinLast),
  };
}

/// Another chapter is no surprise to her if the first ones have come up. After another topic
/// she has had time to steel herself.
void fourthChapter(Talk& talk) {
  replyWith(talk.all(), {0, 1, talk.touched(dat_win01_05c) ? 2 : 3});
  if (talk.touched(dat_win02_03)) talk.answer(circle).reply.emotion = Emotion::determined;
}

/// She remembers what the player said about the scarf.
void scarf(Talk& talk) {
  if (chose(dat_win01_05a, square)(talk.game)) talk.pages({0});
  if (chose(dat_win01_05a, triangle)(talk.game)) talk.pages({1});
  talk.pages({2}).ask().block(2);
}

std::vector<Step> secondDate() {
  return {
      Step(dateWin02_00, establishing).then(dateWin02_01, dateTrans_sit),

      Step(dateWin02_01, medium).idle().forks(dateWin02_02a, dateWin02_02b, dateWin02_02c),
      Step(dateWin02_02a, closeUp).then(dateWin02_03),
      Step(dateWin02_02b, closeUp).then(dateWin02_03),
      Step(dateWin02_02c, closeUp).then(dateWin02_03),

      Step(dateWin02_03, medium)
          .idle()
          .reads(fourthChapter)
          .topics(dateWin02_04a, dateWin02_04b, dateWin02_04c)
          .bringsUp(known({com2_pages4}))
          .then(dateWin02_05),
      Step(dateWin02_04a, closeUp).then(dateWin02_03),
      Step(dateWin02_04b, closeUp).reads(scarf).then(dateWin02_03),
      Step(dateWin02_04c, closeUp).then(dateWin02_03),

      Step(dateWin02_05, medium).idle().then(dateWin02_06),
      Step(dateWin02_06, closeUp).idle().either(known({dat_win02_04c}), 3, 2).then(cutDateWinLast),
  };
}

/// The book catches her off guard only if it is the first topic tonight, and has never been one.
void lastChapters(Talk& talk) {
  const bool atEase =
      talk.touched(dat_win03_03) || talk.touched(dat_win02_04c) || talk.touched(dat_win01_05c);
  replyWith(talk.all(), {0, 1, atEase ? 2 : 3});
}

std::vector<Step> thirdDate() {
  return {
      Step(dateWin03_00, establishing).only({0, 1}).then(dateWin03_01, dateTrans_sit),
      Step(dateWin03_01, medium).idle().either(chose(dat_win01_04, circle), 2, 3).then(dateWin03_02),
      Step(dateWin03_02, closeUp).then(dateWin03_03),

      Step(dateWin03_03, medium)
          .idle()
          .reads(lastChapters)
          .topics(dateWin03_04a, dateWin03_04b, dateWin03_04c)
          .bringsUp(known({com3_pages5, com3_pages6}))
          .then(dateWin03_05),
      Step(dateWin03_04a, closeUp).then(dateWin03_03),
      Step(dateWin03_04b, closeUp).forks(dateWin03_06a, dateWin03_06b, dateWin03_06c),
      Step(dateWin03_06a, medium).idle().then(dateWin03_03),
      Step(dateWin03_06b, medium).idle().then(dateWin03_03),
      Step(dateWin03_06c, medium).idle().then(dateWin03_03),
      Step(dateWin03_04c, closeUp).then(dateWin03_03),

      Step(dateWin03_05, medium).then(cutDateWinLast),
  };
}

}  // namespace

std::vector<Evening> radovesEvenings() {
  return {{&flat, firstDate()}, {&flat, secondDate()}, {&flat, thirdDate()}};
}

}  // namespace vq::dates
