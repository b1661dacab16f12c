/*
 * Checks what light, fog and the screen filter put on the picture. Each test enters a room, lets
 * frames pass and searches the draw commands that the host has recorded: sprites in the world
 * pass, the filter's surfaces in the overlay, and glows in either, depending on the filter.
 * Lighting makes both fogs itself, whereas Boot leaves that to the logo room, which is what it
 * tests.
 */
#include "game/core/depths.h"
#include "game/core/markers.h"
#include "game/presentation/crt.h"
#include "game/presentation/fog.h"
#include "game/presentation/glows.h"
#include "game/presentation/markers.h"
#include "game/presentation/overlays.h"
#include "scene.h"

namespace vq::test {
namespace {

class Lighting : public Scene {
 protected:
  Lighting() {
    game().ensure<objFogBurn>();
    game().ensure<objFogDodge>();
  }

  // at() throws when no such sprite was drawn, which fails the test instead of reading past the
  // end.
  rt::SpriteCommand burnFog() const { return copiesOf("sprFogBurn_v2"_spr).at(0); }

  /// How many casts lie over the picture, in either pass.
  int casts() const {
    int found = 0;
    for (const auto* pass : {&host.picture.world, &host.picture.overlay})
      for (const rt::RectCommand& rect : drawn<rt::RectCommand>(*pass))
        found += rect.paint.colour == castColour;
    return found;
  }

