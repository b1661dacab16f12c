#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "game/content.h"
#include "support/folders.h"

namespace vq::test {
namespace {

/// One room from each place that describes rooms, built or not, and a trait that only it gives: a
/// registration that no longer reaches the content loses these without a sound.
TEST(RoomTraits, EveryPlaceThatDescribesRoomsReachesTheContent) {
  const Content content = loadContent(support::bakedFolder());
  const auto of = [&content](Room room) { return content.rooms.traitsOf(room); };
  struct Case {
    Room room;
    std::function<bool(const RoomTraits&)> holds;
  };
  const Case cases[] = {
      {Room::commsStart, [](const RoomTraits& t) { return t.clouds; }},
      {Room::comms2OutA1, [](const RoomTraits& t) { return t.weather == Weather::rain; }},
      {Room::comms3D5right, [](const RoomTraits& t) { return t.backdrop == Backdrop::towerTop; }},
      {Room::cav1mine02, [](const RoomTraits& t) { return t.mufflesRubble; }},
      {Room::caves2maint, [](const RoomTraits& t) { return bool(t.steamStartsOnceDone); }},
      {Room::caves3start, [](const RoomTraits& t) { return t.weather == Weather::rain; }},
      {Room::colB1SCR, [](const RoomTraits& t) { return bool(t.darkUntil); }},
      {Room::colB2ICUR2, [](const RoomTraits& t) { return t.lightningThroughWindows; }},
      {Room::colB3start, [](const RoomTraits& t) { return t.clouds; }},
      {Room::agroStart, [](const RoomTraits& t) { return t.clouds; }},
      {Room::agro2start, [](const RoomTraits& t) { return t.clouds; }},
      {Room::agro304, [](const RoomTraits& t) { return t.shelteredWeather; }},
      {Room::terraTube, [](const RoomTraits& t) { return t.backdrop == Backdrop::tube; }},
      {Room::cutEndQuibri03, [](const RoomTraits& t) { return t.sky == Sky::quibriEnding; }},
      {Room::colAHallF_act2, [](const RoomTraits& t) { return t.aiFlash == AiFlash::laterHall; }},
      {Room::cutEndVornal10, [](const RoomTraits& t) { return !t.layerSpeedsOnceRisen.empty(); }},
      {Room::mainIntro, [](const RoomTraits& t) { return t.aiFlash == AiFlash::opening; }},
      {Room::cutShuttle2, [](const RoomTraits& t) { return t.tornSkyHeight.has_value(); }},
      {Room::cutMission1, [](const RoomTraits& t) { return t.flight == Flight::out; }},
      {Room::cut_day16_end00, [](const RoomTraits& t) { return t.thunder == Thunder::quietAndStill; }},
      {Room::megadate01_03d, [](const RoomTraits& t) { return t.weather == Weather::snow; }},
      {Room::megadate01_exit, [](const RoomTraits& t) { return t.weather == Weather::snow; }},
  };
  for (const auto& [room, holds] : cases) EXPECT_TRUE(holds(of(room))) << nameOf(room);
}

}  // namespace
}  // namespace vq::test
