/*
 * Runs a real World frame by frame and checks which handlers it calls, and in what order. Probes
 * write the handlers they watch into one shared trace; run() plays some frames and returns the
 * trace, leaving it empty for the next call. What should happen in the middle of a frame, such as
 * a removal or a room change, is given to a probe with on().
 */
#include "runtime/world.h"

#include <gmock/gmock.h>

namespace rt {
namespace {

using namespace literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

/// Writes down the handlers that it has been told to watch, and then runs what the test gave it for them.
class Probe : public Instance {
 public:
  Probe(World& home, std::string name, Trace& trace)
      : Instance(home), name_(std::move(name)), trace_(trace) {}

  Probe& watch(std::initializer_list<const char*> handlers) {
    for (const char* handler : handlers) on(handler, [] {});
    return *this;
  }

  // Also makes the handler watched. A later call for the same handler, by watch() too, replaces
  // its action.
  Probe& on(const char* handler, std::function<void()> action) {
    actions_[handler] = std::move(action);
    return *this;
  }

  // Their order matters: timers due in the same frame fire in the order of declaration.
  Timer first{this, [this] { note("first"); }};
  Timer second{this, [this] { note("second"); }};

  void gameStart() override { note("gameStart"); }
  void roomStart() override { note("roomStart"); }
  void saveNotice(const SaveNotice&) override { note("notice"); }
  void beginStep() override { note("begin"); }
  void step() override { note("step"); }
  void pathEnd() override { note("pathEnd"); }
  void contact(Instance&) override { note("contact"); }
  void endStep() override { note("end"); }
  void animationEnd() override { note("animationEnd"); }
  void draw(Draw& draw) override {
    note("draw");
    drawSelf(draw);
  }
  void drawOverlayBegin(Draw&) override { note("overlayBegin"); }
  void drawOverlay(Draw&) override { note("overlay"); }
  void drawOverlayEnd(Draw&) override { note("overlayEnd"); }
  void roomEnd() override { note("roomEnd"); }
  void destroy() override { note("destroy"); }

 private:
  void note(const std::string& handler) {
    // A handler that is not watched leaves no mark. The name goes down before the action runs, so
    // what the action causes is written after it.
    if (!actions_.contains(handler)) return;
    trace_.push_back(name_ + "." + handler);
    actions_[handler]();
  }

  std::string name_;
  Trace& trace_;
  std::map<std::string, std::function<void()>> actions_;
};

// A second type, to show that look-ups for Probe include what derives from it.
class Child : public Probe {
  using Probe::Probe;
};

class Running : public testing::Test {
 protected:
  Running() { world.start(0); }

  template <typename Kind = Probe>
  Kind& add(const char* name) {
    const auto made = std::make_shared<Kind>(world, name, trace);
    world.add(made);
    return *made;
  }

  /// Returns what was written down meanwhile.
  Trace run(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.runFrame();
    return std::exchange(trace, {});
  }

