/*
 * Runs the game without devices, by feeding input events to the host and moving its clock by hand.
 * Catalog and content are loaded once per process; each stage then copies the content, so a test
 * can swap rooms without touching the next test's. The calls that enter, press, click or wait all
 * advance time through `run`.
 */
#include "support/stage.h"

#include <algorithm>

#include "game/content.h"
#include "support/folders.h"

namespace vq::test {
namespace {

const Content& realContent() {
  static const Content content = loadContent(support::bakedFolder());
  return content;
}

}  // namespace

const rt::Catalog& bakedCatalog() {
  static const rt::Catalog catalog = rt::Catalog::load(support::bakedFolder());
  return catalog;
}

Stage::Stage(BuildTarget build, rt::SaveFiles files, Services services)
    : content(realContent()), program(host, content, build, services) {
  store.files = std::move(files);
}

void Stage::enter(Room room) {
  state().endScene();
  game().goTo(room);
  run();
}

void Stage::enter(std::function<void(RoomSetup&)> setUp, rt::Plan plan) {
  content.rooms.replace(testRoom, std::move(setUp), plan);
  enter(testRoom);
}

void Stage::blank(Room room) {
  content.rooms.replace(room, [](RoomSetup&) {});
}

void Stage::run(Frames frames) {
  for (int i = 0; i < frames.count; ++i) {
    host.milliseconds += 17;
    program.runFrame();
  }
}

int Stage::runUntil(const std::function<bool()>& condition, Frames limit) {
  // Tests before the first frame, so 0 means that the condition already held. A limit of 2 tests
  // after 0, 1 and 2 frames.
  for (int frames = 0; frames <= limit.count; ++frames, run())
    if (condition()) return frames;
  return -1;
}

int Stage::runUntilIn(Room room, Frames limit) {
  return runUntil([&] { return game().room() == room; }, limit);
}

void Stage::press(rt::Key key) {
  // Down and up are both fed before the one frame runs; a key that must stay down across frames
  // needs `hold`.
  hold(key);
  hold(key, false);
  run();
}

void Stage::press(rt::PadButton button, int slot) {
  for (const bool down : {true, false}) host.input.feed(rt::PadEvent{slot, button, down});
  run();
}

void Stage::click(Vec canvasPoint) {
  // The pointer moves first, so that the press lands on this point.
  host.input.feed(rt::PointerMoved{canvasPoint});
  for (const bool down : {true, false}) host.input.feed(rt::PointerEvent{rt::PointerButton::primary, down});
  run();
}

bool Stage::shows(std::string_view words) const {
  // The words must stand within a single text command; a phrase drawn in two pieces is not found.
  return std::ranges::any_of(host.picture.overlay, [&](const rt::DrawCommand& command) {
    const auto* text = std::get_if<rt::TextCommand>(&command);
    return text && text->text.find(words) != std::string::npos;
  });
}

}  // namespace vq::test
