/*
 * Chooses the AI's talk by the day that stands in the state when the object is built, and hands it
 * to objAIStory, which plays it. The tables fill in what differs from day to day; atTheCore then
 * adds the way out for the morning and sync talks, while the night talk names the bedside itself.
 * When the room ends, the morning and sync classes let the base finish and then move the time of
 * day on.
 */
#include "game/scenes/talks.h"

namespace vq {
namespace {

using enum AiEmote;

/// Leads back to where the player stood at the core.
Story atTheCore(const Game& game, Story story) {
  // These three fields are overwritten whatever the story holds, so a row of the tables cannot
  // choose another way out.
  story.whichRoom = "aiRoom"_room;
  story.whereTo = game.state.returnPoint.point;
  story.nextIsPlayable = true;
  return story;
}

/// For a table whose first row also holds the line for a second reading: only its first page is asked.
void onePageThenTheRest(Talk& talk) { talk.pages({0}).ask().block(2).block(3); }

// A day without a case, such as day 5, gets a story with no key, and objAIStory_morn::roomEnd then
// leaves the time of day alone.
Story morningTalk(int day) {
  switch (day) {
    case 1: return {.globSet = "cut_day01_morn"_key, .again = pages({1, 2})};
    case 2: return {"cut_day02_morn"_key};
    case 3: return {"cut_day03_morn"_key};
    case 4: return {"cut_day04_morn"_key};
    // The pages are listed so that page 8 stays out of the first reading and is kept for the
    // second.
    case 6:
      return {.globSet = "cut_day06_morn"_key, .first = pages({0, 1, 2, 3, 4, 5, 6, 7}), .again = pages({8})};
    case 7:
      return {.globSet = "cut_day07_morn"_key,
              .first = onePageThenTheRest,
              .again = pages({1}),
              .emotes = {{sad, sad, sad}, {sad, curious, dontUnderstand}}};
    case 8:
      return {.globSet = "cut_day08_morn"_key,
              .again = pages({0, 1}, 3),
              .emotes = {{happy, sad, curious}, {sad, sad, sad}}};
    case 9: return {.globSet = "cut_day09_morn"_key, .again = pages({1})};
    // The readings share pages 1, 2 and 5. Pages 0 and 3 are named for the first alone, page 4 for
    // the second alone.
    case 10:
      return {.globSet = "cut_day10_morn"_key,
              .first =
                  [](Talk& talk) {
                    talk.block(1).pages({0, 1, 2, 3, 5}, 2).ask(2);
                  },
              .again = pages({1, 2, 4, 5}, 2),
              .emotes = {{excellent, curious}, {happy, sad, excellent}}};
    case 11: return {.globSet = "cut_day11_morn"_key, .again = pages({5}), .emotes = {{sad}}};
    case 12: return {.globSet = "cut_day12_morn"_key, .again = pages({1})};
    case 13: return {.globSet = "cut_day13_morn"_key, .again = pages({3})};
    case 14: return {.globSet = "cut_day14_morn"_key, .again = pages({4})};
    case 15:
      return {.globSet = "cut_day15_morn"_key,
              .again = pages({3}, 2),
              .emotes = {{goodLuck, dontUnderstand, sad}}};
    default: return {};
  }
}

// Uses the number of the last mission to pick a variant of the line, so renumbering the missions
// would pick other lines. It returns the talk, which lets callers chain pages after it.
Talk& missionLine(Talk& talk) {
  return talk.say(
      talk.game.texts.at("ttl_cut_day02_sync_pg2"_txt, static_cast<int>(talk.game.state.lastMission)));
}

Story syncTalk(int day) {
  // The talks that come round again share one key, which is never set.
  const auto recurring = [](TextName table, Script script, std::vector<Reactions> emotes = {}) {
    // If the shared key were set after the talk of day 4, the one on day 8 would count as already
    // held. The table is what tells these talks apart.
    return Story{
        .globSet = "cut_day02_sync"_key, .table = table, .first = script, .emotes = emotes, .dontSet = true};
  };
  switch (day) {
    case 1: return {"cut_day01_sync"_key};
    case 4:
      return recurring("ttl_cut_day04_sync"_txt,
                       [](Talk& talk) {
                         missionLine(talk.block(1).pages({0, 1}, 2)).pages({2}, 2);
                       },
                       {{excellent, sad, curious}});
    case 7: return {"cut_day07_sync"_key};
    case 8: return recurring("ttl_cut_day08_sync"_txt, {}, {{happy, excellent, angry}});
    case 10:
      return {.globSet = "cut_day10_sync"_key,
              .first = [](Talk& talk) { talk.block(1).menu("ttl_cut_holoChoice"_txt); },
              .trackAns = true};
    case 11: return {"cut_day11_sync"_key};
    case 12: return {"cut_day12_sync"_key};
    case 13: return {"cut_day13_sync"_key};
    case 14: return {"cut_day14_sync"_key};
    // Days 2, 3, 5, 6 and 9, among others, land here: page 0, the line for the last mission, then
    // page 5.
    default:
      return recurring("ttl_cut_day02_sync"_txt, [](Talk& talk) { missionLine(talk.pages({0})).pages({5}); });
  }
}

// The first night sets a key of its own. Later nights share another that is left unset, so the
// call can come again; the eve of the storm changes the table but not the key.
Story nightTalk(int day) {
  return {.globSet = day == firstDay ? "cut_day01_night"_key : "cut_day02_night"_key,
          .table = day == stormEve ? "ttl_cut_day04_night"_txt : TextName{},
          .first = pages({0}),
          .whichRoom = bedside.room,
          .whereTo = bedside.point,
          .nextIsPlayable = true,
          .dontSet = day != firstDay,
          .hideAI = true};
}

}  // namespace

objAIStory_morn::objAIStory_morn(Game& owner)
    : objAIStory(owner, atTheCore(owner, morningTalk(owner.state.whichDay))) {}

void objAIStory_morn::roomEnd() {
  objAIStory::roomEnd();
  // The check for waking keeps a talk held later in the day from turning the clock back to
  // morning.
  if (globSet && state.dayTime == DayTime::waking) state.dayTime = DayTime::morning;
}

objAIStory_sync::objAIStory_sync(Game& owner)
    : objAIStory(owner, atTheCore(owner, syncTalk(owner.state.whichDay))) {}

void objAIStory_sync::roomEnd() {
  objAIStory::roomEnd();
  // Needs no check for a key, since each branch of syncTalk gives one.
  state.dayTime = DayTime::evening;
}

objAIStory_night::objAIStory_night(Game& owner) : objAIStory(owner, nightTalk(owner.state.whichDay)) {
  state.whichWay = Way::frontLeft;
}

objAIStory_day16_04::objAIStory_day16_04(Game& owner)
    : objAIStory(owner,
                 {.globSet = "cut_day16_end04"_key, .whichRoom = "cut_day16_end05"_room, .trackAns = true}) {}

objAIStory_Lookout02::objAIStory_Lookout02(Game& owner)
    : objAIStory(owner, {.globSet = "cutRiftLookout02"_key,
                         .again = pages({0}),
                         .emotes = {{areYouOk, sad, ohNo}, {sad, areYouOk, sad}},
                         .whichRoom = "cutRiftLookout03"_room,
                         .whereTo = owner.state.returnPoint.point,
                         .hideAI = true,
                         .waitsForCall = true}) {}

// The parentheses in std::vector(10, 1) matter: they make ten entries of page 1, where braces
// would make the two pages 10 and 1.
objStoryTrailer::objStoryTrailer(Game& owner)
    : objAIStory(owner, atTheCore(owner, {.globSet = "ttl_int_trailer"_key,
                                          .table = "ttl_int_trailer"_txt,
                                          .first = pages(std::vector(10, 1)),
                                          .again = pages({0})})) {}

}  // namespace vq
