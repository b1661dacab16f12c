#pragma once

#include "game/core/room_setup.h"
#include "game/dates/lighting.h"
#include "game/dates/step.h"

namespace vq::dates {

/// A place that the simulator can put on. Its pictures hold the scenery, the sky and the light.
struct Set {
  Partner host;  ///< `none` for a place that is visited with whoever the player has chosen.
  Sound music;
  rt::Plan opening;  ///< Behind the first step.
  rt::Plan wide;     ///< Behind the long, the reverse and the group shot.
  rt::Plan medium;
  rt::Plan closeUp;
  rt::Plan parting;
  std::optional<Lighting> lighting = {};

  Partner partner(const State& state) const { return host == Partner::none ? state.whoDate : host; }
  rt::Plan planOf(Shot shot) const;
};

// clang-format off
inline constexpr Set flat{Partner::radove, "sndBGMDateRadove"_snd, "dateRadoveEstablishing"_plan,
    "dateRadoveLong"_plan, "dateRadoveMedium"_plan, "dateRadoveClose"_plan, "dateRadoveExit"_plan};
inline constexpr Set terrace{Partner::vozi, "sndBGMdateVozi"_snd, "dateVoziEstablishing"_plan,
    "dateVoziLong"_plan, "dateVoziMedium"_plan, "dateVoziClose"_plan, "dateVoziExit"_plan};
inline constexpr Set office{Partner::vovera, "sndBGMdateVovera"_snd, "dateVoveraEstablishing"_plan,
    "dateVoveraLong"_plan, "dateVoveraMedium"_plan, "dateVoveraClose"_plan, "dateVoveraExit"_plan};
inline constexpr Set farm{Partner::rizodu, "sndBGMdateRizodu"_snd, "dateRizoduEstablishing"_plan,
    "dateRizoduLong"_plan, "dateRizoduMedium"_plan, "dateRizoduClose"_plan, "dateRizoduExit"_plan};

inline constexpr Set aurora{Partner::none, "sndBGMmegadate"_snd, "megadate01Opening"_plan,
    "megadate01Reverse"_plan, "megadate01Medium"_plan, "megadate01Close"_plan, "megadate01Opening"_plan,
    Lighting{.ambient = {214, 208, 232}, .rim = {143, 240, 205}}};
inline constexpr Set lookout{Partner::none, "sndBGMmegadate"_snd, "megadate02Opening"_plan,
    "megadate02Reverse"_plan, "megadate02Medium"_plan, "megadate02Close"_plan, "megadate02Opening"_plan,
    Lighting{.ambient = {238, 220, 232}, .rim = {255, 196, 160}}};
inline constexpr Set afterwards{Partner::none, "sndBGMmegadate"_snd, "megadate03Opening"_plan,
    "megadate03Reverse"_plan, "megadate03Medium"_plan, "megadate03Close"_plan, "megadate03Reverse"_plan,
    Lighting{.ambient = {210, 198, 232}, .rim = {146, 205, 255}}};
inline constexpr Set chamber{Partner::none, "sndBGMgoodbye"_snd, "goodbyeGroup"_plan,
    "goodbyeGroup"_plan, "goodbyeNear"_plan, "goodbyeNear"_plan, "goodbyeGroup"_plan,
    Lighting{.ambient = {228, 226, 236}, .rim = {143, 240, 220}}};
// clang-format on

/// Each partner's own place.
inline constexpr std::array homeSets{&flat, &terrace, &office, &farm};

/// Starts the music, and whatever moves in the room's picture: birds, snow, a cloud, the rocks.
void dress(RoomSetup& room, const Set& set);

/// Lights the people to suit the set. The group has a glow of its own.
void light(RoomSetup& room, const Set& set, Shot shot);

// In a picture larger than the screen, the spot `view` is where the people are.
/// The camera comes to them from the picture's corner.
void panIn(RoomSetup& room);
/// The camera drifts off them, towards the sky.
void panAway(RoomSetup& room);

bool hasSpot(const RoomSetup& room, std::string_view name);

}  // namespace vq::dates
