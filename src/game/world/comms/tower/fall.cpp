/*
 * Animates the collapse with objects that run on timers. The tower's two lurch timers arm one
 * another, so it keeps jerking from side to side while a third lowers it. The chunk spawner looks
 * in the world for a tower at every emission, and that decides where the next lumps appear.
 */
#include "game/world/comms/tower/fall.h"

#include "game/core/depths.h"

namespace vq {
namespace {

constexpr Ticks swingTime = 4_ticks;
constexpr Ticks sinkTime = 15_ticks;
constexpr double sinkStep = 6;
constexpr Ticks chunkFrameTime = 3_ticks;
/// Where the lumps come from while the tower is up.
constexpr Rect towerTop{148, 16, 84, 64};

}  // namespace

objCutComms2Tower::objCutComms2Tower(Game& owner) : Object(owner) {
  sprite = "sprCutComms2tower"_spr;
  frameRate = perTick(0.3);
  depth = depths::groundSplash;
  left_.arm(2_ticks);
  sink_.arm(sinkTime);
}

void objCutComms2Tower::animationEnd() {
  frameRate = 0;
  frame = frameCount() - 1;
}

double objCutComms2Tower::swing() { return game.random.whole(3, 6) * 0.5; }

void objCutComms2Tower::lurch(int side) {
  position.x += side * swing();
  (side < 0 ? right_ : left_).arm(swingTime);
}

void objCutComms2Tower::sink() {
  position.y += sinkStep;
  sink_.arm(sinkTime);
}

void objcCTRLchunks::emit() {
  const bool standing = !world.all<objCutComms2Tower>().empty();
  const Vec at = standing ? Vec{game.random.real(towerTop.x, towerTop.x + towerTop.width),
                                game.random.real(towerTop.y, towerTop.y + towerTop.height)}
                          : position;
  emitUpTo<objCutCom2Chunks>(most, at);
}

objCutCom2Chunks::objCutCom2Chunks(Game& owner) : Object(owner) {
  sprite = "sprCutCommsChunks"_spr;
  frameRate = 0;
  depth = depths::particles;
  frame_.arm(chunkFrameTime);
  after(life, [this] { remove(); });
}

void objCutCom2Chunks::advance() {
  // With eight frames the last step goes from 5 to 6: the lump then holds frame 6, and the timer
  // is not armed again.
  if (frame >= frameCount() - 2) return;
  frame += 1;
  frame_.arm(chunkFrameTime);
}

}  // namespace vq
