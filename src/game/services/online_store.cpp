/*
 * Runs the online store's login as a chain of requests and answers, and judges the achievements
 * once it has succeeded. A login to the account yields an access token, which is used to connect
 * the user of this product; only that second success sets eos_api. Answers arrive through poll in
 * beginStep and are passed on by type, and each handler sends the next request or logs why the
 * chain stops. Two timers run beside this: one renews the login, the other sweeps the achievement
 * rules.
 */
#include "game/services/online_store.h"

#include <utility>

#include "game/services/achievements.h"
#include "game/services/launch_parameters.h"

namespace vq {
namespace {

using Status = OnlineStore::Status;
using enum OnlineStore::Topic;

// The flags add up to 1 | 2 | 4 = 7. The second-factor and refresh logins ask for this, while
// logIn builds its scope from the settings.
constexpr int everyScope = OnlineStore::basicProfile | OnlineStore::friendsList | OnlineStore::presence;

std::string outcomeOf(const OnlineStore::Notice& notice) {
  return fmt::format("status={}; message={}", static_cast<int>(notice.status), notice.status_message);
}

}  // namespace

objEpicGameStoreCTRL::objEpicGameStoreCTRL(Game& owner, LoginSettings settings)
    : Object(owner), settings_(std::move(settings)) {
  persistent = true;
}

// The object goes unless the build is for this store, a store was handed in and the target is no
// console. The check comes first because everything after it uses store_.
void objEpicGameStoreCTRL::create() {
  const bool disableEpic = game.build.store != Store::epic || !store_;
  const bool allowed = !game.build.console();
  if (disableEpic || !allowed) {
    game.log("objEpicGameStoreCTRL (Create): ... but disableEpic={}; _allowEpic={}; nuking myself",
             disableEpic, allowed);
    return remove();
  }
  if (settings_.debugParameters) {
    game.log("objEpicGameStoreCTRL CREATE: loginType={}; parameter_count={}",
             static_cast<int>(settings_.loginType), std::ssize(game.host.arguments) - 1);
    dumpLaunchParameters(game.host);
  }
  for (const auto topic : {authStatus, connectExpiry, connectStatus, friends, achievements, displaySettings})
    subscriptions_.push_back(store_->subscribe(topic));
  logIn();
  sweep_.arm(120_frames);
}

// The developer tool's address and credential travel as id and token, and an exchange code as the
// token alone. Without a code no request is sent, so no answer comes and the rules stay unjudged.
void objEpicGameStoreCTRL::logIn() {
  const Credential type = settings_.loginType;
  // With friends included and presence not, this gives 1 | 2 = 3.
  const int scope = OnlineStore::basicProfile |
                    (settings_.scopeIncludeFriends ? OnlineStore::friendsList : 0) |
                    (settings_.scopeIncludePresence ? OnlineStore::presence : 0);
  if (type == Credential::developerTool)
    return store_->authLogin(type, scope, settings_.toolAddress, settings_.toolCredential);
  if (type != Credential::exchangeCode) return store_->authLogin(type, scope, "", "");

  const std::string code = GetEpicLaunchParameter(game.host, exchangeCodePrefix);
  if (settings_.debugAuthPassword)
    game.log("objEpicGameStoreCTRL: Epic Launcher exchange code found={}", !code.empty());
  if (code.empty())
    game.log("objEpicGameStoreCTRL: no Epic Launcher exchange code found; skipping EOS auth login");
  else
    store_->authLogin(type, scope, "", code);
}

// Empties the queue in one step, including answers that a handler's own request makes available at
// once. The type held in the variant picks the overload of take.
void objEpicGameStoreCTRL::beginStep() {
  while (const auto answer = store_->poll()) std::visit([this](const auto& each) { take(each); }, *answer);
}

void objEpicGameStoreCTRL::take(const Notice& notice) {
  const std::string& type = notice.type;
  game.log("Async: type={}; {}", type, outcomeOf(notice));
  if (type == OnlineStore::authLoginNotice || type == OnlineStore::linkAccountNotice) {
    takeAuthAnswer(notice);
  } else if (type == OnlineStore::connectLoginNotice || type == OnlineStore::createUserNotice) {
    takeConnectAnswer(notice);
  } else if (type == OnlineStore::logoutNotice) {
    // With the account gone there are no tokens to renew, so the refresh timer must stop too. The
    // next successful login arms it again.
    AccountID.clear();
    userID.clear();
    refresh_.cancel();
  }
}

void objEpicGameStoreCTRL::take(const OnlineStore::Entry& entry) {
  // An unset request_MFA equals no id, so an entry that belongs to no open request is ignored. The
  // reset below lets each dialog count once; a cancelled or empty one ends the attempt.
  if (entry.id != request_MFA) return;
  request_MFA.reset();
  if (entry.confirmed && !entry.text.empty())
    store_->authLogin(Credential::exchangeCode, everyScope, "", entry.text);
}

void objEpicGameStoreCTRL::takeAuthAnswer(const Notice& notice) {
  if (notice.status == Status::success) {
    loggedIn(notice.account_id);
  } else if (notice.status == Status::invalidUser && notice.type == OnlineStore::authLoginNotice) {
    // A link that gets the same answer has failed: asking again would never end.
    game.log("objEpicGameStoreCTRL (async social): eos_auth_login error: EOS_RESULT.INVALID_USER");
    store_->linkAccount(AccountID);
  } else if (notice.status == Status::secondFactorRequired) {
    game.log("objEpicGameStoreCTRL (async social): EOS_RESULT.AUTH_MFA_REQUIRED");
    request_MFA = store_->askForSecret("token");
  } else {
    game.log("objEpicGameStoreCTRL: eos_auth_login failed; {}", outcomeOf(notice));
  }
}

// Reached after a first login, a link and a refresh alike, so each of them renews the timer and
// connects again with the current access token.
void objEpicGameStoreCTRL::loggedIn(const std::string& account) {
  refresh_.arm(RefreshPeriod_AccountID);
  // Must precede tokens(), which looks the account up by this field.
  AccountID = account;
  if (const auto held = tokens()) store_->connectLogin(held->access_token);
  // A refresh comes through here again but finds metricsAccount_ set, so one session stays open
  // until the game ends.
  if (!metricsAccount_) store_->beginMetrics(metricsAccount_.emplace(account));
  game.log("objEpicGameStoreCTRL (async social): Connect eos_auth_login success. AccountID={}", AccountID);
}

void objEpicGameStoreCTRL::takeConnectAnswer(const Notice& notice) {
  const bool creating = notice.type == OnlineStore::createUserNotice;
  const std::string_view request = creating ? "CREATE USER" : "LOGIN";
  if (notice.status == Status::success) {
    userID = notice.local_user_id;
    eos_api = true;
    game.log("EOS CONNECT {}: SUCCESS; Product User ID={}", request, userID);
  } else if (notice.status == Status::invalidUser && !creating) {
    // Only a login may lead to creating a user. The same status in answer to the creation falls
    // through to the failure below, so the two requests cannot chase each other.
    game.log("EOS CONNECT LOGIN: INVALID_USER; calling eos_connect_create_user()");
    store_->createUser();
  } else {
    game.log("EOS CONNECT {}: FAILED; {}", request, outcomeOf(notice));
  }
}

std::optional<OnlineStore::Tokens> objEpicGameStoreCTRL::tokens() const {
  auto held = store_->tokensOf(AccountID);
  if (!held) game.log("objEpicGameStoreCTRL: the store holds no tokens for AccountID={}", AccountID);
  return held;
}

void objEpicGameStoreCTRL::refreshLogin() {
  // Armed before the tokens are looked up, so a missing token costs one period and not the whole
  // cycle.
  refresh_.arm(RefreshPeriod_AccountID);
  if (const auto held = tokens())
    store_->authLogin(Credential::refreshToken, everyScope, "", held->refresh_token);
  game.log("objEpicGameStoreCTRL (alarm[0]): running this alarm, resetting for {}",
           RefreshPeriod_AccountID.count);
}

bool objEpicGameStoreCTRL::ready(std::string_view occasion) const {
  if (Platform_AchievementsReady(game)) return true;
  game.log("objEpicGameStoreCTRL ({0}): EOS not ready; global.eos_api={1}; global.eos_achievements_ready={1}",
           occasion, eos_api);
  return false;
}

void objEpicGameStoreCTRL::sweep() {
  // Armed before the check, so that sweeping goes on while the store is not connected yet and
  // starts to count once it is.
  sweep_.arm(sweepPeriod);
  if (!ready("alarm[1]")) return;
  judgeSweepRules(game);
  judgeMetaRule(game);
  game.log("objEpicGameStoreCTRL (alarm[1]): Checked cheevos, resetting for {}", sweep_.remaining().count);
}

void objEpicGameStoreCTRL::roomStart() {
  if (!ready("room start")) return;
  // Brings the next sweep forward to shortly after the room's start. While not ready, the pending
  // sweep keeps its time.
  sweep_.arm(2_ticks);
  judgeRoomStartRules(game);
}

void objEpicGameStoreCTRL::gameEnd() {
  // Uses the account stored when the session opened, as a logout may have cleared AccountID since.
  // The session and the subscriptions end before the store is closed.
  if (metricsAccount_) store_->endMetrics(*metricsAccount_);
  for (const int subscription : subscriptions_) store_->unsubscribe(subscription);
  store_->close();
}

// Also false when there is no controller, as in a build where it removed itself.
bool Platform_AchievementsReady(Game& game) {
  const auto* controller = game.world.find<objEpicGameStoreCTRL>();
  return controller && controller->eos_api;
}

}  // namespace vq
