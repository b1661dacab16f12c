#pragma once

// Where the effects lie among a room's layers. The player is at 0, and lower is in front.

namespace vq::depths {

inline constexpr int screenFilter = 1000000;  ///< First of all in the overlay, as it shows the world.
inline constexpr int weatherOutside = 100000;
inline constexpr int lightningOutside = 10099;
inline constexpr int litLayer = 1005;  ///< The layer that a power cut hides.
inline constexpr int bolt = 850;
inline constexpr int risingRocks = 820;
inline constexpr int panorama = 800;
inline constexpr int distance = 600;  ///< Birds and far smoke.
inline constexpr int groundSplash = 100;
inline constexpr int particles = -50;
inline constexpr int glow = -200;
inline constexpr int weather = -1000;
inline constexpr int cast = -9000;
inline constexpr int burnFog = -9999;
inline constexpr int dodgeFog = -10000;
inline constexpr int liftedGlow = dodgeFog - 100;

}  // namespace vq::depths
