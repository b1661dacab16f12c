#include "inspection.h"

#include <algorithm>
#include <bit>
#include <set>

#include "footing.h"
#include "game/control/controller.h"
#include "game/core/fade.h"
#include "game/dialogue/fixture.h"
#include "game/dialogue/text_box.h"
#include "game/player/exit.h"
#include "game/player/player.h"
#include "game/text/language.h"
#include "game/world/landing.h"
#include "rooms_to_come.h"
#include "soundscape.h"
#include "support/fit.h"
#include "support/stage.h"

namespace vq::test {
namespace {

constexpr Frames longestScene = 9000_ticks;
/// Longer than any pause between a press and what comes of it.
constexpr Frames quietSpell = 20_ticks;
constexpr Frames scanTime = 40_ticks;
/// An arrival may be as near to a wall as it likes, where no cell of the path grid is wholly free.
constexpr double furthestFromCell = 2.0 * objCTRL::grid_cell_size;

std::vector<Key> storyKeys() {
  std::vector<Key> keys(itemKeys().begin(), itemKeys().end());
  keys.insert(keys.end(), triggerKeys().begin(), triggerKeys().end());
  std::erase_if(keys, [](Key key) { return key == "sys_permLock"_key || key == "sys_permUnlock"_key; });
  return keys;
}

/// After the first two, each pair of patterns divides the keys by one bit of their place in the list.
void setKeys(Game& game, int pattern) {
  if (pattern == 0) return;
  static const std::vector<Key> keys = storyKeys();
  for (int place = 0; place < std::ssize(keys); ++place)
    game.progress.set(keys[indexOf(place)], pattern == 1 || (place >> (pattern / 2 - 1) & 1) == pattern % 2);
  for (auto& row : game.state.missionItems.rows)
    for (int& partsLeft : row) partsLeft = pattern % (partsLeft + 1);
}

const Footing& footingOf(const rt::PlanInfo& plan) {
  static std::map<const rt::PlanInfo*, Footing> known;
  if (!known.contains(&plan)) {
    rt::PathGrid grid(plan.size, objCTRL::grid_cell_size);
    grid.blockWalls(plan);
    known.emplace(&plan, grid);
  }
  return known.at(&plan);
}

/// Shown for the most part, and more than half of that under the panel.
bool mostlyUnder(Rect thing, Rect view, Rect panel) {
  const auto common = [](Rect a, Rect b) {
    return Rect::between({std::max(a.x, b.x), std::max(a.y, b.y)},
                         {std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())});
  };
  if (!thing.overlaps(view)) return false;
  const Rect seen = common(thing, view);
  if (seen.width * seen.height * 2 < thing.width * thing.height || !seen.overlaps(panel)) return false;
  const Rect hidden = common(seen, panel);
  return hidden.width * hidden.height > seen.width * seen.height / 2;
}

/// More than half of it is in the view.
bool mostlyIn(Rect thing, Rect view) {
  if (!thing.overlaps(view)) return false;
  const Rect seen =
      Rect::between({std::max(thing.x, view.x), std::max(thing.y, view.y)},
                    {std::min(thing.right(), view.right()), std::min(thing.bottom(), view.bottom())});
  return seen.width * seen.height * 2 > thing.width * thing.height;
}

/// A way out that the view leaves out is still shown when the picture leads the eye to it from inside the
/// view: a spot named `cue-` and the name of a spot that the exit stands on (then `-2` and so on, for more
/// than one), wholly in view and clear of the text panel.
bool cued(const rt::PlanInfo& plan, Rect zone, Rect view, Rect panel) {
  for (const auto& [name, area] : plan.spots) {
    if (!name.starts_with("cue-")) continue;
    // A second cue for the same way takes a number after its name.
    std::string way = name.substr(4);
    if (!plan.spots.contains(way) && way.find_last_not_of("0123456789") < way.size() - 1)
      way.erase(way.find_last_not_of("0123456789"));
    const auto named = plan.spots.find(way);
    if (named == plan.spots.end() || !named->second.grown(0.5).overlaps(zone)) continue;
    const Rect cue = area.grown(0.5);
    const bool inView =
        cue.x >= view.x && cue.y >= view.y && cue.right() <= view.right() && cue.bottom() <= view.bottom();
    if (inView && !cue.overlaps(panel)) return true;
  }
  return false;
}

}  // namespace

Rect panelArea(const Game& game) {
  const State& state = game.state;
  const double perPixel = 1.0 / State::uuDif;
  return Rect::between(Vec{1.0 * State::guiTL, 1.0 * State::guiTL} * perPixel,
                       Vec{1.0 * state.guiTR, State::guiBM + 1.0} * perPixel);
}

std::string Trial::name() const {
  return fmt::format("{} on day {} at time {}, key pattern {}", nameOf(room), moment.day,
                     static_cast<int>(moment.time), pattern);
}

int patternCount() { return 2 + 2 * static_cast<int>(std::bit_width(storyKeys().size())); }

