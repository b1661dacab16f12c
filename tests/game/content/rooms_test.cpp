#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "footing.h"
#include "game/dialogue/fixture.h"
#include "game/dialogue/hint.h"
#include "game/dialogue/hotspot.h"
#include "game/dialogue/scan_item.h"
#include "game/dialogue/text_box.h"
#include "game/dialogue/trigger.h"
#include "game/player/exit.h"
#include "game/player/floor.h"
#include "game/player/tap_button.h"
#include "game/story/missions.h"
#include "game/world/home/hotspots.h"
#include "inspection.h"
#include "rooms_to_come.h"
#include "runtime/error.h"
#include "snags.h"
#include "support/stage.h"

namespace vq {

void PrintTo(Room room, std::ostream* out) { *out << nameOf(room); }

namespace test {
namespace {

/// By now the triggers have read their gates and the checkpoint is known.
constexpr Frames settlingTime = 9_frames;

/// Every room that should be built. Passages are tried by way of the exits that use them.
std::vector<Room> builtRooms() {
  std::vector<Room> rooms(allRooms().begin(), allRooms().end());
  std::erase_if(rooms, [](Room room) {
    return stillToCome(room) || namesNoRoom(room) || nameOf(room).starts_with("door");
  });
  return rooms;
}

/// Every pattern of keys at the room's own moment, and the others at each with a few of them in turn.
std::vector<Trial> trialsOf(Room room, Vec at) {
  const std::vector<rehearsal::Moment> moments = rehearsal::momentsOf(contentWithStandIns(), room);
  const int patterns = patternCount();
  std::vector<Trial> trials;
  for (int pattern = 0; pattern < patterns; ++pattern) trials.push_back({room, moments.front(), pattern, at});
  for (int turn = 1; turn < std::ssize(moments); ++turn)
    for (const int pattern : {0, 1, 2 + turn % (patterns - 2)})
      trials.push_back({room, moments[indexOf(turn)], pattern, at});
  return trials;
}

std::string describe(const Talker& talker) {
  const Rect zone = talker.bounds();
  const auto* thing = dynamic_cast<const Interactable*>(&talker);
  return fmt::format("'{}' at {}, {}", thing ? thing->name() : "a trigger", zone.x, zone.y);
}

/// What answers to the player.
std::vector<Interactable*> thingsIn(Game& game) {
  std::vector<Interactable*> things = game.world.all<Interactable>();
  std::erase_if(things, [](const Interactable* thing) {
    const auto* fixture = dynamic_cast<const Fixture*>(thing);
    return fixture && fixture->disabled();
  });
  return things;
}

class EveryRoom : public testing::TestWithParam<Room> {
 protected:
  void tryScene(const Trial& trial) {
    if (trial.pattern > 1) {
      Inspection scene(trial, faults);
      scene.run();
      for (Talker* talker : scene.game().world.all<Talker>()) hearOut(scene, *talker);
      return;
    }
    for (const Choice answer : allChoices) {
      Inspection scene(trial, faults);
      scene.run();
      // No other room leads into the opening, so it is followed from the first.
      scene.follow(answer, trial.room != "setup"_room);
      if (!scene.wasAsked()) break;
    }
  }

  void tryPlace(const Trial& trial) {
    Inspection place(trial, faults);
    Game& game = place.game();
    place.run(settlingTime);
    place.checkSound();
    checkResumePoints(trial, place);

    checkWalking(place);
    buildPathGrid(game);
    const Footing footing(*game.pathGrid);
    const Rect mask = game.player->bounds().moved(game.player->position * -1);
    const auto [width, height] = game.world.plan().size;
    picture_ = Rect{0, 0, 1.0 * width, 1.0 * height};
    for (const objTriggerVert1* trigger : game.world.all<objTriggerVert1>())
      if (!trigger->followsPlayer) reach(*trigger, footing.placeToTouch(trigger->bounds(), mask));

    dropText(game);
    const std::vector<Interactable*> things = thingsIn(game);
    for (Interactable* thing : things) {
      checkZone(place, *thing, game.world.all<Interactable>(), mask);
      checkInSight(place, footing, mask, *thing);
      checkButtonClear(place, footing, mask, *thing);
      const std::optional<Vec> standing = reach(*thing, footing.placeToTouch(thing->bounds(), mask));
      for (const Interactable* other : things)
        if (other != thing &&
            (other->overlaps(*thing) || (standing && mask.moved(*standing).overlaps(other->bounds()))))
          place.fault(fmt::format("{} is touched together with {}", describe(*thing), describe(*other)));
      if (tried_.insert(guiseOf(trial, place, *thing)).second && standing) tryUsing(trial, *thing, *standing);
    }
    hearTriggers(place);
  }

