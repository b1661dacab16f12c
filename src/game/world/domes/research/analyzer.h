#pragma once

#include "game/core/room_setup.h"
#include "game/core/rooms.h"

// The plant analyzer, from its case in the lobby to its station in the garden, and the samples that it asks
// for.

namespace vq::research {

/// The families of plants that the analyzer asks for, in its order.
enum class Family { mosses, ferns, flowers };

/// The stage of the hunt while a family is asked for, and once it has been analysed.
constexpr int asked(Family family) { return static_cast<int>(family) + 1; }
constexpr int analysed(Family family) { return static_cast<int>(family) + 4; }

enum class Sample {
  bucketMoss,
  pathMoss,
  trayMoss,
  pottedFern,
  hangingFern,
  treeFern,
  marigolds,
  clover,
  orchid
};

/// A plant that can be scanned only while its family is asked for as the room starts. It glints at the
/// spot of its name with "-glint" added, while it can be scanned.
void sample(RoomSetup& room, Where where, Sample kind);

/// Something to read until the first notes are, then something to carry off. True while it is there.
bool portableAnalyzer(RoomSetup& room, Where where);

/// The analyzer, set up in the garden: its picture at the spot of that name with "-stand" added.
void station(RoomSetup& room, Where where);

/// Which of the station's results a use of it leads to.
Room analysis(const Game& game);

void addAnalyzerRooms(Rooms& rooms);

}  // namespace vq::research
