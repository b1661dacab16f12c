#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "game/core/program.h"
#include "platform/disk_store.h"
#include "playthrough/chaos.h"
#include "playthrough/photographer.h"
#include "playthrough/player.h"
#include "playthrough/stand_in_store.h"
#include "playthrough/witness.h"

namespace playthrough {

/// One playing of the game, over as many launches as it takes.
class Run {
 public:
  Run(Request request, const rt::Catalog& catalog, const vq::Content& content);

  /// Called after each frame, with the time that the game itself took over it.
  std::function<void(std::chrono::nanoseconds)> afterFrame = [](auto) {};

  /// Returns at the goal. Throws std::runtime_error, saying where and when, if the game fails or is stuck.
  void play();

  /// A new launch replaces it.
  vq::Game& game() { return launch_->program.game(); }
  std::int64_t frames() const { return frames_; }
  std::size_t roomsSeen() const { return witness_.roomsSeen(); }
  /// How the story came out, and what the store granted: a few lines.
  std::string outcome();

 private:
  /// All that is lost when the program ends.
  struct Launch {
    explicit Launch(Run& run);

    rt::Host host;
    vq::Program program;
    Player player;
    bool languageSet = false;
  };

  void launch();
  void feedInput();
  void runFrame();
  bool atGoal();
  void followSaves();
  void checkProgress();
  void watchTheEnd();

  const Request request_;
  const rt::Catalog& catalog_;
  const vq::Content& content_;
  rt::Random random_;
  rt::MemoryStore memory_;
  StandInStore store_;
  Wishes wishes_;
  std::optional<platform::DiskStore> disk_;
  Witness witness_;
  std::optional<Chaos> chaos_;
  std::optional<Photographer> photographer_;
  std::optional<Launch> launch_;

  std::int64_t frames_ = 0;
  std::set<std::pair<int, vq::DayTime>> timesReached_;
  std::int64_t lastNewTime_ = 0;
  int framesAtGoal_ = 0;
  bool saving_ = false;
  std::string saved_;                    ///< How the story stood at the last save.
  bool resuming_ = false;                ///< It has yet to be seen to stand so again.
  std::optional<vq::Ending> ended_;      ///< Once the goodbye card has been answered.
  std::optional<vq::Ending> onTheCard_;  ///< While the goodbye card is up, or since it was left unanswered.
  std::array<vq::Partner, 3> partners_{vq::Partner::none, vq::Partner::none, vq::Partner::none};
};

}  // namespace playthrough