  void checkEnclosed(const rt::PlanInfo& plan) {
    const auto [width, height] = plan.size;
    bool open = false;
    for (double x = 0; x < width; ++x) open |= !plan.blocked({x, 0}) || !plan.blocked({x, height - 1.0});
    for (double y = 0; y < height; ++y) open |= !plan.blocked({0, y}) || !plan.blocked({width - 1.0, y});
    EXPECT_FALSE(open) << "the floor runs off the picture";
  }

  Faults faults;
  /// A block may bar the way for a time, so a thing need only be in reach in some state.
  std::map<std::string, bool> reached;

 private:
  /// Something that stands wholly outside the picture is parked there for a time, and is not to be reached.
  std::optional<Vec> reach(const Talker& talker, std::optional<Vec> standing) {
    if (talker.bounds().overlaps(picture_)) reached[describe(talker)] |= standing.has_value();
    return standing;
  }

  Rect picture_;

  static std::string hearOut(Inspection& inspection, Talker& talker) {
    talker.diag_textbox();
    const std::string words = inspection.proofread(talker.talk());
    dropText(inspection.game());
    return words;
  }

  /// Where a thing to be looked at has a picture, the zone in which it answers reaches across all of it,
  /// but for a side on which a neighbour's zone, or a spot's area, lies so near that the two would be
  /// touched together.
  static void checkZone(Inspection& place, const Interactable& thing,
                        const std::vector<Interactable*>& things, Rect mask) {
    constexpr double slack = 4;
    if (!thing.sprite || !thing.visible || !dynamic_cast<const Fixture*>(&thing)) return;
    const Rect shown = thing.drawnArea();
    const double reach = mask.width + 2;
    double left = thing.bounds().x, right = thing.bounds().right();
    // What is there now, and the areas of the room's spots, where something stands at other times.
    std::vector<Rect> neighbours;
    for (const Interactable* other : things)
      if (other != &thing) neighbours.push_back(other->bounds());
    for (const auto& [name, area] : place.game().world.plan().spots)
      if (!area.empty() && !area.overlaps(thing.bounds())) neighbours.push_back(area);
    for (const Rect zone : neighbours) {
      if (zone.x < left && zone.right() > shown.x - reach) left = std::min(left, shown.x);
      if (zone.right() > right && zone.x < shown.right() + reach) right = std::max(right, shown.right());
    }
    if (left > shown.x + slack || right < shown.right() - slack)
      place.fault(
          fmt::format("{} answers across only {} of the {} pixels of {}", describe(thing),
                      std::min(thing.bounds().right(), shown.right()) - std::max(thing.bounds().x, shown.x),
                      shown.width, thing.sprite.name()));
  }

  /// How many of the places from which the player can use a thing there are, and at how many of them the
  /// middle half of their figure, as big as they are there, meets a test; and the first such place.
  struct Standing {
    int usable = 0;
    int meeting = 0;
    std::optional<Vec> first;
  };
  template <typename Test>
  static Standing standAround(Game& game, const Footing& footing, Rect mask, const Interactable& thing,
                              Test meets) {
    rt::Instance& player = *game.player.get();
    const Vec wasAt = player.position, wasScale = player.scale;
    const Perspective sizes = playerPerspective(game);
    Standing standing;
    for (const Vec at : footing.places()) {
      if (!mask.moved(at).overlaps(thing.bounds())) continue;
      ++standing.usable;
      player.position = at;
      player.scale = Vec{1, 1} * sizes.at(at.y);
      // The figure fills the middle half of its frame.
      const Rect frame = player.drawnArea();
      if (meets(Rect{frame.x + frame.width / 4, frame.y, frame.width / 2, frame.height})) {
        ++standing.meeting;
        if (!standing.first) standing.first = at;
      }
    }
    player.position = wasAt;
    player.scale = wasScale;
    return standing;
  }

