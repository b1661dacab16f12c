#include "game/world/mines/lab/lab.h"

#include "game/dialogue/named_talks.h"
#include "game/story/goals.h"
#include "game/world/landing.h"

namespace vq {
namespace {

using enum AiEmote;

constexpr SoundGroup sounds = SoundGroup::lab;

MissionDef mission() {
  return {
      .mission = {Site::mines, 2},
      .start = {"caves3start"_room, landingPad},
      .missionCP2 = "caves3entrance"_room,
      .missionAudio = sounds,
      .doneKey = "cav3_trDone"_key,
      .date = "dateVozi03_00"_room,
      .wayOut = Destination{"caves3start"_room, {192, 120}},
      .reminder = "load_trCaves3"_key,
      .occasion = {12},
      .goals =
          [](GoalCheck& check) {
            if (check.in("caves3greenLeft"_room)) {
              const Progress& progress = check.progress;
              const bool aligned = progress["cav3_holoTableA"_key] == 2 &&
                                   progress["cav3_holoTableB"_key] == 0 &&
                                   progress["cav3_holoTableC"_key] == 4;
              if (aligned && !progress.touched("cav3_holoDone"_key)) {
                check.game.playEffect("sndColB1ServerShutdown"_snd);
                check.progress.set("cav3_holoDone"_key);
              }
              if (check.done("cav3_cutHolo"_key)) check.give(objTrigCav3Trig13, "cav3_tr13"_key);
            }
            if (check.in("caves3core"_room) && check.done("cav3_energySource"_key))
              check.give(objTrigDoneCav3, "cav3_trDone"_key);
          },
      .triggers =
          {
              {objTrigCav3Trig5,
               [](Game&) {
                 return one({.globSet = "cav3_tr5"_key, .emotes = {{curious, sad}}});
               }},
              {objTrigCav3Trig13, [](Game&) { return one({.globSet = "cav3_tr13"_key}); }},
              {objTrigDoneCav3, [](Game&) { return missionDone("cav3_trDone"_key); }},
          },
      .midPoints = {{.rooms = {"caves3greenLeft"_room, "caves3blueRight01"_room, "caves3redRight"_room,
                               "caves3yellowRight"_room},
                     .resume = {"caves3entrance"_room, {112, 94}},
                     .reached = [](const Game& game) { return game.progress["cav3_coreLights"_key] == 2; }}},
      .watches = {{.room = "caves3greenLeft"_room,
                   .trigger = "cav3_holoDone"_key,
                   .seen = "cav3_cutHolo"_key,
                   .scene = "cutCav3holo"_room,
                   .wait = 15_ticks},
                  {"caves3core"_room, "cav3_voziBody"_key, "cav3_cutVoziBody"_key, "cutCav3voziBody"_room}},
      .flushes = buildingFlushes("cutCave3flush"_room, "caves3entrance"_room, "cutCave3outFlush"_room,
                                 "caves3start"_room, sounds),
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the lab's rooms.
void describeLabRooms(Rooms& rooms) {
  rooms.describe("caves3start"_room, {.weather = Weather::rain, .clouds = true});
}

}  // namespace

void addLabRooms(Content& content) {
  addMission(content, mission());
  describeLabRooms(content.rooms);
}

}  // namespace vq
