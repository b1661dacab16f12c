#pragma once

#include <array>
#include <cstddef>

#include "game/ids/ids.h"
#include "runtime/geometry.h"

// The vocabulary of the story. Saves hold these enumerations by their values.

namespace vq {

using rt::Colour;
using rt::Frames;
using rt::perTick;
using rt::Rect;
using rt::Sprite;
using rt::Ticks;
using rt::Vec;

enum class Language { english, spanish, french, japanese };

// The days that differ from the rest.
inline constexpr int prologueDay = -1;
inline constexpr int firstNight = 0;
inline constexpr int firstDay = 1;
inline constexpr int messageDay = 3;
inline constexpr int stormEve = 4;
inline constexpr int stormDay = 5;
inline constexpr int terraformingDay = 10;
inline constexpr int shipDay = 15;
inline constexpr int lastDay = 16;
inline constexpr int stormAct = 2;
inline constexpr int lastAct = 4;

enum class DayTime {
  waking = -1,  ///< Before the morning talk.
  morning,      ///< Before departure.
  mission,
  back,     ///< Home again, before the data sync.
  evening,  ///< The bed is available.
  night,    ///< The holo simulator is open.
  afterDate,
};

/// Where the player is. No room sets `rift`; only the mission map knows it.
enum class Area { home, comms, mines, colonyB, domes, terraforming, rift };

/// A row of the mission table. The first four are also their partners' numbers.
enum class Site { comms, mines, colonyB, domes, terraforming, rift };

enum class Partner { none = -1, radove, vozi, vovera, rizodu };
enum class Ending { vornal, quibri };
enum class MissionState { notStarted, underWay, broughtHome, synced, dated };

enum class Checkpoint {
  noSave = -2,
  none,
  morning,
  missionStart,
  midMission,
  missionDone,
  home,
  afterDate,
};

/// The way in which the player leaves a room, and so arrives in the next.
enum class Way { back, backRight, right, frontRight, front, frontLeft, left, backLeft, liftUp, liftDown };

enum class Facing { right, upRight, up, upLeft, left, downLeft, down, downRight };
enum class AiStatus { available, busy, away };
enum class Emotion { normal, sad, happy, surprised, embarrassed, determined, crying };

template <typename Enum>
constexpr std::size_t indexOf(Enum value) {
  return static_cast<std::size_t>(value);
}

/// A room, and where the player stands in it.
struct Destination {
  Room room;
  Vec point;
};

inline constexpr Destination bedside{"colAPlayerRoom"_room, {192, 136}};
inline constexpr Destination besideChair{"holoSim"_room, {288, 128}};
inline constexpr Destination shuttleBay{"colAMission"_room, {224, 101}};
/// Where the hidden player waits while a scene plays.
inline constexpr Vec offStage{76, 172};

struct Mission {
  Site site;
  int column = 0;  ///< The act, less one; always 0 for the terraforming fields and the rift.

  constexpr bool operator==(const Mission&) const = default;
};

inline constexpr int siteCount = 6;
inline constexpr int missionColumns = 3;

template <typename Cell>
struct MissionTable {
  std::array<std::array<Cell, missionColumns>, siteCount> rows{};

  Cell& operator[](Mission mission) { return rows[indexOf(mission.site)].at(indexOf(mission.column)); }
  const Cell& operator[](Mission mission) const {
    return rows[indexOf(mission.site)].at(indexOf(mission.column));
  }
};

}  // namespace vq
