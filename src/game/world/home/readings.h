#pragma once

#include "game/dialogue/item.h"

// Ways of reading that several things in the home base share.

namespace vq::home {

/// One of the five remarks that follow the first three cells of a row, picked anew at every look.
inline Script anyRemark(Game& game, int row) {
  return [&random = game.random, row](Talk& talk) { talk.page({row, random.whole(3, 7)}); };
}

/// One of the checks after the storm. Its last page says where to go next, and is read again.
inline void inspection(RoomSetup& room, Where where, Key key) {
  item(room, where, {.globSet = key, .again = page(1, 2)});
}

}  // namespace vq::home
