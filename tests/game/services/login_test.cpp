/*
 * Drives the online store's login controller through its exchange of requests and notices. The
 * fixture starts a controller with a given command line, and queues answers one at a time, and
 * each helper returns the calls that the answer led to. A full login goes from the auth login to
 * the connect login, with linking, user creation or a second factor in between where the store
 * asks for them. Achievements wait until that chain is complete. After every test the log and the
 * debug file are searched for secrets.
 */
#include "game/services/online_store.h"
#include "game/services/scripted.h"
#include "support/folders.h"

namespace vq::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Entry = OnlineStore::Entry;
using enum OnlineStore::Status;

// The number matters, since the refusal test expects to find it in the log as status=2.
constexpr auto refused = static_cast<OnlineStore::Status>(2);
constexpr auto auth = OnlineStore::authLoginNotice;
constexpr auto link = OnlineStore::linkAccountNotice;
constexpr auto connect = OnlineStore::connectLoginNotice;
constexpr auto createUser = OnlineStore::createUserNotice;

/// Every secret here begins with the same word, which no log may hold.
class Login : public testing::Test {
 protected:
  Login() { stage.host.localFolder = folder.path(); }

  void TearDown() override {
    // The word is the common start of the codes, names and tokens used here, so one search covers
    // them all.
    EXPECT_EQ(stage.logged("secret"), 0);
    EXPECT_THAT(folder.read("epic_debug.txt"), Not(HasSubstr("secret")));
  }

  /// Like `answer`, it returns what the controller asked of the store in turn.
  Lines launch(Lines arguments = {"game", "-AUTH_PASSWORD=secret-code"}, LoginSettings settings = {}) {
    stage.host.arguments = std::move(arguments);
    // Both debug settings are forced on, so the log and the dump are at their most talkative when
    // TearDown() searches them.
    settings.debugParameters = settings.debugAuthPassword = true;
    stage.game().world.removeAll<objEpicGameStoreCTRL>();
    // Cleared after the old controller is removed, so that whatever it asks on its way out isn't
    // counted as the new one's.
    store.calls.clear();
    stage.game().spawn<objEpicGameStoreCTRL>(settings);
    // No frame has run yet, so the result holds just what the controller asks for as it is
    // created.
    return store.takeCalls();
  }

  Lines answer(std::variant<OnlineStore::Notice, Entry> what) {
    // One frame is enough for the controller to poll the answer and react to it.
    store.answers.push_back(std::move(what));
    stage.run();
    return store.takeCalls();
  }

  Lines answer(std::string_view type, OnlineStore::Status status) {
    // The text "because" shows up as the message in the log, and "account" in the metrics calls.
    return answer(OnlineStore::Notice{std::string(type), status, "because", "account", "user"});
  }

  Lines waitForRefresh() {
    stage.run(objEpicGameStoreCTRL::RefreshPeriod_AccountID);
    return store.takeCalls();
  }

  bool ready() { return Platform_AchievementsReady(stage.game()); }

  support::TempFolder folder;
  ScriptedOnline store;
  Linked stage{{.store = Store::epic}, {.onlineStore = &store}};
};

TEST_F(Login, TheFirstLoginFollowsTheSettingsAndTheCommandLine) {
  EXPECT_THAT(launch(), ElementsAre("login 1 1 '' 'secret-code'"));
  // Without a code, or with an empty one, the default settings lead to no login at all.
  EXPECT_THAT(launch({"game"}), IsEmpty());
  EXPECT_THAT(launch({"game", "-AUTH_PASSWORD="}), IsEmpty());
  EXPECT_THAT(launch({"game"}, {Credential::developerTool, "here:1", "secret-name", true}),
              ElementsAre("login 4 3 'here:1' 'secret-name'"));
  // This credential needs neither an id nor a token, so the login goes out with both empty.
  EXPECT_THAT(launch({"game"}, {.loginType = static_cast<Credential>(6), .scopeIncludePresence = true}),
              ElementsAre("login 6 5 '' ''"));
}

