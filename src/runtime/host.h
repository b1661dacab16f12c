#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/catalog.h"
#include "runtime/draw_list.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/mixer.h"
#include "runtime/random.h"
#include "runtime/storage.h"
#include "runtime/window.h"

namespace rt {

/// All that passes between a game and the machine, and so all that outlives a restart. Before each
/// frame the platform feeds `input`, `window` and `milliseconds`; after it, it reads `picture`, the
/// mixer's commands, the pads' vibration and the window's requests.
struct Host {
  Host(const Catalog& assets, SaveStore& store, std::uint64_t seed)
      : catalog(assets), saves(store), random(seed) {}

  const Catalog& catalog;
  SaveStore& saves;
  Random random;
  Log log;
  std::vector<std::string> arguments;  ///< The command line, beginning with the program.
  std::string localFolder;             ///< For screenshots and logs; empty when there is none.

  Input input;
  Window window;
  std::int64_t milliseconds = 0;  ///< Real time since launch.

  Picture picture;
  Mixer mixer;
};

}  // namespace rt
