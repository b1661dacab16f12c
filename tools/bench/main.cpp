#include <fmt/core.h>

#include <cstdlib>

#include "arguments.h"
#include "bench/showing.h"
#include "game/content.h"
#include "platform/files.h"

namespace {

using namespace bench;

// The targets, for a release build on eight cores with software GL.
constexpr double leastSpeed = 500;
constexpr double mostFloors = 3;
constexpr Milliseconds slowFrame{10};
constexpr Milliseconds worstFrame{16.7};
constexpr Milliseconds longestLaunch{500};
constexpr double mostMebibytes = 160;
/// What the allocator and the driver drift by. One leaked picture a room would be far more.
constexpr double mostGrowth = 1;

class Bench {
 public:
  /// Returns whether every target is met.
  bool run() {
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

  void measureLaunch() {
    Times times(5);
    std::ranges::generate(times, timeLaunch);
    report("Launch to first frame", median(times).count(), "ms", longestLaunch.count(),
           fmt::format("the slowest took {:.0f} ms", std::ranges::max(times).count()));
  }

  void measureSpeed() {
    playthrough::Run run({}, catalog_, content_);
    const Milliseconds taken = timeOf([&] { run.play(); });
    const std::chrono::duration<double> played(1. * run.frames() / rt::framesPerSecond);
    report("Headless play", played / taken, "times", leastSpeed,
           fmt::format("{} frames in {} rooms", run.frames(), run.roomsSeen()), true);
  }

  /// Leaves the frames and the dialogues of its showing to the measures that follow.
  void measureMemory() {
    constexpr int roundsToSettle = 2, rounds = 5;
    Showing showing(catalog_, content_);
    showing.play();
    frames_ = showing.frames();
    dialogues_ = showing.dialogues();
    report("Peak memory over five days", peakMebibytes(), "MiB", mostMebibytes);

    const auto after = [&](int count) {
      while (count-- > 0) showing.revisitRooms();
      return residentMebibytes();
    };
    const double settled = after(roundsToSettle);
    report("Growth on revisiting rooms", after(rounds) - settled, "MiB", mostGrowth,
           fmt::format("over {} rounds", rounds));
  }

  void measureDialogue() {
    constexpr int framesToChoose = 15, frames = 1000;
    const Milliseconds floor = median(timeFloor(frames));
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
    int showings = 1;
    for (; showings < mostShowings && std::max(worstOf(roomChange).time, worstOf(save).time) > worstFrame;
         ++showings) {
      Showing showing(catalog_, content_);
      showing.play();
      for (std::size_t index = 0; index < frames_.size(); ++index)
        frames_[index].time = std::min(frames_[index].time, showing.frames().at(index).time);
    }
    for (const auto& [kind, measure] :
         {std::pair(roomChange, "Worst frame at a room change"), std::pair(save, "Worst frame at a save")})
      report(measure, worstOf(kind).time.count(), "ms", worstFrame.count(),
             fmt::format("in {}, best of {}", nameOf(worstOf(kind).room), showings));
  }

  const rt::Catalog catalog_ = rt::Catalog::load(platform::assetFolder());
  const vq::Content content_ = vq::loadContent(catalog_.folder());
  std::vector<TimedFrame> frames_;
  std::map<vq::Room, Dialogue> dialogues_;
  bool allMet_ = true;
};

}  // namespace

int main(int argc, char** argv) try {
  if (argc == 1) return Bench().run() ? EXIT_SUCCESS : EXIT_FAILURE;
  if (argv[1] != firstFrameArgument) throw arguments::Nonsense(argv[1]).with("It takes no arguments.");
  showFirstFrame();
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  fmt::print(stderr, "bench: {}\n", failure.what());
  return EXIT_FAILURE;
}
