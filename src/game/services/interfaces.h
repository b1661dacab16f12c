#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/geometry.h"

// All that the game asks of a store or a console. A port implements one of these and hands it to
// `Program`. No call may wait for the network.

namespace vq {

class AchievementService {
 public:
  virtual ~AchievementService() = default;

  // A service goes by the name or by the index, whichever it knows.
  virtual bool unlocked(std::string_view name, int index) = 0;
  /// Asked again and again until `unlocked` says so.
  virtual void unlock(std::string_view name, int index) = 0;
};

/// A store whose client runs beside the game and has logged the player in.
class DesktopStore : public AchievementService {
 public:
  /// How far the client has come up.
  enum class Readiness { down, initialised, statsLoaded, complete };

  virtual void update() = 0;
  virtual Readiness readiness() = 0;
  virtual bool onHandheld() = 0;
  /// Whether the client runs in its full-screen mode for televisions.
  virtual bool onTelevision() = 0;
  /// True once for each screenshot that the player asks the client for.
  virtual bool takeScreenshotRequest() = 0;
  virtual void addScreenshot(const std::string& file, rt::Size size) = 0;
  virtual void shutDown() = 0;
};

enum class Credential { exchangeCode = 1, developerTool = 4, refreshToken = 5 };

/// A store that the game logs in to itself: first to the player's account, then to the player's user
/// of this product. Requests are answered through `poll`, at any later time.
class OnlineStore : public AchievementService {
 public:
  enum Scope { basicProfile = 1, friendsList = 2, presence = 4 };
  /// Any other value is a failure.
  enum class Status { success = 0, invalidUser = 3, secondFactorRequired = 1060 };
  enum class Topic { authStatus, connectExpiry, connectStatus, friends, achievements, displaySettings };

  static constexpr std::string_view authLoginNotice = "eos_auth_login";
  static constexpr std::string_view linkAccountNotice = "eos_auth_link_account";
  static constexpr std::string_view connectLoginNotice = "eos_connect_login";
  static constexpr std::string_view createUserNotice = "eos_connect_create_user";
  static constexpr std::string_view logoutNotice = "eos_auth_logout";

  struct Notice {
    std::string type;
    Status status = Status::success;
    std::string status_message = {};  ///< It is logged, so it must not quote a credential.
    std::string account_id = {};
    std::string local_user_id = {};
  };

  /// How a dialog opened by `askForSecret` ended.
  struct Entry {
    int id;
    bool confirmed;
    std::string text;
  };

  struct Tokens {
    std::string access_token;
    std::string refresh_token;
  };

  virtual void tick() = 0;
  virtual std::optional<std::variant<Notice, Entry>> poll() = 0;

  virtual void authLogin(Credential type, int scope, const std::string& id, const std::string& token) = 0;
  virtual void linkAccount(const std::string& account) = 0;
  /// Unset when the account is not logged in.
  virtual std::optional<Tokens> tokensOf(const std::string& account) = 0;
  virtual void connectLogin(const std::string& accessToken) = 0;
  virtual void createUser() = 0;
  /// Opens an empty text dialog that hides what is typed. Returns the id that its `Entry` will carry.
  virtual int askForSecret(std::string_view prompt) = 0;

  virtual int subscribe(Topic topic) = 0;
  virtual void unsubscribe(int subscription) = 0;
  virtual void beginMetrics(const std::string& account) = 0;
  virtual void endMetrics(const std::string& account) = 0;
  /// Drops the requests still open. After a restart the game begins anew with the same store.
  virtual void close() = 0;
};

class ConsoleNetwork : public AchievementService {
 public:
  /// Starts the network libraries under the title's registration. False until a player is signed in
  /// and trophies can be granted.
  virtual bool start() = 0;
  virtual void updateErrorDialog() = 0;
  /// The id of the next notice, if one is waiting.
  virtual std::optional<int> poll() = 0;
};

}  // namespace vq
