/*
 * Drops rubble from a ceiling and chooses how it sounds in the current room. scr_FXrubble() spawns
 * a short-lived controller, whose timer spawns one piece at a time, and each piece plays its sound
 * as it is made and removes itself when its animation ends.
 */
#include "game/presentation/rubble.h"

#include <array>
#include "game/core/depths.h"
#include "game/presentation/chance.h"

namespace vq {
namespace {

constexpr std::array openRubble{"sndGenericRubble2"_snd, "sndGenericRubble6"_snd, "sndGenericRubble7"_snd};
constexpr std::array muffledRubble{"sndGenericRubble2w"_snd, "sndGenericRubble7w"_snd};
// The repeat gives the first sound two of the three entries. Three entries also match `openRubble`
// in type, which the choice in objFXrubble01 needs in order to compile.
constexpr std::array muffledPiece{"sndGenericRubble2w"_snd, "sndGenericRubble2w"_snd,
                                  "sndGenericRubble7w"_snd};

class objCTRLSFX : public Object {
 public:
  objCTRLSFX(Game& owner, Rect ceiling) : Object(owner), ceiling_(ceiling) {
    drop_.arm(4_ticks);
    after(64_frames, [this] { remove(); });
  }

 private:
  template <typename Piece>
  void drop() {
    constexpr std::size_t mostOfAKind = 6;
    // Counts the pieces of this kind in the whole world, including those of other controllers. At
    // six it returns without re-arming the timer.
    if (world.all<Piece>().size() >= mostOfAKind) return;
    game.spawnAt<Piece>(somewhereIn(game, ceiling_));
    drop_.arm(8_ticks);
  }

  Rect ceiling_;
  Timer drop_{this, [this] { game.random.whole(0, 1) == 0 ? drop<objFXrubble01>() : drop<objFXrubble02>(); }};
};

}  // namespace

std::span<const Sound> rubbleSounds(bool muffled) {
  if (muffled) return muffledRubble;
  return openRubble;
}

bool mufflesRubble(const Game& game) { return game.content.rooms.traitsOf(game.room()).mufflesRubble; }

Rubble::Rubble(Game& owner, Sprite picture, std::span<const Sound> sounds) : Object(owner) {
  sprite = picture;
  frameRate = perTick(0.3);
  depth = depths::particles;
  game.playEffect(game.random.pick(sounds));
}

objFXrubble01::objFXrubble01(Game& owner)
    : Rubble(owner, "sprFXrubble01"_spr, mufflesRubble(owner) ? muffledPiece : openRubble) {}

objFXrubble02::objFXrubble02(Game& owner) : Rubble(owner, "sprFXrubble02"_spr, openRubble) {}

void scr_FXrubble(Game& game, double x1, double x2, double y) {
  constexpr double scatter = 8;
  // The pieces start within 8 units above `y`: for a `y` of 100, between 92 and 100.
  game.spawn<objCTRLSFX>(Rect::between({x1, y - scatter}, {x2, y}));
}

}  // namespace vq
