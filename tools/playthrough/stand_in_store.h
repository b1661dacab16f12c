#pragma once

#include <set>
#include <string>

#include "game/services/interfaces.h"

namespace playthrough {

/// A desktop store that is up from the start and keeps what the game grants, across launches, as a real
/// one would. It is never asked for a screenshot.
class StandInStore : public vq::DesktopStore {
 public:
  /// By index.
  const std::set<int>& granted() const { return granted_; }

  bool unlocked(std::string_view, int index) override { return granted_.contains(index); }
  void unlock(std::string_view, int index) override { granted_.insert(index); }

  void update() override {}
  Readiness readiness() override { return Readiness::complete; }
  bool onHandheld() override { return false; }
  bool onTelevision() override { return false; }
  bool takeScreenshotRequest() override { return false; }
  void addScreenshot(const std::string&, rt::Size) override {}
  void shutDown() override {}

 private:
  std::set<int> granted_;
};

/// The indexes as runs: "1-14, 20, 21".
std::string runsOf(const std::set<int>& indexes);

}  // namespace playthrough