  /// How a player who walks straight up the floor at a point, from below, meets a thing: where their feet
  /// first touch its zone, when the middle half of their figure, as big as they are there, then meets a
  /// test; or where a wall stops them short of the zone with that part of their figure already across it,
  /// and nothing else answers there.
  struct WalkUp {
    std::optional<Vec> meeting;
    std::optional<Vec> stopped;
  };
  template <typename Test>
  static WalkUp walkUpTo(Game& game, const Footing& footing, Rect mask, const Interactable& thing, Vec point,
                         Test meets) {
    const double cell = game.pathGrid->cellSize();
    std::vector<Vec> column;
    for (const Vec at : footing.places())
      if (std::abs(at.x - point.x) <= cell / 2) column.push_back(at);
    std::ranges::sort(column, [](Vec one, Vec other) { return one.y > other.y; });
    const auto touches = [&](std::size_t index) {
      return mask.moved(column[index]).overlaps(thing.bounds());
    };
    const auto stepsUp = [&](std::size_t index) {
      return index + 1 < column.size() && column[index].y - column[index + 1].y <= cell * 1.5;
    };

    rt::Instance& player = *game.player.get();
    const Vec wasAt = player.position, wasScale = player.scale;
    const auto bodyAt = [&](Vec at) {
      player.position = at;
      player.scale = Vec{1, 1} * playerPerspective(game).at(at.y);
      const Rect frame = player.drawnArea();
      return Rect{frame.x + frame.width / 4, frame.y, frame.width / 2, frame.height};
    };
    WalkUp walk;
    for (std::size_t index = 0; index + 1 < column.size(); ++index) {
      if (touches(index)) continue;
      if (stepsUp(index) && touches(index + 1)) {
        if (meets(bodyAt(column[index + 1]))) walk.meeting = column[index + 1];
        break;
      }
      const auto answers = [&](const Interactable* other) {
        return mask.moved(column[index]).overlaps(other->bounds());
      };
      if (!stepsUp(index) && column[index].y > thing.bounds().y &&
          bodyAt(column[index]).overlaps(thing.bounds()) && std::ranges::none_of(thingsIn(game), answers)) {
        walk.stopped = column[index];
        break;
      }
    }
    player.position = wasAt;
    player.scale = wasScale;
    return walk;
  }

  /// From three fifths of the places from which the player can use it, they do not stand in front of its
  /// heart: the glint on it, or else the middle of its picture. One clear corner of its zone is not enough,
  /// as a player walks up from wherever they were and stops at the first touch; nor is a wide zone with
  /// many clear places along it, when the player who walks straight up at the heart stops in front of it.
  static void checkInSight(Inspection& place, const Footing& footing, Rect mask, Interactable& thing) {
    Game& game = place.game();
    if (!thing.visible || !game.player) return;
    if (!thing.sprite) {
      checkFigureInSight(place, footing, mask, thing);
      return;
    }
    auto* sorting = dynamic_cast<DepthSorting*>(&thing);
    if (!sorting) return;
    const Rect shown = thing.drawnArea();
    Vec heart = shown.centre();
    for (const objHotspotGlow* glint : game.world.all<objHotspotGlow>())
      if (shown.contains(glint->position)) heart = glint->position;

    const int wasDepth = thing.depth;
    const auto hides = [&](Rect body) {
      sorting->scr_TrackDepth(game, thing);
      return thing.depth >= game.player->depth && body.contains(heart);
    };
    const Standing hiding = standAround(game, footing, mask, thing, hides);
    const WalkUp walkedUp = walkUpTo(game, footing, mask, thing, heart, hides);
    thing.depth = wasDepth;
    reportHiding(place, thing, hiding, walkedUp);
  }

  static void reportHiding(Inspection& place, const Interactable& thing, const Standing& hiding,
                           const WalkUp& walkedUp) {
    const bool mostly = hiding.usable > 0 && 5 * hiding.meeting > 2 * hiding.usable;
    if (mostly)
      place.fault(
          fmt::format("the player hides {} from {} of the {} places where they stand to use it, as at {}, {}",
                      describe(thing), hiding.meeting, hiding.usable, hiding.first->x, hiding.first->y));
    if (walkedUp.meeting && !mostly)
      place.fault(fmt::format("the player who walks straight up to {} hides it, at {}, {}", describe(thing),
                              walkedUp.meeting->x, walkedUp.meeting->y));
    if (walkedUp.stopped)
      place.fault(
          fmt::format("the player who walks straight up to {} is stopped in front of it with no answer, "
                      "at {}, {}",
                      describe(thing), walkedUp.stopped->x, walkedUp.stopped->y));
  }

