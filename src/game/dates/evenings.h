#pragma once

#include <vector>

#include "game/dates/sets.h"

namespace vq::dates {

/// One date, from its first step.
struct Evening {
  const Set* set;
  std::vector<Step> steps;
};

// Three each.
std::vector<Evening> radovesEvenings();
std::vector<Evening> vozisEvenings();
std::vector<Evening> voverasEvenings();
std::vector<Evening> rizodusEvenings();
/// The three mega dates, and the goodbye.
std::vector<Evening> sharedEvenings();
/// Gives the shared evenings' rooms their weather.
void describeSharedEvenings(Rooms& rooms);

}  // namespace vq::dates
