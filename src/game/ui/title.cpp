/*
 * Runs the title screen and its three ways out. Each way calls leave(), which marks the title as
 * being left and fades the music, and then sets its later stages on delays. step() moves the three
 * opacities and, for a new game, the camera pan, whose end changes the room; the other two ways
 * change it from a delay. The draw methods only read the opacities, so starting a dissolve is
 * enough to make a part vanish.
 */
#include "game/ui/title.h"

#include <algorithm>

#include "game/core/depths.h"
#include "game/core/fade.h"
#include "game/core/room_setup.h"
#include "game/dialogue/ai_panel.h"
#include "game/presentation/background.h"
#include "game/presentation/fog.h"
#include "game/presentation/sound/room_sound.h"
#include "game/save/checkpoint.h"

namespace vq {
namespace {

constexpr Vec titlePanTarget{1035, 843};
constexpr Ticks titlePanDuration = 240_ticks;
constexpr int musicFadeMilliseconds = 300;

constexpr Vec artSize{320, 180};
constexpr Vec companyPlace{156, 78};
constexpr double logoScale = 3;
constexpr Vec logoPlace{0.04, 0.3};  ///< In shares of the canvas.
constexpr Vec noticePlace{120, 30};  ///< From the left edge, and up from the bottom border.
constexpr Colour noticeColour{145, 167, 184};

}  // namespace

void objTitleMain::Dissolve::step() {
  // Stops at 0; a rate of 0.05 a tick empties a full opacity in 20 ticks.
  if (running) alpha = std::max(alpha - rate, 0.0);
}

objTitleMain::objTitleMain(Game& owner) : Object(owner) {
  // The sky dissolves in front of the black that a new game starts from.
  depth = depths::title;
  sprite = "sprTitleArtStars"_spr;
  frameRate = 0.25;
}

void objTitleMain::create() {
  state.titleScreen = true;
  state.hideFilter = state.fogTransitionActive = false;
  // Entered as current music so that the pause controller's resume() finds the loop and ramps it
  // up again.
  state.currentMusic[1] = "sndBGMtitleLoop"_snd;
  game.mixer.loop("sndBGMtitleLoop"_snd);
  game.mixer.setGain("sndBGMtitleLoop"_snd, game.options.musicVol);
}

void objTitleMain::startNewGame() {
  leave(15_ticks);
  after(2_frames, [this] { fadeArt(); });
  after(60_frames, [this] {
    // Giving the start a value is what sets step() panning, from wherever the camera stands by
    // then. The black cover starts to dissolve in the same moment.
    titlePanStart_ = world.camera.position;
    cover_.running = state.tileFilter = true;
  });
  after(70_frames, [this] { logo_.running = true; });
}

void objTitleMain::continueGame() {
  // The music's stop is due after 15 ticks but the room changes after 8, so roomEnd() is what ends
  // the loop here.
  leave(15_ticks);
  art_.running = true;
  after(2_ticks, [this] {
    logo_.running = true;
    fadeArt();
    startFade(game);
  });
  after(8_ticks, [this] {
    game.log("objTitleMain (alarm[5]): should be going to load room; global.checkPoint is {}",
             static_cast<int>(state.checkPoint));
    game.goTo(loadingRoomFor(state));
  });
}

void objTitleMain::startOver() {
  // No dissolve is started on this way; the picture stays whole beneath the fade.
  leave(8_ticks);
  after(2_ticks, [this] { startFade(game); });
  after(30_ticks, [this] { game.goTo("saveReset"_room); });
}

void objTitleMain::leave(Ticks musicStop) {
  // Once this is set, step() stops writing the volume, which would otherwise undo the music's fade
  // while guiOn is set.
  leaving_ = true;
  for (objSoundBGM* sounds : world.all<objSoundBGM>()) sounds->fadeMe = SoundFade::fading;
  game.mixer.setGain("sndBGMtitleLoop"_snd, 0, musicFadeMilliseconds);
  after(musicStop, [this] { game.mixer.stop("sndBGMtitleLoop"_snd); });
}

void objTitleMain::fadeArt() {
  art_.running = true;
  game.ensure<objFadeIn>();
  world.removeAll<objAIInTitle>();
}

void objTitleMain::step() {
  // The volume row can be heard while it is being set.
  if (!leaving_ && state.guiOn) game.mixer.setGain("sndBGMtitleLoop"_snd, game.options.musicVol);
  for (Dissolve* part : {&logo_, &art_, &cover_}) part->step();
  if (titlePanStart_) pan();
}

void objTitleMain::pan() {
  // The progress is linear and capped at 1, and the curve t * t * (3 - 2 * t) eases the camera at
  // both ends: a quarter of the time covers about 0.16 of the way, half of it exactly half.
  const double t = titlePanProgress_ =
      std::min(titlePanProgress_ + perTick(1.0 / titlePanDuration.count), 1.0);
  world.camera.position = *titlePanStart_ + (titlePanTarget - *titlePanStart_) * (t * t * (3 - 2 * t));
  if (rt::less(t, 1)) return;
  // The fog phase and the cloud offset are put away before the room change, while this room's
  // layer can still be read.
  Fog_SaveTransitionPhase(game);
  state.cloudTransitionPhase = world.layer("bgClouds3up")->offset;
  game.goTo("introCredits"_room);
}

void objTitleMain::draw(Draw& draw) {
  draw.colour = rt::black;
  draw.alpha = cover_.alpha;
  // The black goes down first and the stars over it, so the art hides the cover until it
  // dissolves.
  draw.rect(draw.visibleArea().grown(1));
  draw.alpha = 1;
  if (art_.alpha > 0) draw.sprite(sprite, {}, {.frame = frame, .alpha = art_.alpha});
}

void objTitleMain::drawOverlayBegin(Draw& draw) {
  const Rect canvas = draw.visibleArea();
  if (art_.alpha > 0) {
    // The art is 180 high, so a canvas height of 720 gives a scale of 4. The company sprite's
    // place counts from the art's corner: (156, 78) less half the art is (-4, -12), or (-16, -48)
    // from the canvas centre.
    const double size = canvas.height / artSize.y;
    const rt::SpriteStyle style{.frame = frame, .scale = {size, size}};
    draw.alpha = art_.alpha;
    draw.sprite("sprTitleScreenNew01"_spr, canvas.centre(), style);
    draw.sprite("sprTitleCompany"_spr, canvas.centre() + (companyPlace - artSize * 0.5) * size, style);
    draw.font = "fontSmall"_font;
    draw.colour = noticeColour;
    draw.text(fmt::format("{} (v{})", game.texts["copy"_txt], verNum),
              {noticePlace.x, state.guiBL - noticePlace.y});
    draw.alpha = 1;
  }
  // Drawn outside the test above because the logo has its own opacity and can outlast the art.
  draw.sprite("sprMainTitleLogo_v3"_spr, {canvas.width * logoPlace.x, canvas.height * logoPlace.y},
              {.scale = {logoScale, logoScale}, .tint = cMain1, .alpha = logo_.alpha});
}

void objTitleMain::roomEnd() {
  state.hideFilter = false;
  game.mixer.stop("sndBGMtitleLoop"_snd);
}

void addTitleRoom(Rooms& rooms) {
  rooms.meet(Occasion{prologueDay});
  rooms.add("titleNew"_room, [](RoomSetup& room) {
    room.add<objBGCTRL>();
    room.add<objAIInTitle>();
    room.add<objTitleMain>();
  });
}

}  // namespace vq
