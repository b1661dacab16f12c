#include <gtest/gtest.h>

#include "game/core/fade.h"
#include "game/player/player.h"
#include "game/world/rift/rift_rooms.h"
#include "inspection.h"
#include "rooms_to_come.h"

// The rooms' check enters the rift's lip before the call, after it and after the blast, as it enters every
// room under every pattern of keys. The blast itself is no way into the room, but it puts the player down
// all the same, and so it is held to what an arrival is.

namespace vq::test {
namespace {

TEST(TheRiftsBlast, PutsThePlayerDownAsAnArrivalWould) {
  Faults faults;
  const Room lip = "riftMain"_room;
  Inspection blast({lip, rehearsal::momentsOf(contentWithStandIns(), lip).front(), 0, {76, 378}}, faults);
  Game& game = blast.game();
  game.progress.set("cutRiftLookout02"_key);
  blast.run(9_frames);
  const auto* trigger = game.world.find<objTrigRift>();
  ASSERT_TRUE(trigger) << "no trigger once the call has been heard";
  game.player->position = trigger->bounds().centre();

  blast.run();
  ASSERT_TRUE(game.progress.done("rft_tr0"_key));
  for (int frame = 0; frame < 30 * rt::framesPerSecond && (game.state.cc_control() || anyFade(game)); ++frame)
    blast.run();
  EXPECT_FALSE(game.state.cc_control()) << "the controls never come back";
  EXPECT_EQ(nameOf(game.room()), nameOf(lip));
  blast.checkArrival({lip, game.player->position});
  blast.checkLanding(lip);
  for (const auto& [what, when] : faults) ADD_FAILURE() << what;
}

}  // namespace
}  // namespace vq::test
