/*
 * Sorts rooms by the weather, clouds, rocks or flight they show, as lists fixed at compile time. A
 * room may stand in several lists: each room of `roomClouds` is also in `roomRain`, and
 * `cutMission1b` has rain, rocks and the flight home. No room is in both `roomRain` and
 * `roomSnow`, so keep the two apart when adding one.
 */
#pragma once

#include "game/core/rooms.h"

namespace vq {

/// Where `objBGweather` rains.
inline constexpr RoomList roomRain{
    Room::mainIntro,      Room::riftMain,      Room::cutVign01,        Room::cutVign02,
    Room::cutVign03,      Room::cutIntroDrive, Room::cutMission1,      Room::cutMission1b,
    Room::cutMissionRift, Room::cutDayCount,   Room::cutRiftLookout01, Room::cutRiftLookout03,
    Room::commsStart,     Room::comms2start,   Room::comms3start,      Room::comms2OutStart,
    Room::comms2OutA1,    Room::comms2OutC3,   Room::comms3D5right,    Room::cavesStart,
    Room::caves2start,    Room::caves3start,   Room::colBstart,        Room::colB2start,
    Room::colB3start,     Room::colB2ICUR2,    Room::agroStart,        Room::agro2start,
    Room::agro3start,     Room::agro3left,     Room::agro3right,       Room::agro301,
    Room::agro303,        Room::agro304,       Room::terraStart,
};

/// Where `objBGweather` snows: only ever in the simulator.
inline constexpr RoomList roomSnow{
    Room::megadate01_00,  Room::megadate01_01,  Room::megadate01_02a,  Room::megadate01_02b,
    Room::megadate01_02c, Room::megadate01_03a, Room::megadate01_03b,  Room::megadate01_03c,
    Room::megadate01_03d, Room::megadate01_04a, Room::megadate01_04b,  Room::megadate01_05,
    Room::megadate01_06,  Room::megadate01_07,  Room::megadate01_exit,
};

/// Where `objBGCTRL` lets the cloud layers in slots 2, 3 and 4 drift.
inline constexpr RoomList roomClouds{
    Room::commsStart,  Room::comms2start, Room::comms3start, Room::cavesStart,  Room::caves2start,
    Room::caves3start, Room::colBstart,   Room::colB2start,  Room::colB3start,  Room::agroStart,
    Room::agro2start,  Room::agro3start,  Room::terraStart,  Room::cutDayCount, Room::cutVign01,
};

/// Where `objBGCTRL` shows rocks rising on the last day.
inline constexpr RoomList roomRocks{Room::riftMain, Room::cutMission1b, Room::cutEndVornal06};

// False here doesn't mean flying home: a room outside both pairs, such as `riftMain`, fails both
// tests.
constexpr bool flyingOut(Room room) { return isAmong(room, {Room::cutMission1, Room::cutMissionRift}); }
// Shares no room with flyingOut(), so at most one of the two holds. All four flight rooms are in
// `roomRain` too.
constexpr bool flyingHome(Room room) { return isAmong(room, {Room::cutMission1b, Room::cutIntroDrive}); }

}  // namespace vq
