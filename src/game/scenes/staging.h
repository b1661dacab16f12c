#pragma once

#include "game/core/room_setup.h"
#include "game/dialogue/talk.h"

// What several chains of scenes have in common.

namespace vq {

/// A loop that ends with the room.
void heardHere(RoomSetup& room, Sound sound, double volume = 1);

/// On the last day, puts the burning sky in place of the layer in slot 0.
void skyOfTheDay(RoomSetup& room);

struct Option {
  TextName answer;
  TextName reply;
};

/// One page that asks for one of two answers.
Script eitherOr(TextName question, Option first, Option second);

}  // namespace vq