  std::vector<rt::ShaderPass> shaderPasses() const {
    std::vector<rt::ShaderPass> passes;
    for (const rt::SurfaceCommand& command : drawn<rt::SurfaceCommand>(host.picture.overlay))
      if (command.pass) passes.push_back(*command.pass);
    return passes;
  }
};

using Boot = Scene;

TEST_F(Boot, TheLogoRoomMakesTheFog) {
  ASSERT_GE(runUntilIn("logoTitle"_room), 0);
  run(7_ticks);
  EXPECT_EQ(count<Fog>(), 2);
}

TEST_F(Lighting, NightFallsOnTheHomeBaseButNotOnItsScenesOrDates) {
  state().dayTime = DayTime::night;
  visit("colAhub"_room);
  EXPECT_EQ(burnFog().paint.alpha, 0.75);
  EXPECT_EQ(casts(), 1);
  visitWith<DateMarker>("dateWin01_00"_room);
  EXPECT_EQ(burnFog().paint.alpha, 0.85);
  EXPECT_EQ(casts(), 0);
  visitWith<objCutParent>("cutHoloSim"_room);
  EXPECT_EQ(burnFog().paint.alpha, 1);
  EXPECT_EQ(casts(), 0);

  visitWith<objGUInoFilter>("colAhub"_room);
  run();
  EXPECT_TRUE(copiesOf("sprFogBurn_v2"_spr).empty());
  visit("colAHallE"_room);
  run();
  EXPECT_EQ(casts(), 1);
}

TEST_F(Lighting, TheFogDoesNotJumpBetweenTheTitleAndTheFirstCard) {
  visit("titleNew"_room);
  game().world.camera.position = {1000, 830};
  run();
  // Compared relative to the camera, which need not stand at the same point in the next room.
  // Equal world positions would not show that the fog stays put on the screen.
  const Vec onScreen = burnFog().position - game().world.camera.position;
  Fog_SaveTransitionPhase(game());
  visit("introCredits"_room);
  EXPECT_EQ(burnFog().position - game().world.camera.position, onScreen);
}

TEST_F(Lighting, ThePowerStuttersBackWhenTheConnectorIsMended) {
  visit("colB1serv1"_room, [](RoomSetup& room) {
    room.game.world.layers = {rt::Layer{}};
    room.game.world.layers.front().depth = depths::litLayer;
    room.add<objFXdark>();
    room.add<objLightSm>();
    // Ignoring the dark, this is the one glow drawn while the power is off. Both are drawn once it
    // is back.
    room.add<objLightSm>(Glow{.ignoreDark = true});
  });
  const auto glows = [&] { return drawn<rt::EllipseCommand>(host.picture.world).size(); };
  const rt::Layer& lit = game().world.layers.front();
  run();
  EXPECT_EQ(casts(), 1);
  EXPECT_EQ(glows(), 1u);
  EXPECT_FALSE(lit.visible);

  progress().set("clb_looseCon01"_key);
  EXPECT_EQ(runUntil([&] { return mixer.playing("sndColB1lightsOn1"_snd); }), 5);
  EXPECT_EQ(runUntil([&] { return casts() == 0; }), 30);
  // The dark returns 2 to 7 frames after it first lifted, so a single change from dark to light
  // would fail here.
  EXPECT_GE(runUntil([&] { return casts() == 1; }, 7_frames), 2);
  ASSERT_GE(runUntil([&] { return lit.visible; }, 62_ticks), 0);
  EXPECT_EQ(casts(), 0);
  EXPECT_EQ(glows(), 2u);

  visitWith<objFXdark>("colB1entrance"_room);
  // The flag set above lights this room, but not the next one visited.
  EXPECT_EQ(casts(), 0);
  visitWith<objFXdark>("colB1SCR"_room);
  EXPECT_EQ(casts(), 1);
}

TEST_F(Lighting, AGlowComesThroughTheFlickerAndGoesBackToItsOwnDepth) {
  state().currentArea = Area::terraforming;
  visit("terraRoom01"_room, [](RoomSetup& room) {
    room.add<objFXflicker>();
    room.add<objLightSm>().depth = 40;
  });
  const objLightSm& glow = *game().world.find<objLightSm>();
  run();
  // A smaller depth is drawn nearer the viewer, so the glow lies over the fog while the flicker
  // lasts.
  EXPECT_LT(glow.depth, depths::dodgeFog);
  run(20_ticks);
  EXPECT_EQ(glow.depth, 40);
}

TEST_F(Lighting, APulseWaitsForItsLongerSide) {
  visitWith<objLightSm>(testRoom, Glow{.size = {16, 16}, .pulseTo = Vec{64, 32}});
  const auto size = [&] {
    const Rect area = drawn<rt::EllipseCommand>(host.picture.world).at(0).area;
    return Vec{area.width, area.height};
  };
  // The width has 48 pixels to grow and the height 16, at a pixel a frame, so the height waits at
  // 32 for the width. Both then turn back together, to 63 by 31, and the width's remaining 47
  // pixels set the length of the return.
  ASSERT_GE(runUntil([&] { return size() == Vec{64, 32}; }, 48_frames), 0);
  run();
  EXPECT_EQ(size(), (Vec{63, 31}));
  EXPECT_EQ(runUntil([&] { return size() == Vec{16, 16}; }), 47);
}

TEST_F(Lighting, TheFilterRunsItsPresetsPassesAndLeavesTheGlowsSharp) {
  for (const auto& [preset, passes] : {std::pair{CrtPreset::base, 7u},
                                       {CrtPreset::RGB, 2u},
                                       {CrtPreset::SVideo, 6u},
                                       {CrtPreset::Tube_Only, 1u}}) {
    visitWith<obj_Rastoline_PresetBase>(testRoom, preset);
    EXPECT_FALSE(host.picture.presentWorld);
    EXPECT_EQ(shaderPasses().size(), passes);
  }
  game().spawnAt<objLightSm>({100, 50}, Glow{.size = {16, 16}});
  run();
  // A room pixel covers 6 canvas pixels: (100 - 8) * 6 = 552, (50 - 8) * 6 = 252 and 16 * 6 = 96.
  // The glow is drawn in the overlay, apart from the filtered picture.
  EXPECT_EQ(drawn<rt::EllipseCommand>(host.picture.overlay).at(0).area, (Rect{552, 252, 96, 96}));
  EXPECT_TRUE(std::holds_alternative<rt::TargetCommand>(host.picture.overlay.front()));

  game().options.crtFilter = false;
  // Brings the next look at the option forward to one frame from now, so the test need not wait
  // for it.
  game().world.find<obj_Rastoline_PresetBase>()->syncOption.arm(1_frames);
  run();
  const std::vector shown = drawn<rt::SurfaceCommand>(host.picture.overlay);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].smooth);
  EXPECT_EQ(shown[0].area, (Rect{0, 0, 1920, 1080}));
}

}  // namespace
}  // namespace vq::test
