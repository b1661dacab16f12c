#pragma once

#include <filesystem>
#include <string_view>

#include "bench/timing.h"

// What is measured of a process as a whole.

namespace bench {

double residentMebibytes();
/// Since the start, or since `startPeakAfresh`.
double peakMebibytes();
/// Gives back what the allocator holds free, and lets the peak start again from what is left.
void startPeakAfresh();

/// An empty folder that goes with all that is in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Given this argument, the program must call `showFirstFrame` and do nothing else.
constexpr std::string_view firstFrameArgument = "--first-frame";
/// Starts as the game does, and prints a line once a frame has been presented.
void showFirstFrame();
/// Starts this program anew and waits for that line.
Milliseconds timeLaunch();

}  // namespace bench
