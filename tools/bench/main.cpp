#include <fmt/core.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "arguments.h"
#include "bench/idle.h"
#include "bench/showing.h"
#include "game/content.h"
#include "platform/files.h"

namespace {

using namespace bench;

// The targets, for a release build on eight cores with software GL.
constexpr double leastSpeed = 500;
constexpr double mostFloors = 3;
constexpr Milliseconds slowFrame{10};
/// Of the frames at the boot, a room change, a save or the first sight of a room, in floors.
constexpr double mostFloorsAtAChange = 3;
constexpr Milliseconds longestLaunch{500};
constexpr double mostMebibytes = 160;
/// What the allocator and the driver drift by. One leaked picture a room would be far more.
constexpr double mostGrowth = 1;
constexpr int floorFrames = 1000;

class Bench {
 public:
  /// `peer` is a command that starts another program to compare the game's rest with, or empty.
  explicit Bench(std::string peer) : peer_(std::move(peer)) {}

  /// Returns whether every target is met.
  bool run() {
    // First, while this process has no threads that starting another might upset.
    measureIdle();
    floor_ = median(timeFloor(floorFrames));
    measureLaunch();
    measureSpeed();
    measureMemory();
    measureDialogue();
    measureWorstFrames();
    return allMet_;
  }

 private:
  void report(std::string_view measure, double figure, std::string_view unit, double target,
              std::string_view remark = {}, bool atLeast = false) {
    const bool met = atLeast ? figure >= target : figure <= target;
    allMet_ &= met;
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{:<30}{:7.1f} {:<7} {} {:<5} {:<7} load {:<5.1f} {}\n", measure, figure, unit,
               atLeast ? "≥" : "≤", target, met ? "met" : "MISSED", load, remark);
    std::fflush(stdout);
  }

  void inform(std::string_view measure, std::string_view remark) {
    fmt::print("{:<30}{:31}{}\n", measure, "", remark);
    std::fflush(stdout);
  }

  /// On the title, where a player may leave it for long, the game must use less than the peer.
  void measureIdle() {
    for (const rt::Size size : {rt::Size{1920, 1080}, rt::Size{1280, 720}}) {
      const std::string measure = fmt::format("Idle on the title, {}×{}", size.width, size.height);
      const std::optional<double> game = idleCores(gameCommand(), size);
      if (!game) {
        inform(measure, "not measured: there is no Xvfb");
        return;
      }
      const std::optional<double> peer = peer_.empty() ? std::nullopt : idleCores(peer_, size);
      if (peer)
        report(measure, *game / *peer, "peers", 1,
               fmt::format("the game {:.0f} % of a core, the peer {:.0f} %", *game * 100, *peer * 100));
      else
        inform(measure, fmt::format("the game {:.0f} % of a core; no peer was given", *game * 100));
    }
  }

  void measureLaunch() {
    Times times(5);
    std::ranges::generate(times, timeLaunch);
    report("Launch to first frame", median(times).count(), "ms", longestLaunch.count(),
           fmt::format("the slowest took {:.0f} ms", std::ranges::max(times).count()));
  }

  void measureSpeed() {
    playthrough::Run run({.untilDay = vq::lastDay + 1}, catalog_, content_);
    const Milliseconds taken = timeOf([&] { run.play(); });
    const std::chrono::duration<double> played(1. * run.frames() / rt::framesPerSecond);
    report("Headless play", played / taken, "times", leastSpeed,
           fmt::format("{} frames in {} rooms", run.frames(), run.roomsSeen()), true);
  }

  /// Leaves the frames and the dialogues of its showing to the measures that follow.
  void measureMemory() {
    constexpr int roundsToSettle = 2, rounds = 5;
    // Not what the headless play before it left free.
    startPeakAfresh();
    Showing showing(catalog_, content_);
    showing.play();
    dialogues_ = showing.dialogues();
    const double afterPlaying = peakMebibytes();
    showing.visitEveryRoom();
    frames_ = showing.frames();
    report("Peak memory over the game", peakMebibytes(), "MiB", mostMebibytes,
           fmt::format("the playthrough's {} rooms, then all {}; {:.1f} MiB before those",
                       showing.roomsPlayed(), content_.rooms.all().size(), afterPlaying));

    const auto after = [&](int count) {
      while (count-- > 0) showing.revisitRooms();
      // What the allocator keeps for later is not grown.
      malloc_trim(0);
      return residentMebibytes();
    };
    const double settled = after(roundsToSettle);
    report("Growth on revisiting rooms", after(rounds) - settled, "MiB", mostGrowth,
           fmt::format("over {} rounds", rounds));
  }

