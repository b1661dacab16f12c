#pragma once

#include "game/core/room_setup.h"

namespace vq {

/// One of the three sets of pages of Radove's novel, `com_pages1` to `com_pages3`. The chapters come in
/// order, whichever set is found first; only the label belongs to the set.
void manuscript(RoomSetup& room, Where where, Key set, Sprite sprite);

}  // namespace vq
