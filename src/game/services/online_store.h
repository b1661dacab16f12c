#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "game/services/login_settings.h"

namespace vq {

/// Logs the player in to the online store, keeps the login fresh, and judges the achievements once it
/// is connected. In a build without that store it removes itself.
class objEpicGameStoreCTRL : public Object {
 public:
  static constexpr Frames RefreshPeriod_AccountID{10 * 60 * rt::framesPerSecond};

  explicit objEpicGameStoreCTRL(Game& owner, LoginSettings settings = LoginSettings::ofThisBuild());

  // Both are empty while nobody is logged in.
  std::string AccountID;
  std::string userID;
  /// It has been connected. A logout leaves this set, and the rules are still judged.
  bool eos_api = false;

  void create() override;
  void roomStart() override;
  void beginStep() override;
  void step() override { store_->tick(); }
  void gameEnd() override;

 private:
  using Notice = OnlineStore::Notice;

  void logIn();
  void take(const Notice& notice);
  void take(const OnlineStore::Entry& entry);
  void takeAuthAnswer(const Notice& notice);
  void takeConnectAnswer(const Notice& notice);
  void loggedIn(const std::string& account);
  std::optional<OnlineStore::Tokens> tokens() const;
  void refreshLogin();
  bool ready(std::string_view occasion) const;
  void sweep();

  OnlineStore* store_ = game.services.onlineStore;
  LoginSettings settings_;
  std::vector<int> subscriptions_;
  std::optional<int> request_MFA;
  std::optional<std::string> metricsAccount_;  ///< Set while a session of usage metrics is open.

  Timer refresh_{this, [this] { refreshLogin(); }};
  Timer sweep_{this, [this] { sweep(); }};
};

/// Whether the online store can take achievements.
bool Platform_AchievementsReady(Game& game);

}  // namespace vq
