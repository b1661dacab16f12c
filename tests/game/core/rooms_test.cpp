/*
 * Checks how Rooms keeps the traits of a room apart from the code that builds it, so that either
 * may come without the other, and that traits are given at most once.
 */
#include "game/core/rooms.h"

#include <gtest/gtest.h>

#include "runtime/error.h"

namespace vq::test {
namespace {

const auto nothing = [](RoomSetup&) {};

TEST(RoomTraits, ARoomKeepsWhatItWasToldWhetherOrNotItIsBuilt) {
  Rooms rooms;
  rooms.describe("comms2OutA1"_room, {.weather = Weather::rain, .shelteredWeather = true});
  EXPECT_FALSE(rooms.has("comms2OutA1"_room));
  // Adding a room without traits keeps those it was described with; adding it with traits counts
  // as a second description and throws.
  rooms.add("comms2OutA1"_room, nothing);
  rooms.add("commsStart"_room, nothing, {.clouds = true});
  rooms.replace("commsStart"_room, nothing);

  EXPECT_EQ(rooms.traitsOf("comms2OutA1"_room).weather, Weather::rain);
  EXPECT_TRUE(rooms.traitsOf("comms2OutA1"_room).shelteredWeather);
  EXPECT_TRUE(rooms.traitsOf("commsStart"_room).clouds) << "a stand-in keeps the room's traits";
  // A room never mentioned gets the defaults.
  EXPECT_EQ(rooms.traitsOf("commsA1F"_room).weather, Weather::none);
  EXPECT_EQ(rooms.traitsOf("commsA1F"_room).nightShade, RoomTraits{}.nightShade);
}

TEST(RoomTraits, ARoomIsDescribedOnlyOnce) {
  Rooms rooms;
  rooms.describe("comms2OutA1"_room, {.weather = Weather::rain});
  EXPECT_THROW(rooms.describe("comms2OutA1"_room, {.weather = Weather::snow}), rt::FatalError);
  EXPECT_THROW(rooms.add("comms2OutA1"_room, nothing, {.clouds = true}), rt::FatalError);
  // The refused calls have left the first description as it was.
  EXPECT_EQ(rooms.traitsOf("comms2OutA1"_room).weather, Weather::rain);

  rooms.add("commsStart"_room, nothing, {.clouds = true});
  // Even empty traits count as a second description.
  EXPECT_THROW(rooms.describe("commsStart"_room, {}), rt::FatalError);
}

}  // namespace
}  // namespace vq::test
