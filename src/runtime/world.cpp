/*
 * Runs a room frame by frame: notices first, then one pass over the instances for each stage, then
 * drawing. An instance that is removed is only flagged, and stays in memory until the sweep at the
 * end of the frame, so bare pointers to it hold until then. A change of room is likewise only
 * requested, and is carried out between passes.
 */
#include "runtime/world.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/letterbox.h"

namespace rt {

/// An instance created during a pass first runs in the next one.
template <typename Handler>
void World::forEachActive(Handler handler) {
  // A handler may add instances and so move the vector, hence the count taken beforehand and the
  // lookup by number.
  for (std::size_t i = 0, count = instances_.size(); i < count; ++i) {
    Instance& instance = *instances_[i];
    if (!instance.removed_ && !instance.suspended_) handler(instance);
  }
}

template <typename Handler>
void World::phase(Handler handler) {
  forEachActive(handler);
  changeRoom();
}

void World::start(int room) {
  enter(room, true);
  // Carries out a goTo made while the first room was built or started.
  changeRoom();
}

void World::end() {
  // Passes skip suspended instances, so they are woken to get their gameEnd too.
  resume();
  forEachActive([](Instance& instance) { instance.gameEnd(); });
}

void World::runFrame() {
  ++frameNumber_;
  host.picture.flushTextures = false;
  deliverNotices();
  phase([](Instance& instance) {
    instance.previous = instance.position;
    instance.beginStep();
  });
  phase([](Instance& instance) { instance.runTimers(); });
  phase([](Instance& instance) { instance.step(); });
  phase([](Instance& instance) { instance.move(); });
  runContacts();
  phase([](Instance& instance) { instance.endStep(); });
  phase([](Instance& instance) { instance.animate(); });
  if (!suspended_) {
    for (Layer& layer : layers) layer.offset += layer.speed;
    moveCamera();
  }
  drawFrame();
  sweep();
  host.mixer.endFrame();
  host.input.endFrame();
}

void World::deliverNotices() {
  // Collected first, so that a request made by a handler is not answered within this frame.
  std::vector<SaveNotice> saves;
  while (std::optional<SaveNotice> notice = host.saves.poll()) saves.push_back(std::move(*notice));
  for (const SoundGroupNotice& notice : host.mixer.beginFrame())
    forEachActive([&](Instance& instance) { instance.soundGroupNotice(notice); });
  for (const SaveNotice& notice : saves)
    forEachActive([&](Instance& instance) { instance.saveNotice(notice); });
  for (const PadNotice& notice : host.input.padNotices())
    forEachActive([&](Instance& instance) { instance.padNotice(notice); });
  changeRoom();
}

void World::runContacts() {
  phase([this](Instance& toucher) {
    if (!toucher.touches) return;
    Rect reach = toucher.bounds();
    forEachActive([&](Instance& other) {
      // Once the toucher is removed or a room change is requested, its remaining contacts are
      // dropped.
      if (&other == &toucher || toucher.removed_ || nextRoom_ || !reach.overlaps(other.bounds())) return;
      other.contact(toucher);
      // The handler may have moved the toucher.
      reach = toucher.bounds();
    });
  });
}

void World::changeRoom() {
  // A loop, because a room may send the player on while it starts. The request is read and cleared
  // only after roomEnd, so a goTo made there still replaces the destination.
  while (nextRoom_) {
    resume();
    forEachActive([](Instance& instance) { instance.roomEnd(); });
    for (const auto& instance : instances_) instance->removed_ |= !instance->persistent;
    host.input.clearTouchKeys();
    enter(*std::exchange(nextRoom_, std::nullopt), false);
  }
}

void World::enter(int room, bool first) {
  room_ = room;
  camera = {.position = {}, .size = camera.size, .target = {}, .speed = {}};
  // Must call usePlan, since following a target needs the plan's size. Each create runs as its
  // instance is added; only gameStart and roomStart find the room complete.
  build_(room);
  if (first) forEachActive([](Instance& instance) { instance.gameStart(); });
  forEachActive([](Instance& instance) {
    instance.previous = instance.position;
    instance.roomStart();
  });
  moveCamera();
}

void World::usePlan(const PlanInfo& plan) {
  // The plan is kept by address and must outlive its use; the layers are copied, as scrolling
  // changes them.
  plan_ = &plan;
  layers = plan.layers;
}

Layer* World::layer(std::string_view name) {
  const auto found = std::ranges::find(layers, name, &Layer::name);
  return found == layers.end() ? nullptr : &*found;
}

Layer* World::layerInSlot(int slot) {
  const auto found = std::ranges::find(layers, std::optional(slot), &Layer::slot);
  return found == layers.end() ? nullptr : &*found;
}

void World::add(std::shared_ptr<Instance> instance) {
  Instance& added = *instances_.emplace_back(std::move(instance));
  // Done before create, so that a search by kind from there already finds the new instance.
  for (auto& [kind, index] : kinds_)
    if (index.matches(&added)) index.members.push_back(&added);
  added.previous = added.position;
  added.create();
}

const std::vector<Instance*>& World::index(const std::type_info& kind, bool (*matches)(const Instance*)) {
  // The first question about a kind scans all instances; afterwards add and sweep keep the index
  // current.
  const auto [entry, isNew] = kinds_.try_emplace(&kind);
  KindIndex& index = entry->second;
  if (isNew) {
    index.matches = matches;
    for (const auto& instance : instances_)
      if (matches(instance.get())) index.members.push_back(instance.get());
  }
  return index.members;
}

void World::sweep() {
  const auto gone = [](const auto& instance) { return instance->removed_; };
  if (std::ranges::none_of(instances_, gone)) return;
  // The indexes go first: their bare pointers are read here, while the instances still exist.
  for (auto& [kind, index] : kinds_) std::erase_if(index.members, gone);
  std::erase_if(instances_, gone);
}

void World::suspend() {
  suspended_ = true;
  for (const auto& instance : instances_) instance->suspended_ = !instance->alwaysActive;
}

void World::resume() {
  suspended_ = false;
  for (const auto& instance : instances_) instance->suspended_ = false;
}

Vec Camera::cornerCentredOn(Vec middle, Size room) const {
  const auto along = [](double centre, int view, int length) {
    // With a view of 320 in a room of 640, a centre at 300 gives 140, one at 100 gives 0 and one
    // at 500 gives 320. A room smaller than the view gives 0.
    return std::clamp(std::round(centre) - view / 2, 0.0, std::max(length - view, 0) * 1.0);
  };
  return {along(middle.x, size.width, room.width), along(middle.y, size.height, room.height)};
}

void World::moveCamera() {
  const Instance* target = camera.target.get();
  if (!target) return;
  const Vec wanted = camera.cornerCentredOn(target->position, plan_->size);
  const auto follow = [](double now, double goal, std::optional<double> limit) {
    // With a limit of 8, 100 on the way to 140 becomes 108, and 136 arrives at 140 without
    // overshooting.
    return limit ? now + std::clamp(goal - now, -*limit, *limit) : goal;
  };
  const std::optional<Vec>& speed = camera.speed;
  camera.position = {follow(camera.position.x, wanted.x, speed ? std::optional(speed->x) : std::nullopt),
                     follow(camera.position.y, wanted.y, speed ? std::optional(speed->y) : std::nullopt)};
}

Vec World::toRoom(Vec canvasPoint) const {
  const Rect shown = letterbox(camera.size, host.picture.canvas);
  const Vec inView = canvasPoint - shown.corner();
  // If a 320 by 180 view fills a 1920 by 1080 canvas, 960 across the canvas is 160 into the view.
  return camera.position +
         Vec{inView.x * camera.size.width / shown.width, inView.y * camera.size.height / shown.height};
}

Vec World::toCanvas(Vec roomPoint) const {
  const Rect shown = letterbox(camera.size, host.picture.canvas);
  const Vec inView = roomPoint - camera.position;
  return shown.corner() +
         Vec{inView.x * shown.width / camera.size.width, inView.y * shown.height / camera.size.height};
}

void World::drawFrame() {
  drawOrder_.clear();
  const auto insert = [this](Drawn drawn) {
    // Greater depths come first and so lie underneath. Equal depths keep the order of insertion:
    // layers below instances, older instances below newer ones.
    drawOrder_.insert(std::ranges::upper_bound(drawOrder_, drawn.depth, std::greater{}, &Drawn::depth),
                      drawn);
  };
  for (const Layer& layer : layers)
    if (layer.visible) insert({layer.depth, &layer, nullptr});
  forEachActive([&](Instance& instance) { insert({instance.depth, nullptr, &instance}); });
  const auto shown = [](const Instance* instance) {
    return instance && instance->visible && !instance->removed_;
  };

  if (!suspended_) {
    host.picture.view = camera.view();
    draw_.beginWorld();
    for (const Drawn& drawn : drawOrder_) {
      if (drawn.layer) drawLayer(*drawn.layer);
      if (shown(drawn.instance)) drawn.instance->draw(draw_);
    }
  }

  // Whoever shows the world picture in its own way says so again in every frame.
  host.picture.presentWorld = true;
  draw_.beginOverlay();
  for (const auto pass : {&Instance::drawOverlayBegin, &Instance::drawOverlay, &Instance::drawOverlayEnd})
    for (const Drawn& drawn : drawOrder_)
      if (shown(drawn.instance)) (drawn.instance->*pass)(draw_);
}

void World::drawLayer(const Layer& layer) {
  const Blend inForce = std::exchange(draw_.blend, Blend::normal);
  // Apart from its offset, a layer with a parallax of 1 stays fixed to the screen, and one with 0
  // to the room.
  draw_.tiled(layer.image, layer.offset + camera.position * layer.parallax, {.alpha = layer.alpha},
              layer.tileX, layer.tileY);
  draw_.blend = inForce;
}

}  // namespace rt
