/*
 * Steps a game by hand: run moves the host's clock and plays the frames, and tap feeds keys that
 * wait for the next of them.
 */
#include "rehearsal/visit.h"

namespace rehearsal {
namespace {

rt::Host hostFor(const rt::Catalog& catalog, rt::SaveStore& store, rt::Size screen) {
  rt::Host host(catalog, store, 1);
  host.window.size = host.window.display = screen;
  return host;
}

}  // namespace

// The store must be declared before the host, and the host before the program, as each is built on
// the one before.
Visit::Visit(const rt::Catalog& catalog, const vq::Content& content, vq::Room room,
             const Situation& situation, vq::Target target, rt::Size screen)
    : host_(hostFor(catalog, store_, screen)), program_(host_, content, {.target = target}) {
  sendTo(game(), room, situation);
}

void Visit::run(rt::Frames frames) {
  for (int frame = 0; frame < frames.count; ++frame) {
    host_.milliseconds += 1000 / rt::framesPerSecond;
    program_.runFrame();
  }
}

void Visit::tap(rt::Key key) {
  for (const bool down : {true, false}) host_.input.feed(rt::KeyEvent{key, down});
}

}  // namespace rehearsal