Inspection::Inspection(const Trial& trial, Faults& faults)
    : trial_(trial),
      faults_(faults),
      visit_(bakedCatalog(), contentWithStandIns(), trial.room,
             {.day = trial.moment.day, .time = trial.moment.time, .at = trial.at}) {
  if (!game().player && trial.room != "setup"_room) game().spawnAt<objPlayer>(firstReturnPoint_);
  game().state.playerName = longestName;
  buildTexts(game());
  setKeys(game(), trial.pattern);

  const Soundscape& before = soundscapeBefore(trial.room, trial.moment);
  for (const int group : before.groups) game().mixer.loadGroup(group);
  for (const Sound sound : before.loops) game().mixer.loop(sound);
  loops_ = before.loops;

  game().host.log.sink = [this](std::string_view line) {
    // What has neither a key nor a text is never asked to speak, except here.
    if (line == "Missing text for the key ''") return;
    if (line.starts_with("Missing") || line.starts_with("Control held into") ||
        line.find("no picture") != line.npos)
      fault(std::string(line));
  };
}

void Inspection::fault(const std::string& what) {
  faults_.try_emplace(fmt::format("{}: {}", nameOf(game().room()), what), trial_.name());
}

void Inspection::run(Frames frames) {
  for (int frame = 0; frame < frames.count; ++frame) {
    visit_.run();
    listen();
  }
}

void Inspection::listen() {
  for (const rt::MixerCommand& command : game().mixer.commands()) {
    if (command.kind != rt::MixerCommand::Kind::start) continue;
    const Sound sound = idNamed<Sound>(command.sound->name).value();
    if (command.loop && !loops_.insert(sound).second) continue;
    if (const int group = number(soundGroupOf(sound)); group != 0 && !game().mixer.groupLoaded(group))
      fault(fmt::format("{} is played while its group {} is not loaded", nameOf(sound), group));
  }
}

void Inspection::checkSound() {
  const rt::Mixer& mixer = game().mixer;
  if (std::ranges::none_of(loops_, [&](Sound loop) { return mixer.playing(loop) && mixer.gain(loop) > 0; }))
    fault("nothing is to be heard");
}

std::string Inspection::proofread(const Talk& talk) {
  std::string words;
  const auto check = [&](const std::string& text, bool (*fits)(const Game&, std::string_view)) {
    if (!fits(game(), text)) fault("there is no room for: " + text);
    words += text;
  };
  for (const Block& block : talk.blocks) {
    for (const Line& page : block.pages) check(page.text, fitsPage);
    for (const Answer& answer : block.answers) {
      check(answer.text, fitsAnswer);
      check(answer.reply.text, fitsPage);
    }
  }
  return words;
}

void Inspection::checkLabel(const std::string& label) {
  if (label.empty()) fault("something has no label");
  if (!fitsLabel(game(), label)) fault("there is no room for the label: " + label);
}

void Inspection::checkArrival(Destination arrival) {
  const rt::PlanInfo& plan = game().planOf(arrival.room);
  if (plan.floor.empty()) return;
  const auto [x, y] = arrival.point;
  if (plan.blocked(arrival.point) || footingOf(plan).distanceTo(arrival.point) > furthestFromCell)
    fault(fmt::format("the arrival at {}, {} in {} is off the floor", x, y, nameOf(arrival.room)));
}

void Inspection::followView() {
  Game& game = this->game();
  const rt::Handle<objViewHold> hold = game.world.find<objViewHold>();
  if (!hold) return;
  const rt::Camera& camera = game.world.camera;
  double longestStep = 0;
  const auto watch = [&](auto until) {
    for (int frame = 0; frame < longestScene.count && !until(); ++frame) {
      const Vec was = camera.position;
      run();
      longestStep =
          std::max({longestStep, std::abs(camera.position.x - was.x), std::abs(camera.position.y - was.y)});
    }
  };
  // It comes to rest on what the talk speaks of, which then shows whole, below the panel. Where the talk
  // was heard before, it lets go at once.
  Vec resting{-1, -1};
  watch([&] {
    return !hold || (hold->holding() && std::exchange(resting, camera.position) == camera.position);
  });
  if (!hold) return;
  const std::optional<Rect> shown = hold->holding();
  if (!shown) return fault("the landing's talk that shows a spot never opens");
  const Rect view = camera.view();
  const Rect panel = panelArea(game).moved(view.corner());
  if (shown->x < view.x || shown->y < view.y || shown->right() > view.right() ||
      shown->bottom() > view.bottom() || shown->overlaps(panel))
    fault(fmt::format(
        "the landing's talk speaks of {}, {} to {}, {}, which the view does not show clear of the "
        "text panel",
        shown->x, shown->y, shown->right(), shown->bottom()));
  // Once it closes, the view goes back to the player before they are let go.
  watch([&] {
    closeText(game);
    return !hold;
  });
  if (hold) fault("the view never comes back from what the landing's talk shows");
  if (longestStep > 4)
    fault(fmt::format("the view jumps {} pixels while a landing's talk shows a spot", longestStep));
}

