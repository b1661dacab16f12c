/*
 * Takes a screenshot through the real platform loop and compares a pixel of the saved image with
 * what was drawn. An object fills the visible area with one colour, the scripted store asks for a
 * picture, and the loop runs until the store is handed the file.
 */
#include <cstdlib>

#include "game/services/scripted.h"
#include "platform/image.h"
#include "platform/loop.h"
#include "support/folders.h"

namespace vq::test {
namespace {

TEST(Screenshot, IsTheFrameThatTheRealLoopDrew) {
  constexpr Colour painted{200, 40, 90};
  struct Wall : Object {
    Wall(Game& owner, Colour colour) : Object(owner) { tint = colour; }

    void drawOverlayEnd(Draw& draw) override {
      draw.colour = tint;
      draw.alpha = 1;
      draw.rect(draw.visibleArea());
    }
  };

  const support::TempFolder folder;
  ScriptedDesktop store;
  Linked stage({.store = Store::steam}, {.desktopStore = &store});
  // This folder doesn't exist yet, so saving the picture has to create it.
  stage.host.localFolder = folder / "not-made-yet";
  stage.game().spawn<Wall>(painted);
  stage.run(8_ticks);

  // Set before the loop starts, so that it needs neither a display nor a sound device.
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  setenv("ALSOFT_DRIVERS", "null", true);
  store.wantsScreenshot = true;
  int framesLeft = 120;
  platform::run(stage.host, "", "sprIcon"_spr,
                [&] { return stage.program.runFrame() && store.calls.empty() && --framesLeft > 0; });

  const platform::Image image = platform::PackedImage(folder / "not-made-yet/VornalQuibri_001.png").whole();
  const auto [width, height] = image.size;
  // The size is taken from the file, since the loop and not the test decides how large the frame
  // is.
  EXPECT_EQ(store.calls, Lines{fmt::format("VornalQuibri_001.png {}x{}", width, height)});
  EXPECT_EQ(image.at(width / 2, height / 2).colour(), painted);
}

}  // namespace
}  // namespace vq::test
