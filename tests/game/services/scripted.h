/*
 * Provides scripted versions of the desktop, online and console services, and a stage that is
 * linked to them. Each service writes down the calls a test cares about and answers from public
 * fields, which the test sets beforehand or between frames. Unlocking is shared by all three, so
 * the rules can be checked the same way against any of them. The stage adds a log that can be
 * searched, and shortcuts for entering emptied rooms and for earning two achievements that are
 * judged in different ways.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "game/services/interfaces.h"
#include "support/stage.h"

// Services that write down what they are asked, and answer only what a test tells them to.

namespace vq::test {

using Lines = std::vector<std::string>;

template <typename Service>
struct Scripted : Service {
  Lines calls;
  std::set<int> granted;
  Lines grantedNames;

  Lines takeCalls() { return std::exchange(calls, {}); }

  // Answers from the granted set, so a test can make an achievement count as unlocked by inserting
  // its index.
  bool unlocked(std::string_view, int index) override { return granted.contains(index); }
  void unlock(std::string_view name, int index) override {
    granted.insert(index);
    // The set hides a repeated grant, but this list keeps it, so a second unlock of the same
    // achievement becomes visible.
    grantedNames.emplace_back(name);
  }
};

struct ScriptedDesktop : Scripted<DesktopStore> {
  Readiness stage = Readiness::complete;
  bool television = false;
  bool wantsScreenshot = false;

  void update() override {}
  Readiness readiness() override { return stage; }
  bool onHandheld() override { return false; }
  bool onTelevision() override { return television; }
  // Reading the request clears it, so a controller that asks on every update sees it once.
  bool takeScreenshotRequest() override { return std::exchange(wantsScreenshot, false); }
  void addScreenshot(const std::string& file, rt::Size size) override {
    // Keeps just the file name. Without a slash, rfind gives npos, and adding 1 wraps to 0, which
    // leaves the whole string.
    calls.push_back(fmt::format("{} {}x{}", file.substr(file.rfind('/') + 1), size.width, size.height));
  }
  void shutDown() override { calls.push_back("shut down"); }
};

struct ScriptedOnline : Scripted<OnlineStore> {
  static constexpr int dialog = 7;

  std::deque<std::variant<Notice, Entry>> answers;
  std::optional<Tokens> tokens = Tokens{"secret-access", "secret-refresh"};
  std::set<int> subscriptions;

  void tick() override {}
  // Hands out the answers in the order they were queued, one for each call, and nothing once the
  // queue is empty.
  std::optional<std::variant<Notice, Entry>> poll() override {
    if (answers.empty()) return std::nullopt;
    const auto next = answers.front();
    answers.pop_front();
    return next;
  }
  void authLogin(Credential type, int scope, const std::string& id, const std::string& token) override {
    // The order is type, scope, id and token, so "login 5 7 '' 'secret-refresh'" has type 5, scope
    // 7 and no id.
    calls.push_back(fmt::format("login {} {} '{}' '{}'", static_cast<int>(type), scope, id, token));
  }
  void linkAccount(const std::string&) override { calls.push_back("link"); }
  std::optional<Tokens> tokensOf(const std::string&) override { return tokens; }
  void connectLogin(const std::string& token) override { calls.push_back("connect " + token); }
  void createUser() override { calls.push_back("create user"); }
  int askForSecret(std::string_view prompt) override {
    calls.push_back(fmt::format("ask {}", prompt));
    return dialog;
  }
  // The handle is 100 plus the topic's number. Subscribing twice to a topic gives the same handle
  // and leaves one entry, so the size of the set counts topics.
  int subscribe(Topic topic) override { return *subscriptions.insert(100 + static_cast<int>(topic)).first; }
  void unsubscribe(int subscription) override { subscriptions.erase(subscription); }
  void beginMetrics(const std::string& account) override { calls.push_back("begin metrics " + account); }
  void endMetrics(const std::string& account) override { calls.push_back("end metrics " + account); }
  void close() override { calls.push_back("close"); }
};

struct ScriptedConsole : Scripted<ConsoleNetwork> {
  bool signedIn = false;

  // Every attempt is recorded, including the refused ones, which lets a test count the retries.
  bool start() override {
    calls.push_back("start");
    return signedIn;
  }
  void updateErrorDialog() override {}
  std::optional<int> poll() override { return std::nullopt; }
};

/// A game with services, in an empty room, whose log is kept.
class Linked : public Stage {
 public:
  Linked(BuildTarget build, Services services) : Stage(build, {}, services) {
    // The lambda holds its own share of the list. Lines logged while the base class is being built
    // come before the sink is set, and are not kept.
    host.log.sink = [log = log](std::string_view line) { log->emplace_back(line); };
    visit(testRoom);
  }

  /// Shared with the sink, which outlives this part of the object.
  std::shared_ptr<Lines> log = std::make_shared<Lines>();

  void visit(Room room) {
    // The room is emptied before it is entered. A test that needs what belongs to the room calls
    // enter() directly.
    blank(room);
    enter(room);
  }

  void restart() {
    game().exit = Game::Exit::restart;
    // The exit is just a request until a frame has run, so the frame has to come before the next
    // visit.
    run();
    visit(testRoom);
  }

  long logged(std::string_view words) const {
    return std::ranges::count_if(*log,
                                 [&](const std::string& line) { return line.find(words) != line.npos; });
  }

  /// Earns an achievement that asks for no room.
  void earnScienceNerd() {
    state().whichDay = terraformingDay;
    state().dayTime = DayTime::night;
    progress().set("megadate02_01"_key, 2);
  }

  /// Earns one that is judged only as a room starts.
  void earnVornal() { visit("titleEndCredits"_room); }
};

}  // namespace vq::test