void Inspection::checkLanding(Room from) {
  Game& game = this->game();
  if (!game.player || game.world.plan().floor.empty() || game.room() != trial_.room) return;
  followView();
  if (game.state.holds.holds(Hold::camera)) fault("the view still holds the player after the landing's talk");
  const Vec feet = game.player->position;
  const std::string arrival = fmt::format("arriving at {}, {}", feet.x, feet.y);
  const auto cameBy = [from](const Exit& exit) {
    return std::ranges::any_of(exit.destinations(), [&](const Arrival& way) { return way.room == from; });
  };
  for (const Exit* exit : game.world.all<Exit>())
    if (const Rect zone = exit->bounds(); exit->overlaps(*game.player.get()))
      fault(fmt::format("{} stands in the way out '{}', from {}, {} to {}, {}", arrival, exit->name(), zone.x,
                        zone.y, zone.right(), zone.bottom()));

  const Rect view = game.world.camera.view();
  const Rect body = game.player->drawnArea();
  if (body.x < view.x || body.y < view.y || body.right() > view.right() || body.bottom() > view.bottom())
    fault(fmt::format("the camera cuts off a player {}", arrival));

  const Rect panel = panelArea(game).moved(view.corner());
  for (const Interactable* thing : game.world.all<Interactable>()) {
    const auto* fixture = dynamic_cast<const Fixture*>(thing);
    if (fixture && fixture->disabled()) continue;
    if (const auto* exit = dynamic_cast<const Exit*>(thing); exit && cameBy(*exit)) continue;
    const Rect zone = thing->bounds().grown(0.5);
    const Rect shown = thing->sprite && thing->visible ? thing->drawnArea() : zone;
    if (mostlyUnder(zone, view, panel) || mostlyUnder(shown, view, panel))
      fault(fmt::format("'{}' is under the text panel for a player {}", thing->name(), arrival));
  }
  for (const auto& [name, area] : game.world.plan().spots)
    if (name.starts_with("sign-") && mostlyUnder(area.grown(0.5), view, panel))
      fault(fmt::format("the sign '{}' is under the text panel for a player {}", name, arrival));

  // Every other way on shows, or something in view leads the eye to it. One parked outside the picture
  // is not there yet.
  const rt::PlanInfo& plan = game.world.plan();
  const Rect picture{0, 0, 1.0 * plan.size.width, 1.0 * plan.size.height};
  for (const Exit* exit : game.world.all<Exit>()) {
    const Rect zone = exit->bounds().grown(0.5);
    if (cameBy(*exit) || !zone.overlaps(picture) || mostlyIn(zone, view) || cued(plan, zone, view, panel))
      continue;
    fault(fmt::format("the way out '{}' is out of view, and nothing leads to it, for a player {}",
                      exit->name(), arrival));
  }
}

void Inspection::use() {
  State& state = game().state;
  state.labelOn ? checkLabel(state.labelMe) : fault("something in reach shows no label");
  game().input.feed(rt::KeyEvent{scanKey, true});
  run(2_frames);
  for (int frame = 0; frame < scanTime.count && state.scanning == Scan::running; ++frame) run();
  game().input.feed(rt::KeyEvent{scanKey, false});
}

void Inspection::reply(Choice wanted) {
  objTextBox& box = *game().world.find<objTextBox>();
  const Talk talk = box.curObj()->talk();
  if (proofread(talk).empty()) fault("a text box has nothing to say");
  if (const Block& last = talk.blocks.back(); last.asks() || talk.blocks.front().asks()) {
    const Answers& answers = (last.asks() ? last : talk.blocks.front()).answers;
    const auto offered = [&](Choice choice) { return answers[slotOf(choice)].offered(); };
    asked_ = true;
    box.answer(offered(wanted) ? wanted : *std::ranges::find_if(allChoices, offered));
  }
  if (!game().state.keyboardUp()) closeText(game());
}

bool Inspection::atRest() {
  const State& state = game().state;
  return !game().world.plan().floor.empty() && !state.cc_control() && !anyFade(game()) &&
         state.textBox == TextBox::none && state.scanning == Scan::none;
}

void Inspection::follow(Choice answer, bool oneRoom) {
  // Screens that wait for a press get one now and then.
  constexpr int patience = 10 * rt::framesPerSecond;
  Room room = game().room();
  // A chain of scenes may offer a way round and round, beside its way out: once it comes back to a room
  // of this walk, everything further has been seen.
  std::set<Room> entered;
  for (int inRoom = 0, rested = 0; rested < quietSpell.count; ++inRoom) {
    if (inRoom == longestScene.count) return fault("the player is never let go");
    if (game().state.textBox == TextBox::open) reply(answer);
    if (game().state.keyboardUp() || game().exit != Game::Exit::none) return;
    if (inRoom % patience == patience - 1) visit_.tap(xKey);
    run();
    rested = atRest() ? rested + 1 : 0;

    if (std::exchange(room, game().room()) == game().room()) continue;
    inRoom = 0;
    left_ = true;
    if (stillToCome(room) || room == "missionSelect"_room) return;
    if (!entered.insert(room).second) return;
    // A scene that was started by itself has nowhere to send the player back to.
    if (!oneRoom || game().here().point != firstReturnPoint_) checkArrival(game().here());
    if (oneRoom) return;
  }
  checkSound();
}

}  // namespace vq::test