  /// A body drawn into the room's picture lies behind the player wherever they stand. Its zone is the
  /// figure down to the floor, and the same share of places may not stand in front of its face, in the
  /// middle of the zone's upper half.
  static void checkFigureInSight(Inspection& place, const Footing& footing, Rect mask, Interactable& thing) {
    const auto* body = dynamic_cast<const objScanItem*>(&thing);
    if (!body || body->settings().find != Find::bodyItem) return;
    const Rect zone = thing.bounds();
    const Vec heart{zone.x + zone.width / 2, zone.y + zone.height / 4};
    const auto hides = [&](Rect figure) { return figure.contains(heart); };
    const Standing hiding = standAround(place.game(), footing, mask, thing, hides);
    reportHiding(place, thing, hiding, walkUpTo(place.game(), footing, mask, thing, heart, hides));
  }

  /// The button that a finger taps to use a door: from most of the places where the player stands to
  /// use the door, it is not on them. The mine's gates are walked into, and are no taller than the player
  /// who stands in them: there the button is on the player wherever it goes.
  static void checkButtonClear(Inspection& place, const Footing& footing, Rect mask, Interactable& thing) {
    Game& game = place.game();
    static const std::set<Room> gates{"cav1mine01"_room, "cav1refuge01"_room};
    if (!dynamic_cast<const Exit*>(&thing) || !game.player || gates.contains(game.room())) return;
    const Standing covering = standAround(game, footing, mask, thing, [&](Rect body) {
      return body.contains(tapButtonPlace(game, thing, "sprUIinteractIndicator"_spr));
    });
    if (covering.usable > 0 && 2 * covering.meeting > covering.usable)
      place.fault(fmt::format(
          "the tap button of {} covers the player at {} of the {} places where they use it, as at {}, {}",
          describe(thing), covering.meeting, covering.usable, covering.first->x, covering.first->y));
  }

  /// Once for each shape of the floor: blocks may come and go.
  void checkWalking(Inspection& place) {
    Game& game = place.game();
    std::string shape = game.world.plan().name;
    for (const objBlock* block : game.world.all<objBlock>()) {
      const Rect area = block->bounds();
      shape += fmt::format(" {},{},{},{}", area.x, area.y, area.width, area.height);
    }
    if (!walked_.insert(shape).second) return;
    const rt::SpriteInfo& picture = game.host.catalog[game.player->sprite];
    // The figure fills the middle half of its frame, and stands on its feet.
    const Rect figure{picture.size.width / 4.0 - picture.origin.x, -picture.origin.y,
                      picture.size.width / 2.0, picture.origin.y};
    constexpr std::size_t shown = 8;
    const std::vector<Snag> snags = snagsIn(Ground(game), playerPerspective(game), game.world.plan().size,
                                            picture.mask, figure, game.player->position);
    for (std::size_t index = 0; index < std::min(snags.size(), shown); ++index)
      place.fault(fmt::format("at {}, {} {}", std::floor(snags[index].at.x), std::floor(snags[index].at.y),
                              snags[index].what));
    if (snags.size() > shown) place.fault(fmt::format("and {} more snags", snags.size() - shown));
  }

  void checkResumePoints(const Trial& trial, Inspection& place) {
    const State& state = place.game().state;
    if (const MissionDef* mission = place.game().content.missions.startingIn(place.game().room())) {
      place.checkArrival(mission->start);
      land(trial, mission->start);
    }
    if (state.checkPoint == Checkpoint::midMission || state.checkPoint == Checkpoint::missionDone ||
        state.checkPoint == Checkpoint::afterDate) {
      place.checkArrival(state.whichCheck);
      land(trial, state.whichCheck);
    }
  }

  /// Puts the player down there, at the same moment and with the same keys.
  void land(const Trial& trial, Destination arrival) {
    if (stillToCome(arrival.room) || contentWithStandIns().rooms.has(arrival.room) == false) return;
    const std::string landing =
        fmt::format("{} {} {} {} {} {}", nameOf(arrival.room), arrival.point.x, arrival.point.y,
                    trial.moment.day, static_cast<int>(trial.moment.time), trial.pattern);
    if (!landed_.insert(landing).second) return;
    Inspection there({arrival.room, trial.moment, trial.pattern, arrival.point}, faults);
    if (there.game().planOf(arrival.room).floor.empty()) return;
    there.run(settlingTime);
    there.checkLanding(trial.room);
  }

