#include "game/core/room_setup.h"
#include "game/presentation/sound/room_sound.h"
#include "game/scenes/clock.h"
#include "game/scenes/core.h"
#include "game/scenes/evening.h"
#include "game/scenes/scenes.h"
#include "game/story/ai_story.h"

// The last day, home from the rift: the broken core's seven talks, which end in the choice of ending.

namespace vq {
namespace {

using enum AiEmote;

/// Every talk of the chain leaves the player where they stood at the core.
Story atTheBrokenCore(const State& state, Story story) {
  story.whereTo = state.returnPoint.point;
  return story;
}

/// The eye that is left looks on while Tally confesses; once the choice is asked, it slips.
void talk(RoomSetup& room, CoreScreen screen, Story story) {
  showCore(room, screen);
  room.add<objAIStory>(atTheBrokenCore(room.state, std::move(story)));
}

void returned(RoomSetup& room) {
  // The home's theme, if it plays on, sinks under the talk and stays down.
  room.add<objSoundVol>().hold(
      {.useSound = "sndBGMColA"_snd, .vol = 0.75, .channel = Channel::music, .keep = true});
  talk(room, CoreScreen::cracked,
       {.globSet = "cut_day16_end00"_key,
        .emotes = {{areYouOk, ohNo, ohNo}},
        .whichRoom = "cut_day16_end01"_room});
}

void tenMinutes(RoomSetup& room) {
  talk(room, CoreScreen::cracked,
       {.globSet = "cut_day16_end01"_key,
        .emotes = {{happy, hmmm, sad}},
        .whichRoom = "cut_day16_end01a"_room});
}

void confession(RoomSetup& room) {
  talk(room, CoreScreen::cracked,
       {.globSet = "cut_day16_end01a"_key,
        .emotes = {{sad, ohNo, sad}},
        .whichRoom = "cut_day16_end01b"_room,
        .dontSet = true});
}

void roomFree(RoomSetup& room) {
  talk(room, CoreScreen::cracked,
       {.globSet = "cut_day16_end01b"_key,
        .emotes = {{dontUnderstand, dontUnderstand, dontUnderstand}, {sad}, {curious}},
        .whichRoom = "cut_day16_end02"_room,
        .dontSet = true});
}

void choice(RoomSetup& room) {
  talk(room, CoreScreen::shattered,
       {.globSet = "cut_day16_end02"_key,
        .emotes = {{sad, happy}},
        .byAnswer = {"cut_day16_end03a"_room, "cut_day16_end03b"_room},
        .trackAns = true,
        .dontSet = true});
}

/// Either answer: the ending is recorded as the room begins, and the evening comes as it ends.
void chosen(RoomSetup& room, Key key, Room next) {
  room.add<objCTRLwhichEnd>();
  room.add<objDaytime>(objDaytime::When::roomEnd, DayTime::evening);
  talk(room, CoreScreen::shattered, {.globSet = key, .whichRoom = next, .nextIsPlayable = true});
}

void alone(RoomSetup& room) { chosen(room, "cut_day16_end03a"_key, room.state.returnPoint.room); }
void together(RoomSetup& room) { chosen(room, "cut_day16_end03b"_key, "aiRoom_act4"_room); }

}  // namespace

void addLastDayTalks(Rooms& rooms) {
  rooms.meet(Occasion{lastDay, DayTime::back});
  rooms.add("cut_day16_end00"_room, returned, coreCloseUp);
  rooms.add("cut_day16_end01"_room, tenMinutes, coreCloseUp);
  rooms.add("cut_day16_end01a"_room, confession, coreCloseUp);
  rooms.add("cut_day16_end01b"_room, roomFree, coreCloseUp);
  rooms.add("cut_day16_end02"_room, choice, coreCloseUp);
  rooms.add("cut_day16_end03a"_room, alone, coreCloseUp);
  rooms.add("cut_day16_end03b"_room, together, coreCloseUp);
}

}  // namespace vq