TEST_F(Login, TheDumpKeepsEverythingButTheCode) {
  // The third argument carries two options in one string, so the code has to be found in the
  // middle of it as well. TearDown() checks that secret-too is not in the dump.
  launch({"game", "-AUTH_PASSWORD=secret-code", "-epicsandboxid=box -AUTH_PASSWORD=secret-too",
          "-epicdeploymentid=live"});
  const std::string dump = folder.read("epic_debug.txt");
  EXPECT_THAT(dump, HasSubstr("PARAM[0] = 'game'\nPARAM[1] = '-AUTH_PASSWORD=<redacted>'\n"));
  EXPECT_THAT(dump, HasSubstr("Launcher Deployment ID: live\n"));
}

TEST_F(Login, RulesAreJudgedOnlyOnceALateLoginHasConnected) {
  launch();
  stage.earnScienceNerd();
  stage.earnVornal();
  stage.run(300_ticks);
  EXPECT_THAT(answer(auth, success), ElementsAre("connect secret-access", "begin metrics account"));
  stage.run(30_ticks);
  // The auth login alone isn't enough. The rules stay unjudged until the connect login has
  // succeeded too.
  EXPECT_THAT(store.granted, IsEmpty());

  answer(connect, success);
  stage.run(15_ticks);
  // The swept rule catches up by itself, as its conditions still hold, but this one needs its room
  // to start again.
  stage.earnVornal();
  EXPECT_THAT(store.grantedNames, ElementsAre("ach_science_nerd", "ach_vornal"));

  EXPECT_EQ(store.subscriptions.size(), 6);
  // The world's end must close the metrics session, drop all six subscriptions and close the
  // store.
  stage.game().world.end();
  EXPECT_THAT(store.calls, ElementsAre("end metrics account", "close"));
  EXPECT_THAT(store.subscriptions, IsEmpty());
}

TEST_F(Login, ARefusalIsLoggedAndNeverRetried) {
  launch();
  for (const auto type : {auth, link, connect, createUser}) EXPECT_THAT(answer(type, refused), IsEmpty());
  // An unknown user is a refusal in these two steps, whereas after an auth or connect login it
  // leads on to linking or to creating a user.
  for (const auto type : {link, createUser}) EXPECT_THAT(answer(type, invalidUser), IsEmpty());
  EXPECT_EQ(stage.logged("eos_auth_login failed; status=2; message=because"), 2);
  EXPECT_THAT(waitForRefresh(), IsEmpty());
  EXPECT_FALSE(ready());
}

TEST_F(Login, ANewPlayerIsLinkedAndGivenAUser) {
  launch();
  EXPECT_THAT(answer(auth, invalidUser), ElementsAre("link"));
  // A successful link goes on exactly as a successful auth login does.
  EXPECT_THAT(answer(link, success), ElementsAre("connect secret-access", "begin metrics account"));
  EXPECT_THAT(answer(connect, invalidUser), ElementsAre("create user"));
  answer(createUser, success);
  EXPECT_TRUE(ready());
}

TEST_F(Login, ASecondFactorIsSentOnceAndOnlyFromItsOwnDialog) {
  constexpr int dialog = ScriptedOnline::dialog;
  launch();
  // The three entries fail for different reasons: another dialog's number, a dialog that wasn't
  // confirmed, and an empty text. The store asks again before each of them.
  for (const Entry& useless :
       {Entry{dialog + 1, true, "secret-6"}, {dialog, false, "secret-6"}, {dialog, true, ""}}) {
    EXPECT_THAT(answer(auth, secondFactorRequired), ElementsAre("ask token"));
    EXPECT_THAT(answer(useless), IsEmpty());
  }
  answer(auth, secondFactorRequired);
  EXPECT_THAT(answer(Entry{dialog, true, "secret-6"}), ElementsAre("login 1 7 '' 'secret-6'"));
  // The dialog's number is spent by the first entry, so the same answer a second time sends no
  // login.
  EXPECT_THAT(answer(Entry{dialog, true, "secret-6"}), IsEmpty());
}

TEST_F(Login, ItIsRefreshedUntilALogout) {
  launch();
  answer(auth, success);
  answer(connect, success);
  EXPECT_THAT(waitForRefresh(), ElementsAre("login 5 7 '' 'secret-refresh'"));
  // The refresh connects again but begins no second metrics session.
  EXPECT_THAT(answer(auth, success), ElementsAre("connect secret-access"));
  answer(OnlineStore::logoutNotice, success);
  EXPECT_THAT(waitForRefresh(), IsEmpty());
  // A logout stops the refreshing, yet the achievements stay ready.
  EXPECT_TRUE(ready());
}

}  // namespace
}  // namespace vq::test
