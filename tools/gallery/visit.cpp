/*
 * Builds a game of its own for one room, runs its first frame in the constructor, and lets `play`
 * count on from there.
 */
#include "gallery/visit.h"

#include "gallery/occasion.h"

namespace gallery {
namespace {

rt::Host hostFor(const rt::Catalog& catalog, rt::SaveStore& store, rt::Size screen) {
  rt::Host host(catalog, store, 1);
  host.window.size = host.window.display = screen;
  return host;
}

}  // namespace

Visit::Visit(const rt::Catalog& catalog, const vq::Content& content, vq::Room room, const Request& request)
    : request_(request),
      host_(hostFor(catalog, store_, request.size)),
      program_(host_, content, {.target = request.target}) {
  sendTo(game(), room, request);
  runFrame();
}

void Visit::runFrame() {
  host_.milliseconds += 1000 / rt::framesPerSecond;
  program_.runFrame();
}

void Visit::play(const std::function<bool(int)>& watch) {
  const int total = request_.frames * (1 + static_cast<int>(request_.presses.size()));
  // `watch` is asked before the limit is checked, so it sees the last frame too. With 150 frames
  // and two presses, the presses come after frames 150 and 300, and the run ends at 450.
  for (int frame = 1; watch(frame) && frame < total; ++frame) {
    if (frame % request_.frames == 0)
      for (const bool down : {true, false})
        host_.input.feed(rt::KeyEvent{request_.presses[frame / request_.frames - 1], down});
    runFrame();
  }
}

}  // namespace gallery
