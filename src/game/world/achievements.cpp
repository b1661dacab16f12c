/*
 * Holds the conditions for the achievements as one constant table, each row with a name, a kind
 * and a test. A test wraps the game in Facts, whose small predicates on room, day, finds and
 * answers are combined into the rule. The same predicates decide completedPath(), which names the
 * partner whose path was completed. achievements() hands out the table and that function together,
 * and nothing here changes the game.
 */
#include "game/world/achievements.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace vq {
namespace {

using enum Partner;
using enum DayTime;
using enum Ending;

/// The words that the rules are written in.
struct Facts {
  // Holds references to the game's state and progress but a copy of the room, so it is made anew
  // for each test and must not outlive the game.
  explicit Facts(const Game& game) : state(game.state), progress(game.progress), room(game.room()) {}

  const State& state;
  const Progress& progress;
  Room room;

  bool in(std::initializer_list<Room> rooms) const { return std::ranges::count(rooms, room) > 0; }
  bool at(int day, DayTime time) const { return state.whichDay == day && state.dayTime == time; }
  bool ending(Room where, Ending which) const { return room == where && state.whichEnd == which; }
  // The player must be in this room at waking time, so the rules that mean to reward a finished
  // day pass the day after it, as with stormDay + 1.
  bool wokeOn(int day) const { return room == "colAPlayerRoom"_room && at(day, waking); }
  bool lastEvening() const { return room == "aiRoom_act4"_room && at(lastDay, evening); }
  // Only the vornal ending counts here; the partner comes from whichComplete, not from the mega
  // dates.
  bool endedWith(Partner partner) const {
    return ending("titleTheEnd"_room, vornal) && state.whichComplete == partner;
  }

  bool found(std::initializer_list<Key> keys) const {
    // One untouched key is enough to fail. The order of the finds does not matter.
    return std::ranges::all_of(keys, [this](Key key) { return progress.touched(key); });
  }

  bool knowsStoryOf(Partner partner) const {
    switch (partner) {
      case radove:
        return found({"com_pages1"_key, "com_pages2"_key, "com_pages3"_key, "com2_pages4"_key,
                      "com3_pages5"_key, "com3_cutRadoveBody"_key});
      case vozi:
        return found(
            {"cav_voziKnife"_key, "cav2_renBody"_key, "cav2_voziNotes01"_key, "cav3_cutVoziBody"_key});
      case vovera:
        return found({"clb_schem01"_key, "clb_schem02"_key, "clb2_schematics"_key, "clb3_schem04"_key,
                      "clb3_cutVoveraBody3"_key});
      case rizodu:
        return found(
            {"agr_dogPhoto"_key, "agr2_labCoat01"_key, "agr3_davaDodudozBody"_key, "agr3_cutRizoduBody"_key});
      // No partner means no story, which also keeps completedPath() from naming none when the
      // three mega dates are equal because nobody was chosen.
      case none: break;
    }
    return false;
  }

  /// Every mega date was with the same partner, and got the warmest answer.
  bool faithful() const {
    // Two comparisons suffice to make the three equal. The answers are checked separately, so the
    // same partner with a cooler answer fails.
    return state.whichMega1 == state.whichMega2 && state.whichMega2 == state.whichMega3 &&
           progress.allDone({"megadate01_07"_key, "megadate02_07"_key, "megadate03_13a"_key});
  }

