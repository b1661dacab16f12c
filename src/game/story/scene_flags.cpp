/*
 * Writes the shared flags that hide the player and the AI as scenes and rooms begin, and lets a
 * button press leave a scene.
 */
#include "game/story/scene_flags.h"

namespace vq {

objScene::objScene(Game& owner, Room next) : Object(owner), next_(next) {
  state.hidePlayer = state.hideAI = true;
  state.holds.take(Hold::scene, Span::rooms);
}

void objScene::step() {
  if (game.pad()[state.xButton].pressed) game.goTo(next_);
}

void objShowHide::roomStart() {
  if (game.room() == "introCredits"_room) state.hidePlayer = state.hideAI = true;
  if (game.room() != "colAPlayerRoom"_room) return;
  state.hidePlayer = false;
  // On shipDay the AI's hide flag keeps its earlier value.
  if (state.whichDay != shipDay)
    state.hideAI = false;
  else if (state.dayTime == DayTime::waking)
    state.aiStatus = AiStatus::busy;
}

}  // namespace vq
