#pragma once

#include "gallery/request.h"

namespace gallery {

/// Puts a freshly booted game into a story state that fits the room, changes that as requested, and
/// sends it there.
void sendTo(vq::Game& game, vq::Room room, const Request& request);

}  // namespace gallery
