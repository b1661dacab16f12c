/*
 * Registers the rooms of the home base, with the days and hours at which each can be entered.
 * describeHomeRooms() attaches weather, AI flashes and ending effects to room ids; addHomeRooms()
 * then pairs each fill function with a plan and its variants. The variants of a room share one
 * function and one plan, and the function tells them apart by the room id or the story state.
 * Rooms placed that way are dressed for the act and the sky before their own function runs.
 */
#include "game/world/home/home.h"

#include <initializer_list>
#include <utility>

#include "game/presentation/overlays.h"
#include "game/story/loader.h"
#include "game/world/home/dressing.h"
#include "game/world/home/mission_map.h"
#include "game/world/home/rooms.h"

namespace vq {
namespace {

/// What the storm, the fog and the AI make of the home base, and of the ending that leaves it.
void describeHomeRooms(Rooms& rooms) {
  rooms.describe(
      "colAPlayerRoom"_room,
      {.thunder = Thunder::stopsAfterDark, .thunderWakesThePlayer = true, .aiFlash = AiFlash::playerRoom});
  rooms.describe("colAhub"_room, {.thunder = Thunder::distantOnStormEve});
  rooms.describe("colAMission"_room, {.thunder = Thunder::distantOnLastDay, .aiFlash = AiFlash::missionRoom});
  // An entry counts for a single id, so variants need their own: this hall and its act 2 form have
  // different flashes, though commandHall() fills both.
  rooms.describe("colAHallF"_room, {.aiFlash = AiFlash::hall});
  rooms.describe("colAHallF_act2"_room, {.aiFlash = AiFlash::laterHall});
  rooms.describe("aiRoom"_room, {.aiFlash = AiFlash::aiRoom});
  rooms.describe("aiRoom_act4"_room, {.thunder = Thunder::loud});
  rooms.describe("holoSim"_room, {.nightShade = 0.1});

  // The rooms of the ending are only described here; addHomeRooms() does not add them.
  rooms.describe("cutEndVornal01"_room, {.thunder = Thunder::stops});
  rooms.describe("cutEndVornal06"_room,
                 {.backdrop = Backdrop::colonyAtTheEnd, .risingRocks = true, .fastLightning = true});
  rooms.describe("cutEndVornal08"_room, {.shakeRumbleCarriesOn = true});
  rooms.describe("cutEndVornal10"_room, {.layerSpeeds = {{0, {0, 0.5}}, {1, {0, 1}}},
                                         .layerSpeedsOnceRisen = {{0, {0, 1}}, {1, {0, rt::perTick(1.5)}}},
                                         .lingeringFades = true});
}

using enum DayTime;

constexpr Moment beginning{prologueDay, mission};
constexpr Moment lastReturn{lastDay, back};
constexpr Moment lastEvening{lastDay, evening};

/// When each of the base's rooms can be walked into.
constexpr Occasion firstAct{firstDay, morning, beginning, {4, afterDate}};
// firstAct ends on day 4, and this begins at the storm day's waking. It stops at the last day's
// waking, while lastDayBack begins at lastReturn, so the hub has no variant in between. That fits
// commandHall(), which keeps its hub door shut before the mission hour of that day.
constexpr Occasion afterStorm{6, morning, {stormDay, waking}, {lastDay, waking}};
constexpr Occasion lastDayBack{lastDay, evening, lastReturn, lastEvening};
constexpr Occasion lastEveningOnly{lastDay, evening};

}  // namespace

void addHomeRooms(Rooms& rooms) {
  describeHomeRooms(rooms);
  using Variant = std::pair<Room, Occasion>;
  const auto place = [&rooms](void (*fill)(RoomSetup&), rt::Plan plan,
                              std::initializer_list<Variant> variants) {
    // fill is captured by value because setUp is handed on to rooms.add(), while fill itself is
    // only a parameter of this call. The sky is settled before fill runs, so commandHall() moving
    // the hour does not alter the sky already chosen.
    const auto setUp = [fill](RoomSetup& room) {
      home::showAct(room);
      home::showSky(room);
      room.add<objFXflicker>();
      fill(room);
    };
    for (const auto& [variant, occasion] : variants) {
      // The occasion goes before the room it belongs to. Swapped, a variant would be added under
      // the occasion of the one before it.
      rooms.meet(occasion);
      rooms.add(variant, setUp, plan);
    }
  };

  place(home::hub, "colAhub"_plan,
        {{"colAhub"_room, firstAct}, {"colAhub_act2"_room, afterStorm}, {"colAhub_act4"_room, lastDayBack}});
  place(home::quartersHall, "colAHallE"_plan,
        {{"colAHallE"_room, firstAct}, {"colAHallE_act2"_room, afterStorm}});
  // The act 2 hall lasts until the last evening, past the end of afterStorm. It has no act 4
  // variant, so commandHall() must handle the last day by its state.
  place(
      home::commandHall, "colAHallF"_plan,
      {{"colAHallF"_room, firstAct}, {"colAHallF_act2"_room, {6, morning, {stormDay, waking}, lastEvening}}});
  const Occasion everyDay{firstDay, morning, {firstNight, evening}, {lastDay, waking}};
  place(home::cabin, "colAPlayerRoom"_plan, {{"colAPlayerRoom"_room, everyDay}});
  place(home::messHall, "colAmessHall"_plan, {{"colAmessHall"_room, everyDay}});
  place(home::controlRoom, "hdlRoom"_plan, {{"hdlRoom"_room, {firstDay, morning}}});
  place(home::core, "aiRoom"_plan,
        {{"aiRoom"_room, {firstDay, morning, beginning, {shipDay, evening}}},
         {"aiRoom_act4"_room, lastDayBack}});
  place(home::shuttleBay, "colAMission"_plan,
        {{"colAMission"_room, {firstDay, morning, beginning, lastReturn}}});
  place(home::holoChamber, "holoSim"_plan,
        {{"holoSim"_room, {firstDay, night, {firstDay, night}, {lastDay, morning}}},
         {"holoSim_act4"_room, lastEveningOnly}});
  // hangar() branches on these three ids. The last two share one occasion, so the day and hour
  // could not tell them apart.
  place(home::hangar, "colAShip"_plan,
        {{"colAShip"_room, {shipDay, morning, {stormDay, waking}, {shipDay, evening}}},
         {"colAShip_act4"_room, lastEveningOnly},
         {"colAShip_end"_room, lastEveningOnly}});
  rooms.meet(Occasion{shipDay, morning});
  // Added directly rather than through place(), so no act layer, sky or flicker is set up for it.
  rooms.add("cut_day15_ship"_room, home::shipTalk);
  // Set once for both the flush room and the mission select.
  rooms.meet(Occasion{firstDay, morning});
  addFlushRoom(rooms, {.room = "cutColAflush"_room, .next = "loadColA"_room});
  rooms.add("missionSelect"_room, [](RoomSetup& room) {
    room.add<objMissionUI>();
    room.add<objMissionCursor>();
  });
}

}  // namespace vq
