/*
 * Works out which device the game runs on and sizes the picture to suit. UpdateCameraForDisplay
 * picks the view when a room starts; frameGamePicture reads that view's aspect to fit the picture
 * into the canvas, so the camera must be sized first.
 */
#include "game/ui/display.h"

#include "game/core/depths.h"
#include "game/core/markers.h"
#include "game/services/interfaces.h"

namespace vq {
namespace {

constexpr rt::Size wideView{320, 180};
constexpr rt::Size tallView{320, 200};

/// Blacks out the canvas around a 16:9 picture as wide as the interface: above and below it, or at
/// its sides.
class obj_ui_frameBars : public Object {
 public:
  explicit obj_ui_frameBars(Game& owner) : Object(owner) { depth = depths::frameBars; }

  void drawOverlay(Draw& draw) override {
    constexpr double thickness = 600;
    const Rect canvas = draw.visibleArea();
    const double height = canvas.width * wideView.height / wideView.width;
    draw.colour = rt::black;
    draw.alpha = 1;
    // On a 1920 by 1200 canvas the picture is 1080 high and starts at 60; growing it by the bar's
    // thickness puts the outline in the space around it.
    draw.outline(Rect{0, (canvas.height - height) / 2, canvas.width, height}.grown(thickness), thickness);
  }
};

// The cast keeps the fraction: 320 / 200 would be 1 in whole numbers, not 1.6.
double aspectOf(rt::Size size) { return static_cast<double>(size.width) / size.height; }

bool roomIsShort(Game& game) {
  const bool fogOrPlay = !game.state.hideFilter || !game.state.titleScreen;
  return game.world.plan().size.height < tallView.height && fogOrPlay && game.room() != "logoTitle"_room;
}

bool clientIsUp(const Game& game, std::string_view asker) {
  DesktopStore* store = game.services.desktopStore;
  const bool up = store && store->readiness() != DesktopStore::Readiness::down;
  if (store && !up) game.log("{}(): Steam not yet initialised!", asker);
  return up;
}

}  // namespace

bool CheckIfSteamDeck(const Game& game) {
  // clientIsUp has to come first, as it rules out a null store before the pointer is used.
  return game.build.handheld() || (clientIsUp(game, __func__) && game.services.desktopStore->onHandheld());
}

bool CheckIfSteamBigPictureMode(const Game& game) {
  return clientIsUp(game, __func__) && game.services.desktopStore->onTelevision();
}

bool CheckForCutscene(Game& game) {
  return game.world.exists<objCutParent>() || nameOf(game.room()).starts_with("cut");
}

void UpdateCameraForDisplay(Game& game) {
  const bool tallScreen = CheckIfSteamDeck(game) && game.host.window.display == rt::Size{1280, 800};
  game.world.camera.size = tallScreen && !CheckForCutscene(game) && !roomIsShort(game) ? tallView : wideView;
}

Vec frameGamePicture(Game& game) {
  const double width = game.state.mainWW;
  const double height = game.state.mainHH;
  const double aspect = aspectOf(game.world.camera.size);
  game.ensure<obj_ui_frameBars>();
  // The tighter side decides: a 1920 by 1080 canvas with a 320 by 200 view gives 1728 by 1080.
  return width / height > aspect ? Vec{height * aspect, height} : Vec{width, width / aspect};
}

}  // namespace vq
