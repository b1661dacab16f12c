#pragma once

// Where the effects and the interface lie among a room's layers. The player is at 0, and lower is in front.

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
inline constexpr int onWall = 50;  ///< Before the room's picture, and behind whatever sorts.
inline constexpr int particles = -50;
inline constexpr int glow = -200;
inline constexpr int weather = -1000;
inline constexpr int cast = -9000;
inline constexpr int burnFog = -9999;
inline constexpr int dodgeFog = -10000;
inline constexpr int liftedGlow = dodgeFog - 100;

// The interface, from the back.
inline constexpr int tapButton = -10000;
inline constexpr int cornerButtons = -15000;
inline constexpr int label = -20000;
inline constexpr int aiChange = label;
inline constexpr int terminal = -20010;
inline constexpr int keyboard = -20020;
inline constexpr int aiPanel = -20030;
inline constexpr int textBox = -20040;
inline constexpr int answers = -20050;
inline constexpr int menus = -999999;
inline constexpr int titleCover = -9999994;
inline constexpr int cover = -100000000;  ///< The fades.
inline constexpr int title = cover - 1;
inline constexpr int frameBars = -999999999;
inline constexpr int debug = -2000000000;

}  // namespace vq::depths
