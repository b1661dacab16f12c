/*
 * Loads the content from the baked folder and asks it for the traits of a fixed list of rooms.
 * Each row pairs a room with a predicate on its RoomTraits, and one loop at the end applies them
 * all. The rooms themselves are not entered or run; what counts is that their descriptions were
 * registered by the time loadContent returned.
 */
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
    // A function and not a value, since the rows ask different things: whether a flag is set,
    // which weather or backdrop was chosen, whether an optional is filled or a list has entries.
    std::function<bool(const RoomTraits&)> holds;
  };
  // A room that nobody described still gets default traits and no error, so a row must ask for
  // something the defaults lack. Asking whether the weather is Weather::none would pass even with
  // the registration gone.
  const Case cases[] = {
      {"commsStart"_room, [](const RoomTraits& t) { return t.clouds; }},
      {"comms2OutA1"_room, [](const RoomTraits& t) { return t.weather == Weather::rain; }},
      {"comms3D5right"_room, [](const RoomTraits& t) { return t.backdrop == Backdrop::towerTop; }},
      {"cav1mine02"_room, [](const RoomTraits& t) { return t.mufflesRubble; }},
      {"caves2maint"_room, [](const RoomTraits& t) { return bool(t.steamStartsOnceDone); }},
      {"caves3start"_room, [](const RoomTraits& t) { return t.weather == Weather::rain; }},
      {"colB1SCR"_room, [](const RoomTraits& t) { return bool(t.darkUntil); }},
      {"colB2ICUR2"_room, [](const RoomTraits& t) { return t.lightningThroughWindows; }},
      {"colB3start"_room, [](const RoomTraits& t) { return t.clouds; }},
      {"agroStart"_room, [](const RoomTraits& t) { return t.clouds; }},
      {"agro2start"_room, [](const RoomTraits& t) { return t.clouds; }},
      {"agro304"_room, [](const RoomTraits& t) { return t.shelteredWeather; }},
      {"terraTube"_room, [](const RoomTraits& t) { return t.backdrop == Backdrop::tube; }},
      {"cutEndQuibri03"_room, [](const RoomTraits& t) { return t.sky == Sky::quibriEnding; }},
      {"colAHallF_act2"_room, [](const RoomTraits& t) { return t.aiFlash == AiFlash::laterHall; }},
      {"cutEndVornal10"_room, [](const RoomTraits& t) { return !t.layerSpeedsOnceRisen.empty(); }},
      {"mainIntro"_room, [](const RoomTraits& t) { return t.aiFlash == AiFlash::opening; }},
      {"cutShuttle2"_room, [](const RoomTraits& t) { return t.tornSkyHeight.has_value(); }},
      {"cutMission1"_room, [](const RoomTraits& t) { return t.flight == Flight::out; }},
      {"cut_day16_end00"_room, [](const RoomTraits& t) { return t.thunder == Thunder::quietAndStill; }},
      {"megadate01_03d"_room, [](const RoomTraits& t) { return t.weather == Weather::snow; }},
      {"megadate01_exit"_room, [](const RoomTraits& t) { return t.weather == Weather::snow; }},
  };
  // An expectation and not an assertion, so one run names every room whose trait was lost.
  for (const auto& [room, holds] : cases) EXPECT_TRUE(holds(of(room))) << nameOf(room);
}

}  // namespace
}  // namespace vq::test
