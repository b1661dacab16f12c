/*
 * Shrinks pictures by whole factors and lays them out three across and four down, writing a PNG
 * whenever twelve are waiting. Waiting copies carry over between calls, so finish() has to follow
 * the last add() for a partly filled sheet to be written.
 */
#include "gallery/contact_sheets.h"

#include <fmt/core.h>

#include <algorithm>

namespace gallery {
namespace {

using platform::Image;
using platform::Pixel;

constexpr rt::Size cell{640, 360};
constexpr int columns = 3;
constexpr int rows = 4;
constexpr int gap = 6;
constexpr Pixel paper{60, 60, 60};

Pixel average(const Image& image, int left, int top, int side) {
  int red = 0, green = 0, blue = 0;
  for (int y = top; y < top + side; ++y)
    for (int x = left; x < left + side; ++x) {
      red += image.at(x, y).red;
      green += image.at(x, y).green;
      blue += image.at(x, y).blue;
    }
  const auto mean = [&](int sum) { return static_cast<std::uint8_t>(sum / (side * side)); };
  return {mean(red), mean(green), mean(blue)};
}

Image shrunk(const Image& image) {
  const auto [width, height] = image.size;
  // Rounds up, so that the copy fits the cell: a width of 1280 gives 2 and 1281 gives 3. Pixels
  // left over at the right and bottom are dropped.
  const int factor = 1 + std::max((width - 1) / cell.width, (height - 1) / cell.height);
  Image small({width / factor, height / factor});
  for (int y = 0; y < small.size.height; ++y)
    for (int x = 0; x < small.size.width; ++x)
      small.at(x, y) = average(image, x * factor, y * factor, factor);
  return small;
}

}  // namespace

void ContactSheets::add(const Image& picture) {
  waiting_.push_back(shrunk(picture));
  if (waiting_.size() == columns * rows) write();
}

void ContactSheets::finish() {
  // Before any sheet is written two pictures must be waiting; after that, one is enough.
  if (waiting_.size() > (written_ == 0 ? 1 : 0)) write();
}

void ContactSheets::write() {
  const int count = static_cast<int>(waiting_.size());
  const rt::Size pitch{cell.width + gap, cell.height + gap};
  // The last column and row have no gap after them: five pictures take 3 columns and 2 rows, so
  // 1932 by 726.
  Image sheet(
      {std::min(count, columns) * pitch.width - gap, (count + columns - 1) / columns * pitch.height - gap},
      paper);
  for (int i = 0; i < count; ++i)
    sheet.paste(waiting_[i], i % columns * pitch.width, i / columns * pitch.height);
  sheet.save(folder_ / fmt::format("sheet-{}.png", ++written_));
  waiting_.clear();
}

}  // namespace gallery
