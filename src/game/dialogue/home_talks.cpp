/*
 * Builds the lists of talks for the rooms of the home base. Small helpers stamp an entry with its
 * day and time of day, and the room functions gather such entries or return an empty list when the
 * AI has nothing to say there. The lists are built from the state at the moment of the call, while
 * the scripts inside them run later, when a talk is written.
 */
#include "game/dialogue/home_talks.h"

#include <utility>

namespace vq {
namespace {

using enum AiEmote;

// Overwrites any day and time already in the settings. That lets an undated talk such as
// hologramChoice be written on its own and given its place in the schedule afterwards.
TriggerSettings at(int day, DayTime time, TriggerSettings talk) {
  talk.myDay = day;
  talk.myDayTime = time;
  return talk;
}

TriggerSettings morning(int day, Key key, std::vector<Reactions> emotes = {}) {
  return at(day, DayTime::waking, {.globSet = key, .emotes = std::move(emotes)});
}

TriggerSettings night(int day, Key key) { return at(day, DayTime::night, {.globSet = key}); }

/// A good night that is said again at every visit.
TriggerSettings everyNight(int day, TextName table = {}) {
  // The repeated nights of days 2, 3, 4, 6, 8 and 9 share this one key. It is left unset so that
  // the talk of one night does not use up those that follow.
  return at(day, DayTime::night, {.globSet = "cla_trNight"_key, .table = table, .dontSet = true});
}

TriggerSettings hologramChoice() {
  return {.globSet = "cla_tr14"_key,
          .first = [](Talk& talk) { talk.all().menu("ttl_cut_holoChoice"_txt); },
          .emotes = {{happy, hmmm, curious}, {happy, hmmm, dontUnderstand}},
          .trackAns = true};
}

TriggerSettings backHome(int day, Key key, Script first = {}) {
  return at(day, DayTime::back, {.globSet = key, .first = std::move(first)});
}

// Each shake is called straight after the block it belongs to, so the order of the chain matters.
// calmLastTalk writes the same key's talk without any shake.
void shakenLastTalk(Talk& talk) {
  talk.pages({0, 1, 2}).ask().shake({0}).block(2).shake({0}).block(3).shake({0, 2});
}

}  // namespace

Talks playerRoomTalks(const State& state) {
  if (state.aiStatus != AiStatus::available) return {};
  // Day 5 has the hologram choice in place of a plain good night. Day 15 has only a night entry
  // and day 16 only a waking one.
  return {
      morning(1, "cla_tr1"_key, {{excellent, hmmm, ohNo}}),
      night(1, "cla_tr3"_key),
      morning(2, "cla_tr7"_key, {{excellent, ohNo, hmmm}}),
      everyNight(2),
      morning(3, "cla_tr8"_key, {{excellent, curious, happy}}),
      everyNight(3),
      morning(4, "cla_tr9"_key, {{goodLuck, areYouOk, dontUnderstand}}),
      everyNight(4, "obj_cla_day04_dt4"_txt),
      morning(5, "cla_tr11"_key, {{hmmm, ohNo, sad}}),
      at(5, DayTime::night, hologramChoice()),
      morning(6, "cla_trMorn06"_key, {{happy, hmmm, sad}}),
      everyNight(6),
      morning(7, "cla_trMorn07"_key),
      night(7, "cla_trNight07"_key),
      morning(8, "cla_trMorn08"_key),
      everyNight(8),
      morning(9, "cla_trMorn09"_key),
      everyNight(9),
      morning(10, "cla_tr18"_key, {{areYouOk, dontUnderstand}}),
      night(10, "cla_tr20"_key),
      morning(11, "cla_trMorn11"_key, {{happy, hmmm, sad}}),
      night(11, "cla_trNight11"_key),
      morning(12, "cla_trMorn12"_key, {{sad, curious, dontUnderstand}}),
      night(12, "cla_trNight12"_key),
      morning(13, "cla_trMorn13"_key),
      night(13, "cla_trNight13"_key),
      morning(14, "cla_trMorn14"_key),
      night(14, "cla_trNight14"_key),
      night(15, "cla_tr27"_key),
      morning(16, "cla_tr16"_key, {{excellent, dontUnderstand, curious}}),
  };
}

Talks missionRoomTalks(Game& game) {
  // After the last day a single talk without a day stands in for the schedule. Its column is drawn
  // here, as the list is built, so it stays the same for as long as this list is used. The key is
  // left unset so the talk can return.
  if (game.state.whichDay > lastDay)
    return {{.globSet = "cla_trMR01"_key,
             .first = page(1, game.random.whole(0, 1)),
             .dontSet = true,
             .myDayTime = DayTime::back}};
  // Day 1 fixes the column at 0, because its key is the one for which the branch above draws a
  // column at random. Day 5 has no entry, nor has any day after 14.
  return {backHome(1, "cla_trMR01"_key, page(1, 0)),
          backHome(2, "cla_trMR02"_key),
          backHome(3, "cla_trMR03"_key),
          backHome(4, "cla_trMR04"_key),
          backHome(6, "cla_trMR06"_key),
          backHome(7, "cla_trMR07"_key),
          backHome(8, "cla_trMR08"_key),
          backHome(9, "cla_trMR09"_key),
          backHome(10, "cla_tr19"_key),
          backHome(11, "cla_trMR11"_key),
          backHome(12, "cla_trMR12"_key),
          backHome(13, "cla_trMR13"_key),
          backHome(14, "cla_trMR14"_key)};
}

// Day 16 has two entries told apart by time of day: the waking one shakes through its settings,
// the morning one page by page through its script.
Talks hallFTalks() {
  return {
      night(5, "cla_tr15"_key),
      night(10, "cla_tr21"_key),
      night(15, "cla_tr28"_key),
      at(16, DayTime::waking,
         {.globSet = "cla_tr29"_key,
          .emotes = {{angry, angry, angry}},
          .fxShake = true,
          .fxRubble = RubbleSpan{}}),
      at(16, DayTime::morning,
         {.globSet = "cla_tr30"_key,
          .first = shakenLastTalk,
          .emotes = {{angry, angry, angry},
                     {dontUnderstand, dontUnderstand, dontUnderstand},
                     {curious, curious, curious}}}),
  };
}

Talks messHallTalks(const State& state) {
  if (state.aiStatus != AiStatus::available || afterDark(state)) return {};
  // Worked out now and copied into the script, which therefore needs no reference to the state
  // when it runs. With the first domes mission not started the pages are 0, 1, 3; otherwise they
  // are 0, 2, 3.
  const bool seenDomes = state.missions[{Site::domes, 0}] != MissionState::notStarted;
  return {{.globSet = "cla_trMess01"_key, .first = [seenDomes](Talk& talk) {
             talk.pages({0, seenDomes ? 2 : 1, 3}).ask().block(2);
           }}};
}

TriggerSettings calmLastTalk() {
  return {.globSet = "cla_tr30"_key, .first = [](Talk& talk) {
            talk.block(1);
            // Gives the choices the reply that belongs to square, so the answer picked makes no
            // difference to what is said. It has to happen while block 1 is the latest, before
            // blocks 2 and 3 are added.
            for (const Choice choice : allChoices)
              talk.answer(choice).reply = talk.answer(Choice::square).reply;
            talk.block(2).block(3);
          }};
}

}  // namespace vq