  // Compares neighbouring dates only; the first and the third may match. It is not the opposite of
  // faithful(): two dates with one partner and a third with another are neither.
  bool fickle() const { return state.whichMega1 != state.whichMega2 && state.whichMega2 != state.whichMega3; }
};

using enum AchievementKind;

constexpr int bodiesForRollCall = 28;

// An achievement's place in this list is its index.
// clang-format off
constexpr AchievementRule rules[] = {
  {"ach_space_pioneer",          meta,      nullptr},
  {"ach_what_a_week",            roomStart, [](const Game& game) { const Facts f(game); return f.wokeOn(stormDay + 1); }},
  {"ach_double_rotation",        roomStart, [](const Game& game) { const Facts f(game); return f.wokeOn(terraformingDay + 1); }},
  {"ach_are_we_there_yet",       roomStart, [](const Game& game) { const Facts f(game); return f.wokeOn(lastDay); }},
  {"ach_voracious_reader",       sweep,     [](const Game& game) { const Facts f(game); return f.in({"comms3D5right"_room}) && f.knowsStoryOf(radove); }},
  {"ach_grease_monkey",          sweep,     [](const Game& game) { const Facts f(game); return f.in({"colB3ship"_room}) && f.knowsStoryOf(vovera); }},
  {"ach_its_complicated",        sweep,     [](const Game& game) { const Facts f(game); return f.in({"caves3core"_room}) && f.knowsStoryOf(vozi); }},
  {"ach_green_thumb",            sweep,     [](const Game& game) { const Facts f(game); return f.in({"agro302"_room, "agro3hub"_room}) && f.knowsStoryOf(rizodu); }},
  {"ach_unlikely_couple",        sweep,     [](const Game& game) { const Facts f(game);
    // Two of these finds, the first lab coat and the davaDodudoz body, also belong to rizodu's
    // story, so touching them once serves both rules.
    return f.in({"agro304"_room, "agro307"_room, "agro3left"_room, "agro3right"_room}) &&
           f.found({"agr2_labCoat01"_key, "agr2_dataCard01"_key, "agr2_terminal02"_key, "agr3_dodudozDatapad"_key, "agr3_davaDodudozBody"_key}); }},
  {"ach_science_nerd",           sweep,     [](const Game& game) { const Facts f(game);
    // Answers are compared for equality, not as a minimum, so a value of 3 would fail here. No
    // room is asked for, only the day and the time.
    return f.at(terraformingDay, night) && f.progress["megadate02_01"_key] == 2; }},
  {"ach_a_shoulder_to_cry_on",   sweep,     [](const Game& game) { const Facts f(game);
    // The day, the date and the answer must agree while the player is still in the room; the time
    // of day is left open.
    return f.in({"holoSim"_room}) && f.state.whichDay == stormDay && f.state.whoDate == radove &&
           f.progress["megadate01_03d"_key] == 2; }},
  {"ach_back_in_one_piece",      sweep,     [](const Game& game) { const Facts f(game);
    // Tied to day 1, so the same mission state seen on a later day no longer earns it.
    return f.at(1, back) && f.state.missions[{Site::comms, 0}] == MissionState::broughtHome; }},
  {"ach_check_the_or",           sweep,     [](const Game& game) { const Facts f(game);
    // The finds may have been made earlier, but the rule holds only while the player stands in
    // this room.
    return f.in({"colB2OR"_room}) && f.found({"clb2_meds04"_key, "clb2_medRec02"_key, "clb2_xuBody"_key, "clb2_ORequip"_key, "clb2_dataCard01"_key}); }},
  {"ach_i_didnt_mean_it",        sweep,     [](const Game& game) { const Facts f(game);
    // Needs the value 3 from two separate dates, so the earlier answer has to be on record before
    // the later one can complete the rule.
    return f.in({"dateVozi03_01"_room, "dateVozi03_02c"_room}) && f.state.dayTime == night &&
           f.progress["dat_vozi02_03"_key] == 3 && f.progress["dat_vozi03_01"_key] == 3; }},
  {"ach_happy_birthday_brannoc", sweep,     [](const Game& game) { const Facts f(game);
    // Either room will do, since the finds are looked up in the progress and not in the room.
    return f.in({"terraRoom02"_room, "terraHall01"_room}) && f.found({"ter_table"_key, "ter_tarvelBody"_key, "ter_ossekBody"_key}); }},
  {"ach_sweet_talker",           roomStart, [](const Game& game) { const Facts f(game);
    // Asked when one of the two rooms starts after the date on shipDay. Both the partner and the
    // three answers are settled by faithful().
    return f.in({"holoSim"_room, "holoSim_act4"_room}) && f.at(shipDay, afterDate) && f.faithful(); }},
  {"ach_the_communicator",       roomStart, [](const Game& game) { const Facts f(game); return f.endedWith(radove); }},
  {"ach_the_director",           roomStart, [](const Game& game) { const Facts f(game); return f.endedWith(vovera); }},
  {"ach_the_botanist",           roomStart, [](const Game& game) { const Facts f(game); return f.endedWith(rizodu); }},
  {"ach_the_explorer",           roomStart, [](const Game& game) { const Facts f(game); return f.endedWith(vozi); }},
  {"ach_playing_the_field",      roomStart, [](const Game& game) { const Facts f(game); return f.lastEvening() && f.fickle(); }},
  {"ach_it_was_you_all_along",   roomStart, [](const Game& game) { const Facts f(game); return f.ending("titleTheEnd"_room, quibri) && f.fickle(); }},
  {"ach_vornal",                 roomStart, [](const Game& game) { const Facts f(game); return f.ending("titleEndCredits"_room, vornal); }},
  {"ach_quibri",                 roomStart, [](const Game& game) { const Facts f(game); return f.ending("titleEndCredits"_room, quibri); }},
  {"ach_roll_call",              sweep,     [](const Game& game) { const Facts f(game);
    // A count above the threshold passes too, so overshooting 28 before this room does not lose
    // the achievement.
    return f.in({"cut_day01_sync"_room}) && f.state.bodyCount >= bodiesForRollCall; }},
};
// clang-format on
static_assert(std::size(rules) == std::tuple_size_v<decltype(State::trophies)>);

/// On the last evening: the partner of every mega date, if the player got the warmest answer each time
/// and has found that partner's whole story.
std::optional<Partner> completedPath(const Game& game) {
  const Facts facts(game);
  // The first mega date can stand for the three, because faithful() has to confirm that they are
  // equal before the partner is returned.
  const Partner partner = game.state.whichMega1;
  if (facts.lastEvening() && facts.faithful() && facts.knowsStoryOf(partner)) return partner;
  return std::nullopt;
}

}  // namespace

// The table is a constant with static lifetime, so a view of it stays valid after the call. Rows
// are known by their place, and inserting one in the middle would shift the index of those after
// it.
Achievements achievements() { return {rules, completedPath}; }

}  // namespace vq
