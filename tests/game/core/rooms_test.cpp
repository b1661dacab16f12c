#include "game/core/rooms.h"

#include <gtest/gtest.h>

#include "runtime/error.h"

namespace vq::test {
namespace {

const auto nothing = [](RoomSetup&) {};

TEST(RoomTraits, ARoomKeepsWhatItWasToldWhetherOrNotItIsBuilt) {
  Rooms rooms;
  rooms.describe(Room::comms2OutA1, {.weather = Weather::rain, .shelteredWeather = true});
  EXPECT_FALSE(rooms.has(Room::comms2OutA1));
  rooms.add(Room::comms2OutA1, nothing);
  rooms.add(Room::commsStart, nothing, {.clouds = true});
  rooms.replace(Room::commsStart, nothing);

  EXPECT_EQ(rooms.traitsOf(Room::comms2OutA1).weather, Weather::rain);
  EXPECT_TRUE(rooms.traitsOf(Room::comms2OutA1).shelteredWeather);
  EXPECT_TRUE(rooms.traitsOf(Room::commsStart).clouds) << "a stand-in keeps the room's traits";
  EXPECT_EQ(rooms.traitsOf(Room::commsA1F).weather, Weather::none);
  EXPECT_EQ(rooms.traitsOf(Room::commsA1F).nightShade, RoomTraits{}.nightShade);
}

TEST(RoomTraits, ARoomIsDescribedOnlyOnce) {
  Rooms rooms;
  rooms.describe(Room::comms2OutA1, {.weather = Weather::rain});
  EXPECT_THROW(rooms.describe(Room::comms2OutA1, {.weather = Weather::snow}), rt::FatalError);
  EXPECT_THROW(rooms.add(Room::comms2OutA1, nothing, {.clouds = true}), rt::FatalError);
  EXPECT_EQ(rooms.traitsOf(Room::comms2OutA1).weather, Weather::rain);

  rooms.add(Room::commsStart, nothing, {.clouds = true});
  EXPECT_THROW(rooms.describe(Room::commsStart, {}), rt::FatalError);
}

}  // namespace
}  // namespace vq::test
