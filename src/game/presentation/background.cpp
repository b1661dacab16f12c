/*
 * Draws outdoor backdrops as strips tiled across the view, each placed at its own share of a
 * common scroll so that they slide against each other. The room's traits choose the table of
 * strips; the scroll is either the left edge of the view or `sp_`, which `step` advances in flight
 * and in the tube. A separate object shows a picture that jumps between random frames.
 */
#include "game/presentation/background.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "game/core/depths.h"
#include "game/presentation/chance.h"
#include "game/presentation/skies.h"

namespace vq {
namespace {

/// One strip of the landscape, and how fast it slides against the others.
struct Row {
  Sprite image;
  // Multiplies the scroll: at scroll 200 a factor of 0.15 puts a copy at x 30, and a factor of 0.5
  // puts one at 100.
  double factor;
  double height;
};

void drawRows(Draw& draw, double scroll, std::span<const Row> rows) {
  // Table order is drawing order, so a later row covers an earlier one.
  for (const Row& row : rows)
    draw_sprite_tiled_horizontal(draw, row.image, {scroll * row.factor, row.height});
}

/// The hills round the colony, from the furthest range to the nearest slope.
constexpr std::array<Row, 6> hillsAt(const std::array<double, 6>& heights) {
  // Heights are matched to pictures by position alone, so the arrays passed in must keep this
  // order.
  return {{{"bgOutsideBack4"_spr, 0.15, heights[0]},
           {"bgOutsideBack3"_spr, 0.2, heights[1]},
           {"bgOutsideBack2"_spr, 0.25, heights[2]},
           {"bgOutsideBack1"_spr, 0.3, heights[3]},
           {"bgOutsideMid1"_spr, 0.4, heights[4]},
           {"bgOutsideFore1"_spr, 0.5, heights[5]}}};
}

constexpr std::array plain = hillsAt({352, 354, 359, 359, 399, 421});
constexpr std::array lookout = hillsAt({70, 72, 76, 76, 106, 128});
constexpr std::array towerTop = hillsAt({74, 76, 81, 81, 121, 142});
/// The colony stands in place of the last.
constexpr std::array behindColony = hillsAt({80, 82, 86, 86, 116, 0});
// Entry 0 belongs to act 1, which is why `colonyInAct` subtracts one.
constexpr std::array colonyByAct{"cutColAoutside_01"_spr, "cutColAoutside_02"_spr, "cutColAoutside_03"_spr,
                                 "cutColAoutside_04"_spr};

/// As shares of half the ground's speed.
constexpr Row flight[] = {
    {"bgOutsideBack4"_spr, 0.5, 58}, {"bgOutsideBack3"_spr, 0.6, 60}, {"bgOutsideBack2"_spr, 0.75, 64},
    {"bgOutsideBack1"_spr, 0.8, 64}, {"bgOutsideMid1"_spr, 0.85, 94}, {"bgOutsideFore2"_spr, 2, 116},
    {"bgClouds3sm"_spr, 0.8, -48},   {"bgClouds2sm"_spr, 0.85, -82},  {"bgClouds1sm"_spr, 1, -78},
};

// The two rows with factor 0 stay at x 0 wherever the view goes, and the rows after them are drawn
// over them.
constexpr Row tubeLand[] = {
    {"bgOutsideMid1"_spr, 0, 128},      {"bgFloorOutside01"_spr, 0, 250},  {"bgOutsideBack4"_spr, 0.15, 106},
    {"bgOutsideBack3"_spr, 0.2, 108},   {"bgOutsideBack2"_spr, 0.25, 112}, {"bgOutsideBack1"_spr, 0.3, 112},
    {"bgFloorOutside01"_spr, 0.4, 132},
};
// Scrolled by `sp_` and not by the view, so the clouds drift even while the camera rests.
constexpr Row tubeClouds[] = {
    {"bgClouds3sm"_spr, 0.2, -32}, {"bgClouds2sm"_spr, 0.33, -64}, {"bgClouds1sm"_spr, 0.5, -60}};

void drawColony(Draw& draw, int act) {
  const double view = draw.visibleArea().x;
  // Leaves out the sixth row, whose height of 0 is only there to fill the array.
  drawRows(draw, view, std::span(behindColony).first<5>());
  draw_sprite_tiled_horizontal(draw, colonyInAct(act), {view * 0.45, 0});
  draw_sprite_tiled_horizontal(draw, "bgColAoutside_FGhills"_spr, {view * 0.6, 52});
}

}  // namespace

// Acts out of range take the nearest picture: act 0 gives the first, act 6 the fourth.
Sprite colonyInAct(int act) { return colonyByAct[indexOf(std::clamp<int>(act, 1, colonyByAct.size()) - 1)]; }

void draw_sprite_tiled_horizontal(Draw& draw, Sprite sprite, Vec at, double frame) {
  draw.tiled(sprite, at, {.frame = frame}, true, false);
}

objBGCTRL::objBGCTRL(Game& owner) : Object(owner) {
  depth = depths::panorama;
  frameRate = perTick(0.25);
}

void objBGCTRL::roomStart() {
  setUpSky(game);
  // Replaces the depth from the constructor; a room without this trait leaves it as it is.
  if (const std::optional<int> inFront = traits().backdropDepth) depth = *inFront;
}

const RoomTraits& objBGCTRL::traits() const { return game.content.rooms.traitsOf(game.room()); }

void objBGCTRL::step() {
  const RoomTraits& here = traits();
  // The sign decides which way the rows slide, so the flight home runs opposite to the flight out.
  if (here.flight == Flight::out) sp_ -= perTick(6);
  if (here.flight == Flight::home) sp_ += perTick(6);
  if (here.backdrop == Backdrop::tube) sp_ -= perTick(1);
  // The sky keeps up with the view, or a second sun would rise on the way to the shuttle.
  if (here.skyKeepsUpWithView)
    if (rt::Layer* sky = world.layer("sky")) sky->offset.x = world.camera.position.x - 8;
  if (here.farLayerRise)
    if (rt::Layer* layer = world.layerInSlot(1))
      layer->offset.y = world.camera.position.y * *here.farLayerRise;
  // The speeds are set again on every step for as long as `viewRisen` holds, not just once.
  if (viewRisen)
    for (const auto& [slot, speed] : here.layerSpeedsOnceRisen) setSlotSpeed(game, slot, speed);
}

void objBGCTRL::draw(Draw& draw) {
  draw.alpha = 1;
  // Drawn before the backdrop, so the hills cover the foot of the rocks wherever they overlap.
  drawRocks(draw);
  const double view = draw.visibleArea().x;
  switch (traits().backdrop) {
    case Backdrop::plain: return drawRows(draw, view, plain);
    case Backdrop::lookout: return drawRows(draw, view, lookout);
    case Backdrop::towerTop: return drawRows(draw, view, towerTop);
    case Backdrop::colony: return drawColony(draw, state.whichAct);
    // Ignores the act in the state and shows the colony as it is in the last one.
    case Backdrop::colonyAtTheEnd: return drawColony(draw, lastAct);
    // With the scroll halved, the row of factor 2 moves the full 6 pixels a tick, and the one of
    // factor 0.5 moves 1.5.
    case Backdrop::flight: return drawRows(draw, sp_ / 2, flight);
    case Backdrop::tube: return drawTube(draw);
    case Backdrop::none: break;
  }
}

void objBGCTRL::drawRocks(Draw& draw) const {
  const RoomTraits& here = traits();
  if (state.whichDay != lastDay || !here.risingRocks) return;
  // A room that names no key in `rocksAfter` shows them all through the last day.
  if (here.rocksAfter && !progress.done(here.rocksAfter)) return;
  draw_sprite_tiled_horizontal(draw, "bgDay16Rocks"_spr, {0, here.rocksHeight}, frame);
}

void objBGCTRL::drawTube(Draw& draw) const {
  // The sky sits 16 pixels higher until this key is done.
  draw_sprite_tiled_horizontal(draw, "bgIntroSky1"_spr, {0, progress.done("ter_trDone"_key) ? 0.0 : -16.0});
  drawRows(draw, draw.visibleArea().x, tubeLand);
  drawRows(draw, sp_, tubeClouds);
  draw_sprite_tiled_horizontal(draw, Sprite{"tilesTerra_tube"}, {});
}

objBGdateGoodbye_03::objBGdateGoodbye_03(Game& owner, Sprite picture) : Object(owner) {
  sprite = picture;
  frameRate = perTick(0.3);
  depth = depths::panorama;
  // The first jump takes longer to come, 90 to 120 ticks, than the later ones, which follow after
  // 45 to 75.
  skip_.arm(between(game, 90_ticks, 120_ticks));
}

void objBGdateGoodbye_03::skip() {
  // Both ends can be drawn, hence the minus one. The frame already showing may come up again, and
  // the animation runs on from whichever is picked.
  frame = game.random.whole(0, frameCount() - 1);
  skip_.arm(between(game, 45_ticks, 75_ticks));
}

}  // namespace vq
