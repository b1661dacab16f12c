#include "game/world/colony_b/housing/housing.h"

#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using enum AiEmote;

constexpr SoundGroup sharedSounds = SoundGroup::shared;
constexpr SoundGroup sounds = SoundGroup::housing;

MissionDef mission() {
  return {
      .mission = {Site::colonyB, 2},
      .start = {"colB3start"_room, landingPad},
      .missionCP2 = "colB3mess"_room,
      .missionAudio = sounds,
      .doneKey = "clb3_trDone"_key,
      .date = "dateVovera03_00"_room,
      .wayOut = Destination{"colB3start"_room, {180, 126}},
      .occasion = {14},
      .goals =
          [](GoalCheck& check) {
            if (check.in("colB3mess"_room) && check.done("clb3_cutFoodProc"_key))
              check.give(objTrigColB3tr6, "clb3_tr6"_key);
            if (check.in("colB3ship"_room) && check.done("clb3_cutVoveraBody2"_key))
              check.give(objTrigDoneColB3, "clb3_trDone"_key);
          },
      .triggers =
          {
              {objTrigColB3tr5,
               [](Game&) {
                 return one({.globSet = "clb3_tr5"_key,
                             .first = [](Talk& talk) { talk.all().shake({0}); },
                             .stopPlayer = false});
               }},
              {objTrigColB3tr6,
               [](Game&) {
                 return one({.globSet = "clb3_tr6"_key, .emotes = {{sad, sad, dontUnderstand}}});
               }},
              {objTrigDoneColB3, [](Game&) { return missionDone("clb3_trDone"_key); }},
          },
      .midPoints = {{.rooms = {"colB3mess"_room}, .resume = {"colB3mess"_room, {144, 108}}}},
      .watches = {{"colB3ship"_room, "clb3_voveraBody"_key, "clb3_cutVoveraBody"_key,
                   "cutColB3voveraBody"_room}},
      .flushes = {{.room = "cutColB3flush"_room,
                   .next = "colB3start"_room,
                   .sounds = SoundSwap{{sharedSounds}, {sounds}}}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the housing wing's rooms.
void describeHousingRooms(Rooms& rooms) {
  rooms.describe("colB3start"_room, {.weather = Weather::rain, .clouds = true});
}

}  // namespace

void addHousingRooms(Content& content) {
  addMission(content, mission());
  describeHousingRooms(content.rooms);
}

}  // namespace vq
