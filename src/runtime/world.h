#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "runtime/host.h"
#include "runtime/instance.h"

namespace rt {

/// What part of the room is shown. It centres on its target and stays inside the room.
struct Camera {
  Vec position;  ///< The top left corner.
  Size size{320, 180};
  Handle<Instance> target;
  std::optional<Vec> speed;  ///< The most it moves in a frame; unset follows at once.

  Rect view() const {
    return {position.x, position.y, static_cast<double>(size.width), static_cast<double>(size.height)};
  }
  /// The corner at which the view shows a point in its middle, as near as it can inside a room this big.
  Vec cornerCentredOn(Vec middle, Size room) const;
};

/// The running room with its instances, and the frame that moves them.
class World {
 public:
  /// Sets up a room: calls `usePlan` and adds the room's instances.
  using RoomBuilder = std::function<void(int room)>;

  World(Host& machine, RoomBuilder build) : host(machine), build_(std::move(build)) {}

  Host& host;
  Camera camera;
  std::vector<Layer> layers;

  /// Enters the first room; its instances get `gameStart`.
  void start(int room);
  void runFrame();
  /// Gives every instance its `gameEnd`. No frame follows.
  void end();
  std::int64_t frameNumber() const { return frameNumber_; }

  /// The change waits until the running phase of the frame is over. The last request wins.
  void goTo(int room) { nextRoom_ = room; }
  int room() const { return room_; }

  void usePlan(const PlanInfo& plan);
  const PlanInfo& plan() const { return *plan_; }
  /// Null when the room has no such layer.
  Layer* layer(std::string_view name);
  Layer* layerInSlot(int slot);

  /// Puts an instance into the room and runs its `create`.
  void add(std::shared_ptr<Instance> instance);

  /// The oldest instance of a kind or of one derived from it, or null. Suspended instances count.
  template <typename Kind>
  Kind* find() {
    for (Instance* instance : membersOf<Kind>())
      if (!instance->removed()) return static_cast<Kind*>(instance);
    return nullptr;
  }

  template <typename Kind>
  bool exists() {
    return find<Kind>() != nullptr;
  }

  /// A copy, in creation order, that stays valid to the end of the frame.
  template <typename Kind>
  std::vector<Kind*> all() {
    std::vector<Kind*> found;
    for (Instance* instance : membersOf<Kind>())
      if (!instance->removed()) found.push_back(static_cast<Kind*>(instance));
    return found;
  }

  template <typename Kind>
  void removeAll() {
    for (Kind* instance : all<Kind>()) instance->remove();
  }

  /// Stops every instance that is not `alwaysActive`, and holds the last world picture.
  void suspend();
  void resume();
  bool suspended() const { return suspended_; }

  /// The room point under a canvas point, and the reverse.
  Vec toRoom(Vec canvasPoint) const;
  Vec toCanvas(Vec roomPoint) const;

 private:
  struct KindIndex {
    bool (*matches)(const Instance*);
    std::vector<Instance*> members;
  };

  /// Something in the world pass: a layer or an instance.
  struct Drawn {
    int depth;
    const Layer* layer;
    Instance* instance;
  };

  template <typename Kind>
  const std::vector<Instance*>& membersOf() {
    return index(typeid(Kind), [](const Instance* i) { return dynamic_cast<const Kind*>(i) != nullptr; });
  }

  const std::vector<Instance*>& index(const std::type_info& kind, bool (*matches)(const Instance*));
  template <typename Handler>
  void forEachActive(Handler handler);
  template <typename Handler>
  void phase(Handler handler);
  void deliverNotices();
  void runContacts();
  void changeRoom();
  void enter(int room, bool first);
  void moveCamera();
  void drawFrame();
  void drawLayer(const Layer& layer);
  void sweep();

  RoomBuilder build_;
  Draw draw_{host.catalog, host.picture};
  const PlanInfo* plan_ = nullptr;
  int room_ = 0;
  std::optional<int> nextRoom_;
  std::int64_t frameNumber_ = 0;
  bool suspended_ = false;
  std::vector<std::shared_ptr<Instance>> instances_;
  std::unordered_map<const std::type_info*, KindIndex> kinds_;
  std::vector<Drawn> drawOrder_;
};

}  // namespace rt
