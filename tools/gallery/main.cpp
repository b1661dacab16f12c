/*
 * Writes pictures of rooms or of staged effects into the requested folder. main() parses the
 * request and hands it to one Studio, which runs a Visit for each room or effect and sends the
 * pictures through shoot(), both to files of their own and to the contact sheets. A room that
 * fails is reported by show() and the rest are still drawn, but the exit code then tells of
 * failure. An exception from anywhere else, the effects included, ends the program through main().
 */
#include <fmt/core.h>

#include <cstdlib>

#include "gallery/contact_sheets.h"
#include "gallery/exhibits.h"
#include "gallery/floor_plan.h"
#include "gallery/request.h"
#include "game/content.h"
#include "game/core/fade.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/renderer.h"
#include "runtime/error.h"

namespace gallery {
namespace {

using namespace rt::literals;
using rehearsal::Visit;

/// A room that has been drawn but not yet furnished is shown empty.
vq::Content contentOf(const rt::Catalog& catalog) {
  vq::Content content = vq::loadContent(catalog.folder());
  // Only plans named after a known room count, and rooms that already have a definition keep it.
  for (const auto& [number, plan] : catalog.plans())
    if (const auto room = vq::idNamed<vq::Room>(plan.name); room && !content.rooms.has(*room))
      content.rooms.add(*room, [](vq::RoomSetup&) {});
  return content;
}

class Studio {
 public:
  explicit Studio(const Request& request) : request_(request) {}

  /// Returns whether every room could be shown.
  bool showAll() {
    const std::vector<vq::Room> rooms = request_.roomsAmong(content_.rooms);
    // Gathered once for all rooms, since it starts every room of the game.
    if (request_.plan) arrivals_ = allArrivals(catalog_, content_);
    bool sound = true;
    // `&=` calls show() even after a failure, where `&&` would stop at the first one.
    for (const vq::Room room : rooms) sound &= show(room);
    sheets_.finish();
    return sound;
  }

  void showEffects() {
    vq::Content staged = contentOf(catalog_);
    for (const Exhibit& exhibit : exhibits()) {
      // The one `staged` is changed again and again, so a room used by several exhibits, such as
      // commsA1F, is furnished anew for each.
      staged.rooms.meet(exhibit.occasion);
      staged.rooms.replace(exhibit.room, exhibit.setUp, exhibit.backdrop);
      Visit visit(catalog_, staged, exhibit.room, request_, request_.target, request_.size);
      visit.run({exhibit.frames});
      shoot(visit.picture(), request_.size, exhibit.name);
    }
    sheets_.finish();
  }

 private:
  bool show(vq::Room room) try {
    Visit visit(catalog_, content_, room, request_, request_.target, request_.size);
    visit.run();
    if (request_.plan)
      showPlan(visit, room);
    else if (request_.every)
      showFilm(visit, room);
    else
      showStill(visit, room);
    return true;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", nameOf(room), failure.what());
    return false;
  }

  /// Runs the frames and makes the presses that were requested, until `watch` says no after a frame.
  void play(Visit& visit, const std::function<bool(int frame)>& watch) const {
    // With 150 frames and two presses the total is 450, and the presses fall after frames 150 and
    // 300. The loop ends at 450 before a third press could be looked up. Frame 1 is the one that
    // show() has already run, and `watch` sees the last frame too.
    const int total = request_.frames * (1 + static_cast<int>(request_.presses.size()));
    for (int frame = 1; watch(frame) && frame < total; ++frame) {
      if (frame % request_.frames == 0) visit.tap(request_.presses[frame / request_.frames - 1]);
      visit.run();
    }
  }

  void showPlan(Visit& visit, vq::Room room) {
    const FloorPlan plan = floorPlanOf(visit, arrivals_);
    shoot(plan.picture, plan.used, nameOf(room));
  }

  void showFilm(Visit& visit, vq::Room room) {
    play(visit, [&](int frame) {
      if (frame % *request_.every == 0)
        shoot(visit.picture(), request_.size, fmt::format("{}-{:04}", nameOf(room), frame));
      return true;
    });
  }

  /// A room that ends by itself is shown as it was before it faded.
  void showStill(Visit& visit, vq::Room room) {
    // Taken before anything else runs, so there is a picture even if the room fades or fails at
    // once.
    rt::Picture last = visit.picture();
    try {
      play(visit, [&](int) {
        // Without presses, leaving the room ends the run. With presses, the game may be led
        // elsewhere, and the picture follows it there.
        const bool there = visit.game().room() == room || !request_.presses.empty();
        if (there && !anyFade(visit.game())) last = visit.picture();
        return there;
      });
    } catch (const rt::FatalError&) {
      // The fault may lie with the room that comes next.
      shoot(last, request_.size, nameOf(room));
      // Passed on after the picture is saved, so that show() still reports the room as failed.
      throw;
    }
    shoot(last, request_.size, nameOf(room));
  }

  // The picture is a copy because the name is added to it after the first save: the single file
  // goes without the label, and the contact sheet gets it.
  void shoot(rt::Picture picture, rt::Size size, std::string_view name) {
    render(picture, size).save(request_.folder / fmt::format("{}.png", name));

    rt::Draw draw(catalog_, picture);
    draw.font = "fontDialogue"_font;
    // A plan fills only part of its canvas, so the label sits at the foot of that part, or it
    // would be cut off.
    const double foot = request_.plan ? size.height : picture.canvas.height;
    const rt::Rect label{0, foot - 48, draw.textWidth(name) + 16., 48};
    picture.overlay.emplace_back(rt::RectCommand{label, {rt::black}});
    picture.overlay.emplace_back(
        rt::TextCommand{std::string(name), draw.font, label.corner() + rt::Vec{8, 4}});
    sheets_.add(render(picture, size));
  }

  platform::Image render(const rt::Picture& picture, rt::Size size) {
    renderer_.draw(picture);
    platform::Image image(size);
    // Pasting at the corner keeps the top left of the capture, which trims a plan to its used
    // part.
    image.paste(renderer_.capture(), 0, 0);
    return image;
  }

  // Members are built in this order and the later ones use the earlier: content_ needs catalog_,
  // and renderer_ needs display_ and catalog_. The request is only referred to, so it must outlive
  // the Studio.
  const Request& request_;
  const rt::Catalog catalog_ = rt::Catalog::load(platform::assetFolder());
  const vq::Content content_ = contentOf(catalog_);
  const platform::Display display_ = platform::Display::headless(request_.plan ? planScreen : request_.size);
  platform::Renderer renderer_{display_, catalog_};
  ContactSheets sheets_{request_.folder};
  std::vector<vq::Destination> arrivals_;
};

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) try {
  const auto request = gallery::Request::parse({argv + 1, argv + argc});
  gallery::Studio studio(request);
  if (request.effects) studio.showEffects();
  // With effects, showAll() is not called, and success means that nothing was thrown.
  return request.effects || studio.showAll() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  fmt::print(stderr, "gallery: {}\n", failure.what());
  return EXIT_FAILURE;
}
