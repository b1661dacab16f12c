#include "game/world/rift/rift.h"

#include "game/core/room_setup.h"
#include "game/dates/lighting.h"
#include "game/player/rumble.h"
#include "game/scenes/closing.h"
#include "game/story/ai_story.h"
#include "game/story/goals.h"
#include "game/world/landing.h"
#include "game/world/rift/rift_rooms.h"

namespace vq {
namespace {

MissionDef mission() {
  return {
      .mission = {Site::rift},
      .start = {"riftMain"_room, {76, 378}},
      .missionCP2 = "riftMain"_room,
      .missionAudio = SoundGroup::rift,
      .doneKey = {},
      .date = "goodbye_00"_room,
      .occasion = {16},
      .flushes = {{.room = "cutEndQuibri00"_room, .next = "cutEndQuibri01"_room}},
  };
}

}  // namespace

namespace {

using enum AiEmote;

// The ending with a companion: three talks in the chair under a sky that Tally had room for, and the logo.

/// Each talk leads on to the next shot, with us where we sat; a talk heard before says one page.
Story lastTalk(const State& state, Key key, Room next) {
  return {.globSet = key, .again = pages({0}), .whichRoom = next, .whereTo = state.returnPoint.point};
}

/// The engines, felt as weather, from the moment that the white begins.
class LaunchRumble : public Object {
 public:
  using Object::Object;

  void step() override {
    if (started_ || !findFade(game, FadeColour::white)) return;
    started_ = true;
    scr_startRumble(game, 0.5);
    for (const Sound rumble : {"sndSeismicRumble2"_snd, "sndSeismicRumble5"_snd})
      if (!game.mixer.playing(rumble)) game.playEffect(rumble);
    if (!game.mixer.playing("sndExplosion2"_snd)) game.playEffect("sndExplosion2"_snd, 0.5);
  }

 private:
  bool started_ = false;
};

/// The empty sky: the shaking stops, and the logo comes.
class objCutQuibri04 : public Object {
 public:
  explicit objCutQuibri04(Game& owner) : Object(owner) {
    state.titleScreen = state.hidePlayer = state.hideAI = state.hideFilter = true;
    after(60_ticks, [this] { stopVibration(game); });
    after(90_ticks, [this] {
      if (!world.exists<objTitleEndLogo>()) game.spawn<objTitleEndLogo>();
      if (Fade* white = findFade(game, FadeColour::white)) white->remove();
    });
  }
};

void addQuibriEnding(Rooms& rooms) {
  rooms.meet(Occasion{lastDay, DayTime::evening});
  rooms.add("cutEndQuibri01"_room, [](RoomSetup& room) {
    room.add<objAIStory>(lastTalk(room.state, "cut_endQuibri01"_key, "cutEndQuibri02"_room));
  });
  rooms.add("cutEndQuibri02"_room, [](RoomSetup& room) {
    Story story = lastTalk(room.state, "cut_endQuibri02"_key, "cutEndQuibri03"_room);
    story.emotes = {{sad, sad, sad}, {dontUnderstand, excellent, curious}};
    room.add<objAIStory>(story);
  });
  rooms.add("cutEndQuibri03"_room, [](RoomSetup& room) {
    Story story = lastTalk(room.state, "cut_endQuibri03"_key, "cutEndQuibri04"_room);
    story.fadeWhite = true;
    room.add<objAIStory>(story);
    room.place<dates::Figure>("player", "sprDatePlayerRev01"_spr, Playback{.depth = -100});
    room.add<LaunchRumble>();
  });
  rooms.add("cutEndQuibri04"_room, [](RoomSetup& room) { room.add<objCutQuibri04>(); });
}

/// What the weather, the sky and the lights make of the rift and the ending that it leads to.
void describeRiftRooms(Rooms& rooms) {
  rooms.describe("riftMain"_room, {.weather = Weather::rain,
                                   .layerSpeeds = {{4, {-0.2, 0}}, {5, {-0.33, 0}}, {6, {-0.5, 0}}},
                                   .skyKeepsUpWithView = true,
                                   .backdrop = Backdrop::plain,
                                   .risingRocks = true,
                                   .rocksHeight = 365,
                                   .rocksAfter = "rft_tr0"_key,
                                   .rocksHorizon = 350,
                                   .boltHeight = 316,
                                   .bigFlashHold = 15_ticks,
                                   .bigFlashOverFrameBars = true});
  for (const Room lookout : {"cutRiftLookout01"_room, "cutRiftLookout03"_room})
    rooms.describe(lookout, {.weather = Weather::rain, .backdrop = Backdrop::lookout, .rocksHorizon = 64});
  for (const Room ending :
       {"cutEndQuibri01"_room, "cutEndQuibri02"_room, "cutEndQuibri03"_room, "cutEndQuibri04"_room})
    rooms.describe(ending, {.sky = Sky::quibriEnding});
}

}  // namespace

void addRiftRooms(Content& content) {
  addMission(content, mission());
  addRiftPlaces(content.rooms);
  describeRiftRooms(content.rooms);
  addQuibriEnding(content.rooms);
  addVornalEnding(content.rooms);
}

}  // namespace vq
