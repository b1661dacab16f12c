/*
 * Starts a run and ends it. The setup room creates the controllers and loaders, and at game start
 * the story is reset before the lasting objects are made. The logo room then waits, fades and
 * moves on to loading, while the two quit rooms flush textures, silence the rumble and end the run
 * after a pause. Resetting assigns a fresh State in place, so the references that objects hold to
 * it stay valid, and whatever must outlive the reset is copied out first and put back.
 */
#include "game/control/boot.h"

#include "game/control/controller.h"
#include "game/core/fade.h"
#include "game/core/room_setup.h"
#include "game/devtools/switches.h"
#include "game/dialogue/ai_panel.h"
#include "game/dialogue/label_strip.h"
#include "game/save/indicator.h"
#include "game/save/options_file.h"
#include "game/save/save_manager.h"
#include "game/services/console_trophies.h"
#include "game/services/desktop_store.h"
#include "game/services/online_store.h"
#include "game/text/language.h"
#include "game/ui/display.h"
#include "game/ui/menu_controller.h"
#include "game/ui/pause.h"

namespace vq {
namespace {

// Must run after a state reset, because it changes the default canvas height. On a Steam Deck
// whose display is 1280 by 800 the height becomes 1200, and the lower interface edge moves with it
// to 1200 less guiTL. Elsewhere the defaults stand, but the canvas is still set from them.
void setUpDisplay(Game& game) {
  State& state = game.state;
  rt::Window& window = game.host.window;
  if (CheckIfSteamDeck(game) && window.display == rt::Size{1280, 800}) {
    state.mainHH = 1200;
    state.guiBL = state.mainHH - State::guiTL;
    window.setFullscreen(true);
  }
  game.host.picture.canvas = {state.mainWW, state.mainHH};
}

/// The controllers that are always there. Those of the stores and the console decide for themselves.
void CreateGameObjects(Game& game) {
  game.ensure<obj_ui_menuController>();
  game.ensure<objSteamCTRL>();
  game.ensure<objEpicGameStoreCTRL>();
  game.ensure<objPlayStationCTRL>();
  game.ensure<objAIFaceBox>();
  game.ensure<objItemLabel>();
}

class objInit : public Object {
 public:
  using Object::Object;

  // The reset comes first, so that the controllers are created against the new state and texts.
  void gameStart() override {
    resetStory(game);
    CreateGameObjects(game);
    SetDebugModes(game, false);
  }
};

class objLogoTitle : public Object {
 public:
  using Object::Object;

  void create() override {
    state.hideFilter = true;
    // The cue is started after 60 ticks, and the room changes once its fade has signalled and the
    // cue's own delay has run.
    after(60_ticks, [this] { leave_.start(); });
  }

  void drawOverlay(Draw& draw) override {
    draw.sprite("sprLogoTitle"_spr, draw.visibleArea().centre(), {.alpha = 1});
  }

 private:
  FadeCue leave_{this, game, [this] { game.goTo("loadStart"_room); }};
};

class objQuitGame : public Object {
 public:
  // Both ways out share the same wait of 30 ticks. A restart sets the exit directly, while
  // quitting is handed to quitWhenSaved, which decides when the run ends.
  objQuitGame(Game& owner, Game::Exit how) : Object(owner) {
    game.host.picture.flushTextures = true;
    state.rumble = false;
    after(30_ticks, [this, how] {
      if (how == Game::Exit::quit) return quitWhenSaved(game);
      game.exit = how;
    });
  }
};

void setup(RoomSetup& room) {
  room.add<objCTRL>();
  room.add<objInit>();
  room.add<objOptLoader>();
  room.add<objPSSaver>();
  room.add<objGUISaveLoad>();
  room.add<objGUIpause>();
}

}  // namespace

void globalvars_reset(Game& game) {
  State& state = game.state;
  // Holds survive because whoever took one still expects to give it back; clearing them here would
  // free the player in the middle of a blocked moment.
  const ControlHolds holds = state.holds;
  // Nothing in the game sets the language but the saved game, so starting over must not lose it.
  const Language language = state.language;
  state = {};
  // The new state has an empty mission table, so it has to be filled again from the content.
  game.content.missions.countParts(state.missionItems);
  state.holds = holds;
  state.language = language;
  setUpDisplay(game);
  if (game.build.target == Target::switchConsole) {
    state.forceInputOR = InputOverride::switchPad;
    // The swap starts from the defaults just restored above, so repeated resets don't flip the two
    // buttons back.
    std::swap(state.xButton, state.crButton);
  }
}

void resetStory(Game& game) {
  globalvars_reset(game);
  game.passcodes = {};
  game.progress = {};
  buildTexts(game);
}

void addBootRooms(Rooms& rooms) {
  rooms.meet(Occasion{prologueDay});
  rooms.add("setup"_room, setup);
  // An occasion holds for the rooms added after it: `setup` belongs to the prologue, the three
  // below to the first morning.
  rooms.meet(Occasion{firstDay, DayTime::morning});
  rooms.add("logoTitle"_room, [](RoomSetup& room) { room.add<objLogoTitle>(); });
  rooms.add("quitGame"_room, [](RoomSetup& room) { room.add<objQuitGame>(Game::Exit::restart); });
  rooms.add("quitToDesktop"_room, [](RoomSetup& room) { room.add<objQuitGame>(Game::Exit::quit); });
}

}  // namespace vq
