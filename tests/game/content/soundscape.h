#pragma once

#include <set>

#include "rehearsal/occasion.h"

namespace vq::test {

/// What the mixer holds as a room is entered.
struct Soundscape {
  std::set<int> groups;
  std::set<Sound> loops;  ///< Left playing by earlier rooms.
};

/// Found by going through the loading rooms on the way there, and then through the room in which a saved
/// game would resume.
const Soundscape& soundscapeBefore(Room room, rehearsal::Moment moment);

}  // namespace vq::test
