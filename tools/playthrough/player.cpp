/*
 * Turns what the game shows into input, one decision at a time. act first deals with a change of
 * room, then lets the hands finish what they have begun, and only when they are idle asks decide
 * for something new. decide hands over to the routine for whatever is uppermost, and explore runs
 * only when the player may walk. An errand carries one thing from choice to use over many frames,
 * and endErrand closes it, so that the planner hears what was tried.
 */
#include "playthrough/player.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/dialogue/answer_box.h"
#include "game/scenes/closing.h"
#include "game/story/missions.h"
#include "game/terminal/key_entry.h"

namespace playthrough {
namespace {

using namespace vq;

/// Time for a room's triggers to settle, and for what a text has set going to begin.
constexpr int framesToLookAround = 14;

constexpr std::string_view names[] = {"ASH", "WILHELMINAMW", "JO", "QUINCY", "BRYNDZA", "FOXGLOVE", "PETUK"};

/// The sites in the order of preference. Any six seeds from a multiple of six give the six orders of the
/// last three.
std::array<Site, siteCount> missionOrder(int seed) {
  using enum Site;
  std::array order{terraforming, rift, comms, mines, colonyB, domes};
  constexpr int ordersOfFour = 24;
  // The first two sites stay put and only the last four are permuted. next_permutation wraps round
  // after the last order, so 24 turns would end where they began: seed 30 gives the same order as
  // seed 6. A remainder of zero or less leaves the list as it stands.
  for (int turn = 0; turn < seed % ordersOfFour; ++turn)
    std::next_permutation(order.begin() + 2, order.end());
  return order;
}

}  // namespace

Player::Player(Game& game, const Request& request, const Wishes& wishes, const Clues& clues,
               rt::Random& random)
    : game_(game),
      wishes_(wishes),
      clues_(clues),
      random_(random),
      seed_(request.seed),
      hands_(handsFor(request.input, game)),
      room_(game.room()) {
  hands_->takeUp();
}

// With no errand under way endErrand returns before it lets go, so letGo is called here as well.
void Player::recover() {
  endErrand();
  hands_->letGo();
  hands_->takeUp();
}

void Player::act() {
  if (std::exchange(room_, game_.room()) != room_) {
    endErrand();
    planner_.passThrough(room_);
    keptWaiting_ = 0;
  }
  // While the hands are busy nothing is decided, and the frame counts neither as waiting nor as
  // progress.
  if (hands_->carryOn()) return;
  keptWaiting_ = decide() ? 0 : keptWaiting_ + 1;
  // What decide has just asked for can begin in this same frame.
  hands_->carryOn();
}

bool Player::decide() {
  rt::World& world = game_.world;
  const auto* menu = world.find<obj_ui_menuController>();
  const auto* map = world.find<objMissionCursor>();
  if (freeToWalk(game_) && !menu->canvas()) return explore();

  // This also sets framesFree_ to 0 on each frame that is not free, so the room gets its full time
  // to settle afterwards.
  endErrand();
  if (menu->canvas()) return useMenu(*menu);
  if (map && !anyFade(game_)) return useMap(*map);
  if (const auto* entry = world.find<objTermKeyEntry>()) return useKeyboard(*entry);
  if (const auto* answers = world.find<objAnswers>()) return answer(*answers);
  const auto* box = world.find<objTextBox>();
  if (!box) return confirmPrompt();
  if (!box->listening()) return false;
  hands_->turnPage();
  return true;
}

bool Player::confirmPrompt() {
  const auto* goodbye = game_.world.find<objTitleTheEnd>();
  // The goodbye card, if there is one, decides alone; the label counts only without it.
  const bool offered = goodbye ? goodbye->offering() : game_.state.labelOn && !anyFade(game_);
  // Any confirm press is taken, as a page is turned. Like a menu, it is no progress in itself.
  if (offered) hands_->turnPage();
  return false;
}

bool Player::useMenu(const obj_ui_menuController& menu) {
  using enum MenuAction;
  // The first matching control on the canvas wins, whatever its place in this list.
  constexpr MenuAction waysToPlay[] = {StartNewGame, ContinueGame, ResumeGame, OptionsDone, GoToPreviousMenu};
  const std::vector<MenuControl>& controls = menu.canvas()->controls();
  const auto wanted = std::ranges::find_if(controls, [&](const MenuControl& control) {
    const auto* action = std::get_if<MenuAction>(&control.OnClick);
    return action && std::ranges::count(waysToPlay, *action) > 0;
  });
  if (wanted != controls.end()) hands_->activate(menu, indexOf(wanted - controls.begin()));
  // A menu is never progress, so pausing does not hide a game that is stuck.
  return false;
}

bool Player::useMap(const objMissionCursor& cursor) {
  const State& state = game_.state;
  const std::span<const MapCell> cells = mapCells(state.whichDay);
  // Home is the goal unless a mission replaces it, so the cells must include it. Away from home no
  // mission qualifies, and the flight goes back.
  const MapCell* goal = &*std::ranges::find(cells, Area::home, &MapCell::area);
  // As the map does, it passes over a mission whose rooms are still to come.
  const auto built = [this, &state](Site site) {
    return game_.content.rooms.has(game_.content.missions.at(missionAt(site, state.whichAct)).start.room);
  };
  // Once the goal has a site the condition fails for the rest, so the first mission that can be
  // flown to is kept.
  for (const Site site : missionOrder(seed_)) {
    const auto cell = std::ranges::find(cells, site, &MapCell::site);
    if (state.currentArea == Area::home && !goal->site && cell != cells.end() &&
        offerOf(*cell, state).canPress && built(site))
      goal = &*cell;
  }
  hands_->fly(cursor, *goal);
  return false;
}

bool Player::useKeyboard(const objTermKeyEntry& entry) {
  if (!entry.listening()) return false;
  const bool naming = game_.state.termType == TerminalKind::name;
  const std::string_view wanted = naming ? names[indexOf(seed_) % std::size(names)] : game_.state.currentPass;
  const std::string& typed = entry.playerInput();
  // One key goes in at each call. For ABC, an empty entry gets A, AB gets C, ABC gets menuKey, and
  // AX or ABCD gets backKey. The index stays in range because typed is by then a shorter beginning
  // of wanted. A password that the clues cannot spell is cancelled, but a name never is.
  if (!naming && !clues_.spell(wanted))
    hands_->type(cancelKey);
  else if (!wanted.starts_with(typed))
    hands_->type(backKey);
  else
    hands_->type(typed == wanted ? menuKey : rt::keyOf(wanted[typed.size()]));
  return false;
}

bool Player::answer(const objAnswers& answers) {
  if (game_.state.answerBox != AnswerBox::open) return false;
  std::vector<Choice> offered;
  for (const Choice choice : allChoices)
    if (answers[choice].offered()) offered.push_back(choice);
  if (offered.empty()) return false;

  const auto* box = game_.world.find<objTextBox>();
  const bool ownQuestion =
      box && lastUsed_ && lastUsed_->instance && box->curObj() == lastUsed_->instance.get();
  // lastUsed_ outlives its errand, which decide has ended by the time the question is up. The
  // thing's own answer comes first if it is offered, then a wish, then chance.
  const bool decided = ownQuestion && lastUsed_->answer && answers[*lastUsed_->answer].offered();
  const std::optional<Choice> wished = wishes_.answer(game_, answers);
  hands_->answer(decided ? *lastUsed_->answer : wished ? *wished : random_.pick(offered));
  return true;
}

bool Player::explore() {
  if (++framesFree_ < framesToLookAround) return false;
  if (!errand_) {
    // Nothing to choose starts the count again, so the next look comes 14 free frames later, and
    // the wait grows meanwhile.
    lastUsed_ = planner_.choose(game_, survey(game_, clues_));
    if (!lastUsed_) {
      framesFree_ = 0;
      return false;
    }
    errand_.emplace(game_, *lastUsed_, random_);
  }
  // An errand that can go no further counts as tried.
  if (!errand_->advance(*hands_)) {
    planner_.noteTried(errand_->thing());
    endErrand();
  }
  return true;
}

void Player::endErrand() {
  framesFree_ = 0;
  if (!errand_) return;
  // This refers into errand_, so it must not be used after the reset.
  const Thing& thing = errand_->thing();
  // A zone speaks before its middle is reached.
  const bool entered =
      thing.kind == Thing::Kind::zone && thing.instance && thing.instance->overlaps(*game_.player.get());
  if (errand_->arrived() || entered) planner_.noteTried(thing);
  errand_.reset();
  hands_->letGo();
}

}  // namespace playthrough