  Catalog catalog;
  const Sprite box =
      catalog.add(SpriteInfo{.name = "box", .size = {8, 8}, .frames = 2, .mask = {0, 0, 8, 8}});
  const PlanInfo plan{.size = {500, 180}};
  MemoryStore store;
  Host host{catalog, store, 1};
  // Probes refer to it, so it is declared before the world and outlives it.
  Trace trace;
  // Called whenever the world sets up a room; a test sets it before goTo() to fill the next one.
  std::function<void()> furnish = [] {};
  World world{host, [this](int) {
                world.usePlan(plan);
                furnish();
              }};
};

TEST_F(Running, AFrameHasItsPhasesInOrder) {
  Probe& a = add("a").watch({"notice", "begin", "first", "step", "pathEnd", "contact", "end", "animationEnd",
                             "draw", "overlayBegin", "overlay", "overlayEnd"});
  Probe& b = add("b").watch({"begin", "step", "overlay"});
  a.sprite = b.sprite = box;
  b.touches = true;
  // Two sprite frames at a rate of 2 are over in one frame, as are the timer and the path below,
  // so all these handlers fall into a single run.
  a.frameRate = 2;
  a.first.arm(1_frames);
  a.followPath({{1, 0}}, 1);
  store.submit({SaveRequest::Kind::load});
  EXPECT_THAT(run(), ElementsAre("a.notice", "a.begin", "b.begin", "a.first", "a.step", "b.step", "a.pathEnd",
                                 "a.contact", "a.end", "a.animationEnd", "a.draw", "a.overlayBegin",
                                 "a.overlay", "b.overlay", "a.overlayEnd"));
}

TEST_F(Running, LayersAndInstancesDrawInOneOrderOfDepth) {
  for (const auto& [x, depth] : {std::pair(1, -5), {2, 5}, {3, -5}, {4, 9}}) {
    Probe& probe = add("p");
    probe.sprite = box;
    probe.position.x = x;
    probe.depth = depth;
    probe.visible = x != 4;
  }
  world.layers = {{.image = box, .depth = 0, .speed = {7, 0}}};
  run();
  std::vector<double> drawn;
  for (const DrawCommand& command : host.picture.world)
    drawn.push_back(std::get<SpriteCommand>(command).position.x);
  // Greater depth is drawn first, and equals keep the order of adding. 7 is the layer at depth 0
  // after one frame at speed 7; the probe at 4 is invisible.
  EXPECT_THAT(drawn, ElementsAre(2, 7, 1, 3));
}

TEST_F(Running, ATimerFiresItsCountOfFramesLaterFromWhicheverPhaseArmedIt) {
  for (const char* phase : {"begin", "second", "step", "overlay"}) {
    Probe& armer = add("armer");
    Probe& owner = add("owner").watch({"first"});
    armer.second.arm(1_frames);
    armer.on(phase, [&] {
      // Armed in frame 1, it fires in frame 4, even from begin, which comes before the timers of
      // the same frame.
      owner.first.arm(3_frames);
      armer.remove();
    });
    run();
    EXPECT_THAT(run(2), IsEmpty()) << phase;
    EXPECT_THAT(run(), ElementsAre("owner.first")) << phase;
    EXPECT_THAT(run(5), IsEmpty()) << phase;
  }
}

TEST_F(Running, TimersAreReplacedWhenArmedAgainAndFireInTheOrderOfDeclaration) {
  Probe& a = add("a").watch({"first"});
  a.on("second", [&] { a.second.arm(1_frames); });
  a.after(2_frames, [&] { a.after(1_frames, [&] { trace.push_back("later"); }); });
  a.second.arm(2_frames);
  a.first.arm(1_frames);
  // This replaces the line above, so nothing fires in the first frame; a tick is longer than one
  // frame and comes due in the second.
  a.first.arm(1_ticks);
  EXPECT_THAT(run(), IsEmpty());
  EXPECT_THAT(run(), ElementsAre("a.first", "a.second"));
  EXPECT_THAT(run(), ElementsAre("a.second", "later"));
  a.second.cancel();
  EXPECT_THAT(run(3), IsEmpty());
}

TEST_F(Running, RemovalInMidPassShowsAtOnce) {
  Probe& a = add("a").watch({"second", "step", "destroy"});
  const Handle<Child> b = add<Child>("b");
  b->watch({"first", "step", "draw", "destroy"});
  EXPECT_EQ(world.all<Probe>().size(), 2u);
  a.on("first", [&] {
    // This runs in the middle of the timer phase. The probe a is removed twice but destroyed once,
    // its second timer and b's first no longer fire, and c, added here, still gets its step in
    // this frame.
    world.removeAll<Probe>();
    a.remove();
    EXPECT_FALSE(b);
    EXPECT_FALSE(world.exists<Probe>());
    const Probe& c = add<Child>("c").watch({"step"});
    EXPECT_EQ(world.find<Probe>(), &c);
  });
  for (Timer* timer : {&a.first, &a.second, &b->first}) timer->arm(1_frames);
  EXPECT_THAT(run(), ElementsAre("a.first", "a.destroy", "b.destroy", "c.step"));
  EXPECT_FALSE(b);
}

TEST_F(Running, ARoomChangeWaitsForTheEndOfThePhaseAndKeepsThePersistent) {
  add("leaver").watch({"roomEnd", "end", "destroy"}).on("step", [&] {
    world.goTo(1);
    // The later call wins. The step phase is finished first; then leaver goes without end or
    // destroy, and the frame carries on in the new room. gameStart is not repeated there.
    world.goTo(2);
  });
  add("kept").watch({"step", "roomEnd", "gameStart", "roomStart", "end"}).persistent = true;
  furnish = [&] { add("new").watch({"gameStart", "roomStart"}); };
  EXPECT_THAT(run(), ElementsAre("leaver.step", "kept.step", "leaver.roomEnd", "kept.roomEnd",
                                 "kept.roomStart", "new.roomStart", "kept.end"));
  EXPECT_EQ(world.room(), 2);
  EXPECT_EQ(world.all<Probe>().size(), 2u);
}

TEST_F(Running, TheOldRoomDoesNotTouchAPlayerWhoIsAlreadyLeaving) {
  Probe& player = add("player");
  Probe& door = add("door").on("contact", [&] {
    // Puts the player onto the trap, which comes after the door in the contact phase and would
    // otherwise be touched too.
    player.position = {100, 0};
    world.goTo(1);
  });
  Probe& trap = add("trap").watch({"contact"});
  trap.position = {100, 0};
  player.sprite = door.sprite = trap.sprite = box;
  player.touches = player.persistent = true;
  door.visible = false;
  EXPECT_THAT(run(2), ElementsAre("door.contact"));
}

TEST_F(Running, SuspensionStopsAllButTheAlwaysActiveAndHoldsThePicture) {
  Probe& held = add("held").watch({"first"});
  held.sprite = box;
  held.velocity = {1, 0};
  held.first.arm(3_frames);
  run();
  held.watch({"step", "notice", "overlay"});
  add("menu").watch({"step"}).alwaysActive = true;
  world.suspend();
  store.submit({SaveRequest::Kind::load});
  EXPECT_THAT(run(2), ElementsAre("menu.step", "menu.step"));
  EXPECT_EQ(held.position.x, 1);
  EXPECT_EQ(host.picture.world.size(), 1u);

  world.resume();
  // One frame was counted before the suspension and the two during it were not, so the timer of 3
  // has two to go.
  EXPECT_THAT(run(), testing::Not(testing::Contains("held.first")));
  EXPECT_THAT(run(), testing::Contains("held.first"));
}

TEST_F(Running, APathIsWalkedAtEvenSpeedRoundItsCorners) {
  Probe& walker = add("walker").watch({"pathEnd"});
  walker.followPath({{3, 0}, {3, 3}}, 2);
  EXPECT_THAT(run(2), IsEmpty());
  // Two frames at speed 2 cover 4 pixels: 3 to the corner and 1 beyond it.
  EXPECT_EQ(walker.position, (Vec{3, 1}));
  EXPECT_THAT(run(5), ElementsAre("walker.pathEnd"));
  EXPECT_EQ(walker.position, (Vec{3, 3}));
}

TEST_F(Running, AnAnimationOfInexactStepsEndsOnTime) {
  Probe& a = add("a").watch({"animationEnd"});
  a.sprite = box;
  a.frameRate = 0.1 / 3;
  // 2 / (0.1 / 3) makes 60 frames. Rounding in the running sum must not put the end off to the
  // 61st.
  EXPECT_THAT(run(59), IsEmpty());
  EXPECT_THAT(run(), ElementsAre("a.animationEnd"));
  EXPECT_TRUE(equal(a.frame, 0));
}

TEST_F(Running, TheCameraStaysInTheRoomAndPointsMapThroughALetterbox) {
  Probe& target = add("target");
  world.camera.target = target;
  // The view is 320 wide: 10 - 160 stops at 0, 250.4 - 160 is brought to a whole pixel, and 490 -
  // 160 stops at 500 - 320.
  for (const auto& [x, left] : {std::pair(10., 0.), {250.4, 90.}, {490., 180.}}) {
    target.position.x = x;
    run();
    EXPECT_EQ(host.picture.view.x, left);
  }
  host.picture.canvas = {1920, 1200};
  // The scale is 1920 / 320 = 6, which makes the picture 1080 high and leaves bars of 60 above and
  // below. With the view still at 180, x is 1 * 6 and y is 1 * 6 + 60.
  EXPECT_EQ(world.toCanvas({181, 1}), (Vec{6, 66}));
  EXPECT_EQ(world.toRoom({6, 66}), (Vec{181, 1}));
}

TEST_F(Running, APressLastsOneFrameAndATouchKeyOneRoom) {
  std::vector<bool> seen;
  add("a").on("overlay", [&] { seen.push_back(host.input[Key::space].pressed); });
  host.input.addTouchKey({0, 0, 10, 10}, Key::space);
  host.input.feed(PointerEvent{PointerButton::primary, true});
  run(2);
  EXPECT_THAT(seen, ElementsAre(true, false));
  EXPECT_TRUE(host.input[Key::space].held);
  world.goTo(1);
  run();
  // The pointer was not lifted: the key is let go because the touch key leaves with its room.
  EXPECT_FALSE(host.input.anyKeyHeld());
}

}  // namespace
}  // namespace rt
