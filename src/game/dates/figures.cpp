#include "game/dates/figures.h"

#include <string>
#include <utility>

namespace vq::dates {
namespace {

constexpr int playerDepth = -2;
constexpr int eyesDepth = -1005;
constexpr Playback idling{.holdAt = 8, .rest = Rest{15_ticks, 60_ticks}};

// The pictures' names are put together from the partner, the shot and the mood.
constexpr std::string_view names[] = {"Radove", "Vozi", "Vovera", "Rizodu"};

struct Pieces {
  std::string_view portrait;
  std::string_view eyes;
};
constexpr Pieces shotPieces[] = {{"Long01", "01"}, {"Med01", "02"}, {"Close01", "03"}, {"Long02", "04"}};
constexpr Pieces moodPieces[] = {{"normal", "normal"}, {"sad", "sad"}, {"happy", "normal"},
                                 {"surp", "normal"},   {"emb", "sad"}, {"determ", "normal"},
                                 {"cry", "cry"}};

constexpr std::pair<const char*, Sprite> groupEyes[] = {{"radove-eyes", "sprDateRadoveEyes06"_spr},
                                                        {"vozi-eyes", "sprDateVoziEyes06"_spr},
                                                        {"vovera-eyes", "sprDateVoveraEyes06"_spr},
                                                        {"rizodu-eyes", "sprDateRizoduEyes06"_spr}};

Sprite pictureOf(const Game& game, Partner partner, std::string_view ending) {
  const std::string name = fmt::format("sprDate{}{}", names[indexOf(partner)], ending);
  const Sprite picture = game.host.catalog.findSprite(name);
  if (!picture) game.log("The date has no picture '{}'", name);
  return picture;
}

Pieces piecesOf(Partner partner, Shot shot) {
  // The two men are found where they then stay, so their long shot serves to establish them too.
  const bool staysPut = partner == Partner::vozi || partner == Partner::vovera;
  return shotPieces[indexOf(shot == Shot::establishing && staysPut ? Shot::longShot : shot)];
}

bool showsFace(Shot shot) { return shot != Shot::reverse && shot != Shot::group; }

Reel& outOfStep(Game& game, Reel& reel) {
  reel.frame = game.random.whole(0, reel.frameCount() - 1);
  return reel;
}

/// A blink is a picture of shut lids, laid over a face whose eyes are open.
Reel& blink(Game& game, Vec at, Sprite lids, bool mirrored = false) {
  const Playback playback{.rest = blinking.rest, .mirrored = mirrored, .depth = eyesDepth};
  return outOfStep(game, game.spawnAt<Figure>(at, lids, playback));
}

}  // namespace

Portrait::Portrait(Game& owner, Partner partner, Shot shot, bool idle)
    : Figure(owner, {}, idle ? idling : Playback{}), partner_(partner), shot_(shot) {}

void Portrait::create() {
  // Wherever the evening is spent, a face is framed as it is in its owner's own set.
  const rt::PlanInfo& framing =
      showsFace(shot_) ? game.host.catalog[homeSets[indexOf(partner_)]->planOf(shot_)] : world.plan();
  const auto spot = [&](const char* name) { return framing.spots.at(name).corner(); };
  position = spot("portrait");
  if (shot_ == Shot::group) {
    sprite = "sprDateGoodbye_holos"_spr;
    for (const auto& [name, lids] : groupEyes) blink(game, spot(name), lids);
  } else if (shot_ == Shot::reverse) {
    sprite = pictureOf(game, partner_, "Rev01");
  } else {
    eyes_ = blink(game, spot("eyes"),
                  pictureOf(game, partner_, fmt::format("Eyes{}_normal", piecesOf(partner_, shot_).eyes)));
    show(Emotion::normal);
  }
}

void Portrait::show(Emotion mood) {
  if (!showsFace(shot_)) return;
  const Pieces view = piecesOf(partner_, shot_);
  Pieces look = moodPieces[indexOf(mood)];
  const bool radove = partner_ == Partner::radove;
  if (radove && shot_ == Shot::medium && mood == Emotion::determined) look.eyes = look.portrait;

  const Sprite face = pictureOf(game, partner_, fmt::format("{}_{}", view.portrait, look.portrait));
  if (!face) return;
  sprite = face;
  eyes_->sprite = pictureOf(game, partner_, fmt::format("Eyes{}_{}", view.eyes, look.eyes));
  // Smiling eyes are shut already, and from close by Radove cries without blinking.
  const bool stares = radove && shot_ == Shot::closeUp && mood == Emotion::crying;
  eyes_->visible = mood != Emotion::happy && !stares;
}

void placePlayer(RoomSetup& room, Partner partner, Shot shot) {
  if (!hasSpot(room, "player")) return;
  Vec at = room.area("player").corner();
  // Vozi keeps to the right of the picture, and the others to the left.
  Playback playback{.mirrored = partner == Partner::vozi && shot != Shot::reverse, .depth = playerDepth};

  if (shot == Shot::reverse) {
    room.place<Figure>(at, "sprDatePlayerRev01"_spr, playback);
  } else if (shot == Shot::medium) {
    if (playback.mirrored) at.x = 0;
    playback.rest = Rest{90_ticks, 210_ticks};
    outOfStep(room.game, room.place<Figure>(at, "sprDatePlayerMed01"_spr, playback));
  } else {
    const bool seated = partner == Partner::radove || partner == Partner::rizodu;
    room.place<Figure>(at, seated ? "sprDatePlayerLong00"_spr : "sprDatePlayerLong01"_spr, playback);
    blink(room.game, at, seated ? "sprDatePlayerEyes02"_spr : "sprDatePlayerEyes01"_spr, playback.mirrored);
  }
}

void placeWaving(RoomSetup& room, Partner partner) {
  room.place<Figure>("portrait", pictureOf(room.game, partner, "Exit"));
}

}  // namespace vq::dates
