#pragma once

#include "game/dialogue/talk.h"

namespace vq::home {

/// Today's edition of the AI's newspaper. It reports on the last date, and runs an extra column when
/// the player brought that partner something.
void gazette(Talk& talk);

}  // namespace vq::home
