#include "snags.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <optional>
#include <set>

namespace vq::test {
namespace {

using rt::Vec;

/// The keys' eight, whose diagonals are not shortened, and eight of the stick between them.
std::vector<Vec> directions() {
  std::vector<Vec> all;
  for (const int x : {-1, 0, 1})
    for (const int y : {-1, 0, 1})
      if (x != 0 || y != 0) all.push_back({1.0 * x, 1.0 * y});
  for (int eighth = 0; eighth < 8; ++eighth) {
    const double angle = (eighth + 0.5) * std::numbers::pi / 4;
    all.push_back({std::cos(angle), std::sin(angle)});
  }
  return all;
}

double lengthOf(Vec way) { return std::hypot(way.x, way.y); }

std::string wordsFor(Vec direction) {
  std::string words = direction.y < -0.25 ? "up" : direction.y > 0.25 ? "down" : "";
  if (std::abs(direction.x) > 0.25)
    words += std::string(words.empty() ? "" : "-") + (direction.x < 0 ? "left" : "right");
  return words;
}

class Survey {
 public:
  Survey(const Ground& ground, const Perspective& sizes, rt::Size room, rt::Rect feet, rt::Rect figure)
      : ground_(ground),
        sizes_(sizes),
        width_(room.width),
        height_(room.height),
        feet_(feet),
        figure_(figure) {
    open_.resize(static_cast<std::size_t>(width_ * height_));
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) open_[at(x, y)] = !ground.blocked({x + 0.5, y + 0.5});
  }

  std::vector<Snag> run(Vec from) {
    reach(static_cast<int>(from.x), static_cast<int>(from.y));
    findCramped();
    findOutOfView();
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (reached(x, y) && onEdge(x, y))
          for (const Vec direction : directions()) slide({x + 0.5, y + 0.5}, direction);
    std::ranges::sort(snags_, {}, [](const Snag& snag) { return std::pair{snag.at.y, snag.at.x}; });
    return std::move(snags_);
  }

