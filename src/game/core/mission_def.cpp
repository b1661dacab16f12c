/*
 * Keeps the missions in one vector sorted by site and column, and answers what generic code asks
 * about them. Each lookup walks it from the front, so when two missions list the same room or
 * trigger name, the earlier one wins. The pointers and references handed out lead into the vector,
 * and a later add can leave them dangling.
 */
#include "game/core/mission_def.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/error.h"

namespace vq {
namespace {

constexpr auto order = [](const MissionDef& def) {
  return std::pair{indexOf(def.mission.site), def.mission.column};
};

template <typename Row, typename Rows>
const Row* rowIn(const std::vector<MissionDef>& missions, Rows MissionDef::*rows, Room room) {
  for (const MissionDef& mission : missions)
    for (const Row& row : mission.*rows)
      if (row.room == room) return &row;
  return nullptr;
}

}  // namespace

std::vector<Flush> buildingFlushes(Room wayIn, Room inside, Room wayOut, Room outside, SoundGroup mission) {
  // A SoundSwap lists what to load first and what to unload second. Going in only unloads the
  // shared group; coming out loads it again and unloads the mission's.
  return {{.room = wayIn,
           .next = inside,
           .sounds = SoundSwap{.unload = {SoundGroup::shared}},
           .intoBuilding = true},
          {.room = wayOut,
           .next = outside,
           .sounds = SoundSwap{{SoundGroup::shared}, {mission}},
           .intoBuilding = true}};
}

void Missions::add(MissionDef mission) {
  // The upper bound lies just past an equal entry, so a duplicate can only be the one before it.
  // With columns 1 and 3 held for a site, a 2 goes between them, while a second 3 lands after the
  // first and throws.
  const auto place = std::ranges::upper_bound(missions_, order(mission), {}, order);
  if (place != missions_.begin() && std::prev(place)->mission == mission.mission)
    throw rt::FatalError(fmt::format("the mission [{},{}] is there already", indexOf(mission.mission.site),
                                     mission.mission.column));
  missions_.insert(place, std::move(mission));
}

const MissionDef& Missions::at(Mission mission) const {
  const auto found = std::ranges::find(missions_, mission, &MissionDef::mission);
  if (found == missions_.end())
    throw rt::FatalError(fmt::format("there is no mission [{},{}]", indexOf(mission.site), mission.column));
  return *found;
}

const MissionDef* Missions::startingIn(Room room) const {
  const auto found = std::ranges::find(missions_, room, [](const MissionDef& def) { return def.start.room; });
  return found == missions_.end() ? nullptr : &*found;
}

const MidPoint* Missions::midPointIn(Room room) const {
  for (const MissionDef& mission : missions_)
    for (const MidPoint& point : mission.midPoints)
      if (std::ranges::find(point.rooms, room) != point.rooms.end()) return &point;
  return nullptr;
}

const SceneWatch* Missions::watchIn(Room room) const {
  return rowIn<SceneWatch>(missions_, &MissionDef::watches, room);
}

const Flush* Missions::flushIn(Room room) const {
  return rowIn<Flush>(missions_, &MissionDef::flushes, room);
}

const NamedTalk* Missions::talkNamed(NamedTrigger name) const {
  for (const MissionDef& mission : missions_)
    for (const NamedTalk& talk : mission.triggers)
      if (talk.name == name) return &talk;
  return nullptr;
}

// Writes only the cells that hold a mission; the others keep the value they came with.
void Missions::countParts(MissionTable<int>& left) const {
  for (const MissionDef& mission : missions_) left[mission.mission] = mission.parts;
}

}  // namespace vq
