#pragma once

#include "game/core/game.h"

namespace vq {

/// The AI's face between its two turning rings. It blinks, mouths the page being typed, and shows
/// what it thinks of an answer.
class objAIFace : public Object {
 public:
  explicit objAIFace(Game& owner);

  void react(AiEmote emote);
  /// A text has gone: hotspots open no other for a moment.
  void rest();

  void step() override;
  void drawOverlay(Draw& draw) override;

 private:
  void drawFeatures(Draw& draw) const;

  int age_ = 0;  ///< In frames.
  AiEmote reaction_ = AiEmote::hmmm;
  Timer reacting_{this};
  Timer resetText_{this, [this] { state.canText = true; }};
};

/// The frame around the face, there for the whole game. To a mouse or a finger it is the hint button.
class objAIFaceBox : public Object {
 public:
  explicit objAIFaceBox(Game& owner);

  /// The pointer is over the box, and a press would ask for a hint.
  bool onMe() const;

  void create() override;
  void step() override;
  void drawOverlay(Draw& draw) override;
};

/// Where the face box's frame is drawn, in interface pixels.
Rect aiFaceBoxFrame();

/// The inner ring, huge and faint, turning in a corner of the title screen.
class objAIInTitle : public Object {
 public:
  explicit objAIInTitle(Game& owner);

  void draw(Draw&) override {}
  void drawOverlay(Draw& draw) override;
};

}  // namespace vq