  /// All that can be told of a thing without using it. It is used once in each guise.
  std::string guiseOf(const Trial& trial, Inspection& place, Interactable& thing) {
    const State& state = place.game().state;
    place.checkLabel(thing.name());
    std::string guise = describe(thing) + hearOut(place, thing);
    if (const auto* exit = dynamic_cast<const Exit*>(&thing)) {
      guise += exit->locked() ? "locked" : "open";
      for (const Arrival& arrival : exit->destinations()) {
        guise += nameOf(arrival.room);
        if (stillToCome(arrival.room)) continue;
        place.checkArrival(arrival.resolve(place.game()));
        land(trial, arrival.resolve(place.game()));
      }
    } else if (dynamic_cast<const objItemHotspot*>(&thing) || dynamic_cast<const StoryHotspot*>(&thing)) {
      // The scenes that these lead to change with the day.
      guise += fmt::format("{} {}", state.whichDay, static_cast<int>(state.dayTime));
    }
    return guise;
  }

  void tryUsing(const Trial& trial, const Interactable& thing, Vec standing) {
    const auto* exit = dynamic_cast<const Exit*>(&thing);
    const std::size_t ways = exit ? exit->destinations().size() : 1;
    for (std::size_t way = 0; way < ways; ++way) {
      Inspection visit(trial, faults);
      visit.run();
      visit.game().player->position = standing;
      visit.follow(Choice::square);
      if (visit.leftRoom()) return;
      visit.use();
      visit.follow(allChoices.at(way));
      if (exit && !exit->locked() && !visit.leftRoom()) visit.fault(describe(thing) + " leads nowhere");
    }
  }

  /// Brings every trigger to the player, and asks for a hint.
  static void hearTriggers(Inspection& place) {
    Game& game = place.game();
    game.state.holds.handBackAll();
    askForHint(game);
    for (objTriggerVert1* trigger : game.world.all<objTriggerVert1>()) trigger->followsPlayer = true;
    for (int quiet = 0; quiet < settlingTime.count && game.world.exists<objTriggerVert1>(); ++quiet) {
      place.run();
      const objTextBox* box = game.world.find<objTextBox>();
      if (!box) continue;
      place.proofread(box->curObj()->talk());
      dropText(game);
      quiet = 0;
    }
  }

  std::set<std::string> tried_;
  std::set<std::string> walked_;
  std::set<std::string> landed_;
};

TEST_P(EveryRoom, IsSoundInEveryState) {
  const Room room = GetParam();
  ASSERT_TRUE(contentWithStandIns().rooms.has(room)) << "it is not built, nor listed as still to come";
  rehearsal::Visit visit(bakedCatalog(), contentWithStandIns(), room);
  const rt::PlanInfo& plan = visit.game().planOf(room);
  if (!plan.floor.empty()) checkEnclosed(plan);

  for (const Trial& trial : trialsOf(room, rehearsal::standingPlace(plan))) try {
      plan.floor.empty() ? tryScene(trial) : tryPlace(trial);
    } catch (const rt::FatalError& error) {
      faults.try_emplace(error.what(), trial.name());
    }
  for (const auto& [what, when] : faults) ADD_FAILURE() << what << " (" << when << ")";
  for (const auto& [thing, inReach] : reached) EXPECT_TRUE(inReach) << thing << " cannot be reached on foot";
}

INSTANTIATE_TEST_SUITE_P(Content, EveryRoom, testing::ValuesIn(builtRooms()),
                         testing::PrintToStringParamName());

TEST(Rooms, SayWhenTheStoryMeetsThem) {
  const Stage stage;
  for (const auto& [room, definition] : stage.content.rooms.all())
    EXPECT_TRUE(definition.occasion) << nameOf(room) << " is added where no occasion is given";
}

TEST(RoomsToCome, AreNotBuiltYet) {
  const Stage stage;
  for (const auto& [room, definition] : stage.content.rooms.all()) {
    EXPECT_FALSE(stillToCome(room)) << "take " << nameOf(room) << " off the list in rooms_to_come.cpp";
    EXPECT_FALSE(namesNoRoom(room)) << nameOf(room) << " is no room";
  }
}

}  // namespace
}  // namespace test
}  // namespace vq
