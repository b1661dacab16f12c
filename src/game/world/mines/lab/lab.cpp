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
      .start = {Room::caves3start, landingPad},
      .missionCP2 = Room::caves3entrance,
      .missionAudio = sounds,
      .doneKey = cav3_trDone,
      .date = Room::dateVozi03_00,
      .wayOut = Destination{Room::caves3start, {192, 120}},
      .reminder = load_trCaves3,
      .occasion = {12},
      .goals =
          [](GoalCheck& check) {
            if (check.in(Room::caves3greenLeft)) {
              const Progress& progress = check.progress;
              const bool aligned = progress[cav3_holoTableA] == 2 && progress[cav3_holoTableB] == 0 &&
                                   progress[cav3_holoTableC] == 4;
              if (aligned && !progress.touched(cav3_holoDone)) {
                check.game.playEffect(sndColB1ServerShutdown);
                check.progress.set(cav3_holoDone);
              }
              if (check.done(cav3_cutHolo)) check.give(objTrigCav3Trig13, cav3_tr13);
            }
            if (check.in(Room::caves3core) && check.done(cav3_energySource))
              check.give(objTrigDoneCav3, cav3_trDone);
          },
      .triggers =
          {
              {objTrigCav3Trig5,
               [](Game&) {
                 return one({.key = cav3_tr5, .emotes = {{curious, sad}}});
               }},
              {objTrigCav3Trig13, [](Game&) { return one({.key = cav3_tr13}); }},
              {objTrigDoneCav3, [](Game&) { return missionDone(cav3_trDone); }},
          },
      .midPoints = {{.rooms = {Room::caves3greenLeft, Room::caves3blueRight01, Room::caves3redRight,
                               Room::caves3yellowRight},
                     .resume = {Room::caves3entrance, {112, 94}},
                     .reached = [](const Game& game) { return game.progress[cav3_coreLights] == 2; }}},
      .watches = {{.room = Room::caves3greenLeft,
                   .trigger = cav3_holoDone,
                   .seen = cav3_cutHolo,
                   .scene = Room::cutCav3holo,
                   .wait = 15_ticks},
                  {Room::caves3core, cav3_voziBody, cav3_cutVoziBody, Room::cutCav3voziBody}},
      .flushes = buildingFlushes(Room::cutCave3flush, Room::caves3entrance, Room::cutCave3outFlush,
                                 Room::caves3start, sounds),
  };
}

}  // namespace

namespace {

/// What the weather, the sky and the lights make of the lab's rooms.
void describeLabRooms(Rooms& rooms) {
  rooms.describe(Room::caves3start, {.weather = Weather::rain, .clouds = true});
}

}  // namespace

void addLabRooms(Content& content) {
  addMission(content, mission());
  describeLabRooms(content.rooms);
}

}  // namespace vq
