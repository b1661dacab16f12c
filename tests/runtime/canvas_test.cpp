/*
 * Lays out a small tree of panels and compares the resulting boxes with sums done by hand.
 */
#include "runtime/canvas.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(Canvas, CentresItsRowsAndClosesUpWhenOneIsHidden) {
  Panel root{.size = {100, 100},
             .gap = 10,
             .along = Place::centre,
             .children = {{.name = "row",
                           .flow = Flow::row,
                           .padding = {5, 5},
                           .children = {{.size = {20, 10}}, {.name = "arrow", .size = {10, 10}}}},
                          {.name = "back", .size = {60, 20}}}};
  Canvas canvas(root);
  // The row is 40 by 20 with its padding, and 20 + 10 + 20 makes 50, so the rows begin at y 25.
  // The arrow lies at x 30 + 5 + 20 and y 25 + 5.
  EXPECT_EQ(canvas.displayed("arrow")->box, (Rect{55, 30, 10, 10}));
  EXPECT_EQ(canvas.displayed("back")->box, (Rect{20, 55, 60, 20}));

  root.children[0].display = false;
  canvas = Canvas(root);
  EXPECT_FALSE(canvas.displayed("arrow"));
  // The hidden row takes its gap along: (100 - 20) / 2.
  EXPECT_EQ(canvas.displayed("back")->box.y, 40);
}

}  // namespace
}  // namespace rt
