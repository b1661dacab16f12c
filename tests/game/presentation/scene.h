#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <variant>
#include <vector>

#include "support/stage.h"

namespace vq::test {

/// A stage on which any room can be emptied and filled, with a look at what is drawn and heard.
class Scene : public testing::Test, public Stage {
 protected:
  /// Waits for the boot's loading of the options, which would switch the filter and vibration off.
  Scene() {
    runUntil([this] { return state().optLoaded != OptionsLoaded::notYet; });
    game().options = {};
  }

  rt::Mixer& mixer = host.mixer;

  void visit(
      Room room, std::function<void(RoomSetup&)> setUp = [](RoomSetup&) {}) {
    content.rooms.replace(room, std::move(setUp));
    enter(room);
  }

  /// Enters a room that holds one thing.
  template <typename Kind, typename... Arguments>
  Kind* visitWith(Room room, Arguments... arguments) {
    visit(room, [=](RoomSetup& setUp) { setUp.add<Kind>(arguments...); });
    return game().world.find<Kind>();
  }

  /// A plain instance in the player's place.
  rt::Instance& standIn(Vec position) {
    Object& player = game().spawnAt<Object>(position);
    game().player = player;
    return player;
  }

  template <typename Kind>
  int count() {
    return static_cast<int>(game().world.all<Kind>().size());
  }

  template <typename Command>
  static std::vector<Command> drawn(const std::vector<rt::DrawCommand>& pass) {
    std::vector<Command> found;
    for (const rt::DrawCommand& command : pass)
      if (const auto* match = std::get_if<Command>(&command)) found.push_back(*match);
    return found;
  }

  std::vector<rt::SpriteCommand> copiesOf(Sprite sprite) const {
    std::vector<rt::SpriteCommand> copies = drawn<rt::SpriteCommand>(host.picture.world);
    std::erase_if(copies, [&](const rt::SpriteCommand& copy) { return copy.sprite != sprite; });
    return copies;
  }
};

}  // namespace vq::test
