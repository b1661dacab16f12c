#include <gtest/gtest.h>

#include <algorithm>

#include "snags.h"

namespace vq::test {
namespace {

using rt::Rect;
using rt::Vec;

constexpr rt::Size roomSize{120, 120};
const Rect feet{-5, -4, 10, 6};
const Rect figure{-8, -41, 16, 41};

/// A room whose floor is the union of some rectangles.
rt::PlanInfo planOf(std::initializer_list<Rect> floor) {
  rt::PlanInfo plan{.name = "trial", .size = roomSize};
  plan.floor.resize(static_cast<std::size_t>(roomSize.width * roomSize.height));
  for (int y = 0; y < roomSize.height; ++y)
    for (int x = 0; x < roomSize.width; ++x)
      plan.floor[static_cast<std::size_t>(y * roomSize.width + x)] =
          std::ranges::any_of(floor, [&](Rect part) {
            return part.contains({x + 0.5, y + 0.5});
          });
  return plan;
}

/// Blocks that make the left side of a thing against the back wall lean: a pixel further right for
/// each row further down.
std::vector<Rect> leaningSide() {
  std::vector<Rect> rows;
  for (int row = 0; row < 20; ++row) rows.push_back({70.0 + row, 60.0 + row, 40.0 - row, 1});
  return rows;
}

struct Case {
  const char* what;
  std::initializer_list<Rect> floor;
  std::vector<Rect> blocks;
  const char* found;  ///< Part of the snag's words; null for none.
  Vec from{80, 65};
};

TEST(Snags, AreFoundWhereWalkingCatchesAndNowhereElse) {
  const Case cases[] = {
      {"a plain floor", {{10, 60, 100, 50}}, {}, nullptr},
      {"a block as deep as the feet are wide", {{10, 60, 100, 50}}, {{40, 56, 20, 12}}, nullptr},
      {"a back wall that steps down by two pixels", {{10, 60, 50, 50}, {60, 62, 50, 48}}, {}, "step"},
      {"a block that juts two pixels out of the back wall", {{10, 60, 100, 50}}, {{40, 56, 20, 6}}, "step"},
      {"a gap narrower than the feet", {{10, 60, 100, 50}, {50, 40, 4, 20}}, {}, "do not fit"},
      {"a slot under a block", {{10, 60, 100, 50}}, {{30, 56, 40, 52}}, "do not fit"},
      {"floor too near the top", {{10, 20, 100, 50}}, {}, "camera"},
      // The side of a thing on the floor, drawn upright, whose foot leans one across for one up.
      {"an inside corner with a leaning side", {{10, 60, 100, 50}}, leaningSide(), nullptr, {30, 100}},
      {"a square inside corner", {{10, 60, 100, 50}}, {{80, 60, 30, 20}}, nullptr, {30, 100}},
  };
  for (const Case& trial : cases) {
    const rt::PlanInfo plan = planOf(trial.floor);
    const std::vector<Snag> snags =
        snagsIn(Ground(plan, trial.blocks), {}, roomSize, feet, figure, trial.from);
    if (!trial.found) {
      EXPECT_TRUE(snags.empty()) << trial.what << ": " << (snags.empty() ? "" : snags.front().what);
      continue;
    }
    EXPECT_TRUE(std::ranges::any_of(snags, [&](const Snag& snag) {
      return snag.what.find(trial.found) != std::string::npos;
    })) << trial.what;
  }
}

}  // namespace
}  // namespace vq::test
