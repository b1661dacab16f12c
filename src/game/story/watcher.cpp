#include "game/story/watcher.h"

#include <algorithm>
#include <optional>

namespace vq {

struct objCTRLcutscene::Watch {
  Room room;
  Key trigger;
  Key seen;  ///< Unset where the scene leaves the room behind for good.
  Room scene;
  std::optional<Vec> arrival = {};  ///< Unset: where the player stands.
  bool arrivesAtEntrance = false;   ///< Or where they came into the room.
  bool returns = true;
  std::optional<Ticks> wait = {};  ///< Time to take in what has just happened.
};

void objCTRLcutscene::roomStart() {
  using enum Room;
  static const Watch watches[] = {
      {.room = commsB6F,
       .trigger = com2_comTerm1,
       .seen = {},
       .scene = cutComms2expl1,
       .arrival = Vec{152, 152},
       .returns = false},
      {.room = comms3D5right,
       .trigger = com3_radoveBody,
       .seen = com3_cutRadoveBody,
       .scene = cutComms3end1,
       .arrival = Vec{152, 152}},
      {.room = caves24F01,
       .trigger = cav2_brokenDrone,
       .seen = cav2_droneCutscene,
       .scene = cutCav2drone01,
       .arrivesAtEntrance = true},
      {.room = caves3greenLeft,
       .trigger = cav3_holoDone,
       .seen = cav3_cutHolo,
       .scene = cutCav3holo,
       .wait = 15_ticks},
      {caves3core, cav3_voziBody, cav3_cutVoziBody, cutCav3voziBody},
      {colB1serv3, clb_serv3Done, clb_cutServ3puz, cutColBserv3puz},
      {colB3ship, clb3_voveraBody, clb3_cutVoveraBody, cutColB3voveraBody},
      {agro302, agr3_rizoduBody, agr3_cutRizoduBody, cutAgro3rizoduBody},
  };
  game.log("objCTRLcutscene: Room Start running...");
  const Watch* found = std::ranges::find(watches, game.room(), &Watch::room);
  if (found != std::end(watches)) watch_ = found;
  whereTo_ = game.here().point;
  fade_.atSignal = [this] {
    game.log("objCTRLcutscene Step: setting alarm[0]...");
    return true;
  };
}

void objCTRLcutscene::step() {
  if (goNow_) {
    // A text that closes meanwhile would hand control back.
    state.cc_control = true;
    return;
  }
  if (!watch_ || !progress.done(watch_->trigger) || progress.touched(watch_->seen)) return;
  goNow_ = state.cc_control = true;
  watch_->wait ? after(*watch_->wait, [this] { begin(); }) : begin();
}

void objCTRLcutscene::begin() {
  if (!watch_->arrivesAtEntrance) whereTo_ = watch_->arrival.value_or(game.here().point);
  if (watch_->returns) state.returnPoint = game.here();
  if (game.room() == Room::colB1serv3)
    game.log("objCTRLcutscene: Server 3 puzzle complete; transitioning to {} from {}/{}",
             nameOf(watch_->scene), whereTo_.x, whereTo_.y);
  fade_.start();
}

void objCTRLcutscene::enterScene() {
  game.log("objCTRLcutscene (alarm[0]): is going to room {}", nameOf(watch_->scene));
  if (game.player)
    game.log("objCTRLcutscene alarm[0]: getting x/y from objPlayer; x: {}, y: {}", whereTo_.x, whereTo_.y);
  else
    game.log("objCTRLcutscene alarm[0]: no objPlayer from which to get x/y!");
  game.goTo({watch_->scene, whereTo_});
  state.beginScene();
}

}  // namespace vq
