#pragma once

#include "game/core/game.h"

namespace vq {

/// The title screen: its picture and its music, and the three ways out that the main menu offers.
class objTitleMain : public Object {
 public:
  explicit objTitleMain(Game& owner);

  /// The picture fades and the camera sinks from orbit to the first opening card.
  void startNewGame();
  void continueGame();
  void startOver();
  bool leaving() const { return leaving_; }

  void create() override;
  void step() override;
  void draw(Draw& draw) override;
  void drawOverlayBegin(Draw& draw) override;
  void roomEnd() override;

 private:
  /// An opacity that runs out once it is started.
  struct Dissolve {
    double rate;
    double alpha = 1;
    bool running = false;

    void step();
  };

  void leave(Ticks musicStop);
  void fadeArt();
  void pan();

  Dissolve logo_{perTick(0.05)};
  Dissolve art_{perTick(0.1)};
  Dissolve cover_{perTick(0.05)};
  bool leaving_ = false;
  std::optional<Vec> titlePanStart_;
  double titlePanProgress_ = 0;
};

void addTitleRoom(Rooms& rooms);

}  // namespace vq