  void measureDialogue() {
    constexpr int framesToChoose = 15, frames = 1000;
    // Taken again once the showing is over: a floor taken while the machine was busier would flatter
    // every frame that is weighed against it.
    floor_ = std::min(floor_, median(timeFloor(floorFrames)));
    const Milliseconds floor = floor_;
    Screen screen(catalog_);
    const auto timesIn = [&](vq::Room room, int count) {
      const Dialogue& dialogue = dialogues_.at(room);
      Times times = timesOf(count, [&] { screen.show(dialogue.picture); });
      for (Milliseconds& time : times) time += dialogue.gameTime;
      return times;
    };
    std::map<Milliseconds, vq::Room> byCost;
    for (const auto& [room, dialogue] : dialogues_)
      byCost[percentile(timesIn(room, framesToChoose), 0)] = room;
    const vq::Room heaviest = byCost.rbegin()->second;
    const Times times = timesIn(heaviest, frames);
    report("Heaviest dialogue, median", median(times) / floor, "floors", mostFloors,
           fmt::format("{:.2f} ms in {}; the floor is {:.2f} ms", median(times).count(), nameOf(heaviest),
                       floor.count()));
    report("Heaviest dialogue, p99", percentile(times, 99).count(), "ms", slowFrame.count());
  }

  TimedFrame worstOf(TimedFrame::Kind kind) const {
    return std::ranges::max(frames_, {},
                            [&](const auto& frame) { return std::pair(frame.kind == kind, frame.time); });
  }

  /// The worst of thousands of frames is often one in which the machine did something else. A frame that
  /// is slow of itself is slow in every showing, so after a miss each frame counts at its best.
  void measureWorstFrames() {
    using enum TimedFrame::Kind;
    constexpr int mostShowings = 3;
    constexpr std::pair<TimedFrame::Kind, std::string_view> measures[] = {
        {boot, "Worst frame at the boot"},
        {roomChange, "Worst frame at a room change"},
        {save, "Worst frame at a save"},
        {firstSight, "Worst first sight of a room"}};
    const auto missed = [&] {
      return std::ranges::any_of(measures, [&](const auto& measure) {
        return worstOf(measure.first).time > floor_ * mostFloorsAtAChange;
      });
    };
    int showings = 1;
    for (; showings < mostShowings && missed(); ++showings) {
      Showing showing(catalog_, content_);
      showing.play();
      showing.visitEveryRoom();
      for (std::size_t index = 0; index < frames_.size(); ++index)
        if (const TimedFrame& again = showing.frames().at(index); again.time < frames_[index].time)
          frames_[index] = again;
    }
    for (const auto& [kind, measure] : measures) {
      const TimedFrame worst = worstOf(kind);
      report(measure, worst.time / floor_, "floors", mostFloorsAtAChange,
             fmt::format("{:.2f} ms in {} ({:.2f} ms in the game), best of {}; the floor is {:.2f} ms",
                         worst.time.count(), nameOf(worst.room), worst.gameTime.count(), showings,
                         floor_.count()));
    }
  }

  const rt::Catalog catalog_ = rt::Catalog::load(platform::assetFolder());
  const vq::Content content_ = vq::loadContent(catalog_.folder());
  const std::string peer_;
  Milliseconds floor_{};
  std::vector<TimedFrame> frames_;
  std::map<vq::Room, Dialogue> dialogues_;
  bool allMet_ = true;
};

}  // namespace

constexpr std::string_view usage = R"(usage: bench [--peer COMMAND]
Measures the game against its targets. COMMAND starts another program, whose window fills the screen, to
compare the game's use of the processor with while both wait on their first screens.)";

int main(int argc, char** argv) try {
  const std::span<char*> words(argv + 1, argv + argc);
  if (words.size() == 1 && words[0] == firstFrameArgument) {
    showFirstFrame();
    return EXIT_SUCCESS;
  }
  std::string peer;
  if (words.size() == 2 && words[0] == std::string_view("--peer"))
    peer = words[1];
  else if (!words.empty())
    throw arguments::Nonsense(words[0]).with(usage);
  return Bench(peer).run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  fmt::print(stderr, "bench: {}\n", failure.what());
  return EXIT_FAILURE;
}