 private:
  std::size_t at(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  bool open(int x, int y) const { return inside(x, y) && open_[at(x, y)]; }
  bool reached(int x, int y) const { return inside(x, y) && !reached_.empty() && reached_[at(x, y)]; }
  bool onEdge(int x, int y) const {
    return !open(x - 1, y) || !open(x + 1, y) || !open(x, y - 1) || !open(x, y + 1);
  }
  double scaleAt(double y) const { return sizes_.at(y); }

  void reach(int startX, int startY) {
    reached_.assign(open_.size(), false);
    if (!open(startX, startY)) return;
    std::vector<std::pair<int, int>> next{{startX, startY}};
    reached_[at(startX, startY)] = true;
    while (!next.empty()) {
      const auto [x, y] = next.back();
      next.pop_back();
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (open(x + dx, y + dy) && !reached_[at(x + dx, y + dy)]) {
          reached_[at(x + dx, y + dy)] = true;
          next.push_back({x + dx, y + dy});
        }
    }
  }

  /// Floor that no rectangle of the feet's size, wholly on the floor, covers.
  void findCramped() {
    // Blocked pixels summed over the rectangle from the corner.
    std::vector<int> sums(static_cast<std::size_t>((width_ + 1) * (height_ + 1)), 0);
    const auto sum = [&](int x, int y) -> int& {
      return sums[static_cast<std::size_t>(y * (width_ + 1) + x)];
    };
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        sum(x + 1, y + 1) = sum(x, y + 1) + sum(x + 1, y) - sum(x, y) + !open(x, y);
    const auto clear = [&](int left, int top, int w, int h) {
      if (left < 0 || top < 0 || left + w > width_ || top + h > height_) return false;
      return sum(left + w, top + h) - sum(left, top + h) - sum(left + w, top) + sum(left, top) == 0;
    };
    std::vector<bool> cramped(open_.size(), false);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        if (!reached(x, y)) continue;
        const double size = scaleAt(y + 0.5);
        const int w = std::max(1, static_cast<int>(feet_.width * size));
        const int h = std::max(1, static_cast<int>(feet_.height * size));
        bool fits = false;
        for (int top = y - h + 1; top <= y && !fits; ++top)
          for (int left = x - w + 1; left <= x && !fits; ++left) fits = clear(left, top, w, h);
        cramped[at(x, y)] = !fits;
      }
    // A pixel or two in the tip of a corner is no place to be caught.
    constexpr std::size_t least = 12;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        if (!cramped[at(x, y)]) continue;
        std::vector<std::pair<int, int>> cluster{{x, y}};
        cramped[at(x, y)] = false;
        for (std::size_t next = 0; next < cluster.size(); ++next)
          for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = cluster[next].first + dx, ny = cluster[next].second + dy;
            if (!inside(nx, ny) || !cramped[at(nx, ny)]) continue;
            cramped[at(nx, ny)] = false;
            cluster.push_back({nx, ny});
          }
        if (cluster.size() >= least) report({x + 0.5, y + 0.5}, "the feet do not fit");
      }
  }

  void findOutOfView() {
    const rt::Rect room{0, 0, 1.0 * width_, 1.0 * height_};
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        if (!reached(x, y)) continue;
        const double size = scaleAt(y + 0.5);
        const rt::Rect body =
            rt::Rect::between(Vec{figure_.x, figure_.y} * size, Vec{figure_.right(), figure_.bottom()} * size)
                .moved({x + 0.5, y + 0.5});
        if (body.x < room.x || body.y < room.y || body.right() > room.right() ||
            body.bottom() > room.bottom())
          return report({x + 0.5, y + 0.5}, "the camera cannot show the whole player");
      }
  }

  /// Where the feet come to rest, walking that way for at most so many frames, and their last move.
  struct Walk {
    Vec end;
    bool halted;
    /// The way that the last few moves went together, if they all kept to one axis.
    std::optional<Vec> slidingAlong;
  };
  Walk walk(Vec feet, Vec direction, int frames) const {
    constexpr int slideFrames = 3;
    std::deque<Vec> moves;
    const auto along = [&]() -> std::optional<Vec> {
      if (std::ssize(moves) < slideFrames) return std::nullopt;
      const bool alongX = std::ranges::all_of(moves, [](Vec move) { return move.y == 0; });
      const bool alongY = std::ranges::all_of(moves, [](Vec move) { return move.x == 0; });
      if (alongX) return Vec{1, 0};
      if (alongY) return Vec{0, 1};
      return std::nullopt;
    };
    for (int frame = 0; frame < frames; ++frame) {
      const Vec next = ground_.step(feet, direction * walkingPace * scaleAt(feet.y));
      if (next == feet) return {feet, true, along()};
      moves.push_back(next - feet);
      if (std::ssize(moves) > slideFrames) moves.pop_front();
      feet = next;
    }
    return {feet, false, along()};
  }

  /// A slide stops where both axes are shut. It moved along one of them, by a wall that shut the
  /// other. Had the player stood a little further from that wall, no more than half the feet, they must
  /// not slide on past: that would make what stopped them a step smaller than the feet.
  void slide(Vec start, Vec direction) {
    if (direction.x == 0 || direction.y == 0) return;
    const Walk walked = walk(start, direction, 2 * (width_ + height_));
    if (!walked.halted) return;
    const Vec end = walked.end;
    if (!tried_[{static_cast<int>(end.x), static_cast<int>(end.y)}].insert(directionIndex(direction)).second)
      return;
    // On the keys' diagonals: a stick held between them leans to one axis, and goes the way it leans.
    if (std::abs(direction.x) == std::abs(direction.y) && shortOfCorner(end, direction))
      return report(end, "a corner held aslant stops the feet short of it going " + wordsFor(direction));
    if (!walked.slidingAlong) return;

    const double size = scaleAt(end.y);
    const int near = std::max(1, static_cast<int>(std::lround(feet_.width * size / 2)));
    const double far = 5.0 * near;
    const double slowest = walkingPace * size * std::min(std::abs(direction.x), std::abs(direction.y));
    const int frames = static_cast<int>(std::ceil(2 * far / slowest));
    // Away from the wall that the feet slid along.
    const Vec away = walked.slidingAlong->x == 0 ? Vec{-std::copysign(1.0, direction.x), 0}
                                                 : Vec{0, -std::copysign(1.0, direction.y)};
    if (leaning(end, away, direction)) return;
    // Counted from the wall, not from where the steps happened to stop short of it.
    int shortOfWall = 0;
    while (shortOfWall < near && !ground_.blocked(end - away * (shortOfWall + 1))) ++shortOfWall;
    for (int apart = 1; apart <= near - shortOfWall; ++apart) {
      const Vec from = end + away * apart;
      if (!reached(static_cast<int>(std::floor(from.x)), static_cast<int>(std::floor(from.y)))) return;
      if (lengthOf(walk(from, direction, frames).end - end) > far)
        return report(end, "a step shallower than the feet stops a slide going " + wordsFor(direction));
    }
  }

  /// Whether feet held aslant stopped short of a corner: the floor still goes on the way held up or down,
  /// leaning no more across than it goes, as at the foot of a side that the picture draws upright and that
  /// leans on the floor as the room is seen from above, and ends there against a wall within the feet's
  /// width. Feet that stop less than a stride short of a wall are at rest.
  bool shortOfCorner(Vec end, Vec direction) const {
    const double stride = walkingPace * scaleAt(end.y) * std::abs(direction.y);
    // Nor is a notch of a few pixels a corner to be caught short of.
    constexpr int least = 4;
    const int depth = std::max(least, static_cast<int>(std::ceil(stride)) + 1);
    const int corner = std::max(depth, static_cast<int>(std::lround(feet_.width * scaleAt(end.y))));
    constexpr int slack = 1;
    const int fromX = static_cast<int>(std::floor(end.x)), fromY = static_cast<int>(std::floor(end.y));
    const int way = direction.y < 0 ? -1 : 1;
    const auto within = [&](int x, int y) {
      const int ahead = (y - fromY) * way;
      return ahead >= 0 && ahead <= corner && std::abs(x - fromX) <= ahead + slack && open(x, y);
    };
    std::set<std::pair<int, int>> seen{{fromX, fromY}};
    std::vector<std::pair<int, int>> next{{fromX, fromY}};
    int furthest = 0;
    while (!next.empty()) {
      const auto [x, y] = next.back();
      next.pop_back();
      furthest = std::max(furthest, (y - fromY) * way);
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (within(x + dx, y + dy) && seen.insert({x + dx, y + dy}).second) next.push_back({x + dx, y + dy});
    }
    // Floor that goes on further is a slant to slide along, not a corner.
    return furthest >= depth && furthest < corner;
  }

  /// Whether what stopped the slide is a wall at a slant, which the picture shows as one, rather than a
  /// step: a row further from the wall slid along, the face ahead is a pixel or more further off.
  bool leaning(Vec end, Vec away, Vec direction) const {
    constexpr int furthest = 8;
    const Vec ahead =
        away.x == 0 ? Vec{std::copysign(1.0, direction.x), 0} : Vec{0, std::copysign(1.0, direction.y)};
    const auto faceAt = [&](int row) -> std::optional<int> {
      for (int distance = 0; distance <= furthest; ++distance)
        if (ground_.blocked(end + away * row + ahead * distance)) return distance;
      return std::nullopt;
    };
    const std::optional<int> first = faceAt(0), second = faceAt(1);
    return first && second && *second > *first;
  }

  static int directionIndex(Vec direction) {
    static const std::vector<Vec> all = directions();
    return static_cast<int>(std::ranges::find(all, direction) - all.begin());
  }

  void report(Vec where, const std::string& what) {
    constexpr double apart = 12;
    for (const Snag& snag : snags_)
      if (snag.what == what && lengthOf(snag.at - where) < apart) return;
    snags_.push_back({where, what});
  }

  const Ground& ground_;
  const Perspective& sizes_;
  int width_;
  int height_;
  rt::Rect feet_;
  rt::Rect figure_;
  std::vector<bool> open_;
  std::vector<bool> reached_;
  std::map<std::pair<int, int>, std::set<int>> tried_;
  std::vector<Snag> snags_;
};

}  // namespace

std::vector<Snag> snagsIn(const Ground& ground, const Perspective& sizes, rt::Size room, rt::Rect feet,
                          rt::Rect figure, rt::Vec from) {
  return Survey(ground, sizes, room, feet, figure).run(from);
}

}  // namespace vq::test
