/*
 * Draws a whole room with its walls, spots, hotspots and arrival points marked, and collects where
 * exits lead. floorPlanOf() lets a visit settle, copies its picture and draws the enlarged world
 * and the marks into the copy's overlay. allArrivals() starts each room in a visit of its own and
 * resolves the destinations of its exits. Its result is meant to be gathered once and passed to
 * floorPlanOf() for each room, which picks out the points that concern it.
 */
#include "gallery/floor_plan.h"

#include <algorithm>

#include "game/player/exit.h"
#include "game/player/floor.h"
#include "runtime/error.h"

namespace gallery {
namespace {

using namespace vq;

constexpr int largestScale = 5;
constexpr Frames settlingTime = 20_frames;

constexpr Colour wallColour{255, 40, 40};
constexpr Colour spotColour{80, 200, 255};
constexpr Colour hotspotColour{255, 230, 0};
constexpr Colour arrivalColour{0, 255, 90};
constexpr Colour strayColour{255, 0, 255};

/// Draws over the room, in its coordinates.
class Marker {
 public:
  Marker(Draw& draw, int scale) : draw_(draw), scale_(scale) {}

  void fill(Rect area, Colour colour, double alpha) {
    draw_.colour = colour;
    draw_.alpha = alpha;
    draw_.rect(enlarged(area));
    // The Draw is shared, and outline() and label() set no alpha of their own, so a wall's 0.25
    // would otherwise carry over to them.
    draw_.alpha = 1;
  }

  void outline(Rect area, Colour colour) {
    draw_.colour = colour;
    // An empty area, such as a spot that is a mere point, is grown so that there is something to
    // see.
    draw_.outline(enlarged(area.empty() ? area.grown(1) : area), 2);
  }

  void label(std::string_view words, Vec point, Colour colour) {
    constexpr rt::TextStyle style{.vertical = rt::Align::end, .scale = 0.5};
    draw_.font = "fontDialogueSmall"_font;
    draw_.colour = rt::black;
    // A black copy, one canvas pixel down and to the right, goes first as a shadow. The offset is
    // not scaled with the room.
    draw_.text(words, point * scale_ + Vec{1, 1}, style);
    draw_.colour = colour;
    draw_.text(words, point * scale_, style);
  }

 private:
  Rect enlarged(Rect area) const {
    return {area.x * scale_, area.y * scale_, area.width * scale_, area.height * scale_};
  }

  Draw& draw_;
  int scale_;
};

void markWalls(Marker& marker, Game& game) {
  const auto [width, height] = game.world.plan().size;
  for (double y = 0; y < height; ++y)
    for (double x = 0; x < width; ++x) {
      // Joins neighbouring blocked pixels of a row into one strip: with 10 to 14 blocked, x stops
      // at 15 and the strip is 5 wide. The outer step then passes the open pixel that ended it.
      const double start = x;
      while (x < width && blockedAt(game, {x, y})) ++x;
      marker.fill({start, y, x - start, 1}, wallColour, 0.25);
    }
}

}  // namespace

FloorPlan floorPlanOf(rehearsal::Visit& visit, const std::vector<Destination>& arrivals) {
  visit.run(settlingTime);
  const rt::Size room = visit.game().world.plan().size;
  // The camera is widened to the whole room, and one more frame has to run before the picture
  // shows it.
  visit.game().world.camera = {.size = room};
  visit.run();

  Game& game = visit.game();
  // A 320×240 room would fit 6 times but is held to 5, using 1600×1200 of the canvas. A room
  // larger than the canvas divides to 0 and is drawn at 1.
  const int scale =
      std::clamp(std::min(planScreen.width / room.width, planScreen.height / room.height), 1, largestScale);
  FloorPlan plan{visit.picture(), {room.width * scale, room.height * scale}};
  plan.picture.canvas = planScreen;
  // The world is instead drawn by draw.surface() below, stretched over the used part of the
  // canvas.
  plan.picture.presentWorld = false;
  plan.picture.overlayOffset = {};
  Draw draw(game.host.catalog, plan.picture);
  draw.beginOverlay();
  draw.surface(plan.picture.worldSurface(), {0, 0, 1. * plan.used.width, 1. * plan.used.height});

  Marker marker(draw, scale);
  markWalls(marker, game);
  for (const auto& [name, area] : game.world.plan().spots) {
    marker.outline(area, spotColour);
    marker.label(name, area.corner(), spotColour);
  }
  for (const Talker* hotspot : game.world.all<Talker>()) marker.outline(hotspot->bounds(), hotspotColour);
  for (const auto& [to, point] : arrivals)
    if (to == game.room())
      marker.fill(Rect{point.x, point.y}.grown(2), blockedAt(game, point) ? strayColour : arrivalColour, 1);
  return plan;
}

std::vector<Destination> allArrivals(const rt::Catalog& catalog, const Content& content) {
  std::vector<Destination> arrivals;
  // The try is inside the loop, so a room that fails costs only its remaining exits.
  for (const auto& [room, definition] : content.rooms.all()) try {
      rehearsal::Visit visit(catalog, content, room);
      visit.run();
      for (const Exit* exit : visit.game().world.all<Exit>())
        for (const Arrival& arrival : exit->destinations()) arrivals.push_back(arrival.resolve(visit.game()));
    } catch (const rt::FatalError&) {
      // A broken room is reported when it is itself asked for.
    }
  return arrivals;
}

}  // namespace gallery
