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
      .start = {Room::colB3start, landingPad},
      .missionCP2 = Room::colB3mess,
      .missionAudio = sounds,
      .doneKey = clb3_trDone,
      .date = Room::dateVovera03_00,
      .wayOut = Destination{Room::colB3start, {180, 126}},
      .occasion = {14},
      .goals =
          [](GoalCheck& check) {
            if (check.in(Room::colB3mess) && check.done(clb3_cutFoodProc))
              check.give(objTrigColB3tr6, clb3_tr6);
            if (check.in(Room::colB3ship) && check.done(clb3_cutVoveraBody2))
              check.give(objTrigDoneColB3, clb3_trDone);
          },
      .triggers =
          {
              {objTrigColB3tr5,
               [](Game&) {
                 return one({.key = clb3_tr5,
                             .first = [](Talk& talk) { talk.all().shake({0}); },
                             .stopPlayer = false});
               }},
              {objTrigColB3tr6,
               [](Game&) {
                 return one({.key = clb3_tr6, .emotes = {{sad, sad, dontUnderstand}}});
               }},
              {objTrigDoneColB3, [](Game&) { return missionDone(clb3_trDone); }},
          },
      .midPoints = {{.rooms = {Room::colB3mess}, .resume = {Room::colB3mess, {144, 108}}}},
      .watches = {{Room::colB3ship, clb3_voveraBody, clb3_cutVoveraBody, Room::cutColB3voveraBody}},
      .flushes = {{.room = Room::cutColB3flush,
                   .next = Room::colB3start,
                   .sounds = SoundSwap{{sharedSounds}, {sounds}}}},
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the housing wing's rooms.
void describeHousingRooms(Rooms& rooms) {
  rooms.describe(Room::colB3start, {.weather = Weather::rain, .clouds = true});
}

}  // namespace

void addHousingRooms(Content& content) {
  addMission(content, mission());
  describeHousingRooms(content.rooms);
}

}  // namespace vq
