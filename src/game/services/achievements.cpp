#include "game/services/achievements.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "game/services/interfaces.h"

namespace vq {
namespace {

using enum Room;
using enum Partner;
using enum DayTime;
using enum Ending;

/// The words that the rules are written in.
struct Facts {
  explicit Facts(const Game& game) : state(game.state), progress(game.progress), room(game.room()) {}

  const State& state;
  const Progress& progress;
  Room room;

  bool in(std::initializer_list<Room> rooms) const { return std::ranges::count(rooms, room) > 0; }
  bool at(int day, DayTime time) const { return state.whichDay == day && state.dayTime == time; }
  bool ending(Room where, Ending which) const { return room == where && state.whichEnd == which; }
  bool wokeOn(int day) const { return room == colAPlayerRoom && at(day, waking); }
  bool lastEvening() const { return room == aiRoom_act4 && at(lastDay, evening); }
  bool endedWith(Partner partner) const {
    return ending(titleTheEnd, vornal) && state.whichComplete == partner;
  }

  bool found(std::initializer_list<Key> keys) const {
    return std::ranges::all_of(keys, [this](Key key) { return progress.touched(key); });
  }

  bool knowsStoryOf(Partner partner) const {
    switch (partner) {
      case radove:
        return found({com_pages1, com_pages2, com_pages3, com2_pages4, com3_pages5, com3_cutRadoveBody});
      case vozi: return found({cav_voziKnife, cav2_renBody, cav2_voziNotes01, cav3_cutVoziBody});
      case vovera:
        return found({clb_schem01, clb_schem02, clb2_schematics, clb3_schem04, clb3_cutVoveraBody3});
      case rizodu: return found({agr_dogPhoto, agr2_labCoat01, agr3_davaDodudozBody, agr3_cutRizoduBody});
      case none: break;
    }
    return false;
  }

  /// Every mega date was with the same partner, and got the warmest answer.
  bool faithful() const {
    return state.whichMega1 == state.whichMega2 && state.whichMega2 == state.whichMega3 &&
           progress.allDone({ItemKey::megadate01_07, ItemKey::megadate02_07, ItemKey::megadate03_13a});
  }

  bool fickle() const { return state.whichMega1 != state.whichMega2 && state.whichMega2 != state.whichMega3; }
};

enum Kind { meta, roomStart, sweep };

struct Achievement {
  std::string_view name;
  Kind kind;
  bool (*earned)(Facts);
};

constexpr int bodiesForRollCall = 28;

// An achievement's place in this list is its index.
// clang-format off
constexpr Achievement achievements[] = {
  {"ach_space_pioneer",          meta,      nullptr},
  {"ach_what_a_week",            roomStart, [](Facts f) { return f.wokeOn(stormDay + 1); }},
  {"ach_double_rotation",        roomStart, [](Facts f) { return f.wokeOn(terraformingDay + 1); }},
  {"ach_are_we_there_yet",       roomStart, [](Facts f) { return f.wokeOn(lastDay); }},
  {"ach_voracious_reader",       sweep,     [](Facts f) { return f.in({comms3D5right}) && f.knowsStoryOf(radove); }},
  {"ach_grease_monkey",          sweep,     [](Facts f) { return f.in({colB3ship}) && f.knowsStoryOf(vovera); }},
  {"ach_its_complicated",        sweep,     [](Facts f) { return f.in({caves3core}) && f.knowsStoryOf(vozi); }},
  {"ach_green_thumb",            sweep,     [](Facts f) { return f.in({agro302, agro3hub}) && f.knowsStoryOf(rizodu); }},
  {"ach_unlikely_couple",        sweep,     [](Facts f) {
    return f.in({agro304, agro307, agro3left, agro3right}) &&
           f.found({agr2_labCoat01, agr2_dataCard01, agr2_terminal02, agr3_dodudozDatapad, agr3_davaDodudozBody}); }},
  {"ach_science_nerd",           sweep,     [](Facts f) {
    return f.at(terraformingDay, night) && f.progress[ItemKey::megadate02_01] == 2; }},
  {"ach_a_shoulder_to_cry_on",   sweep,     [](Facts f) {
    return f.in({holoSim}) && f.state.whichDay == stormDay && f.state.whoDate == radove &&
           f.progress[ItemKey::megadate01_03d] == 2; }},
  {"ach_back_in_one_piece",      sweep,     [](Facts f) {
    return f.at(1, back) && f.state.missions[{Site::comms, 0}] == MissionState::broughtHome; }},
  {"ach_check_the_or",           sweep,     [](Facts f) {
    return f.in({colB2OR}) && f.found({clb2_meds04, clb2_medRec02, clb2_xuBody, clb2_ORequip, clb2_dataCard01}); }},
  {"ach_i_didnt_mean_it",        sweep,     [](Facts f) {
    return f.in({dateVozi03_01, dateVozi03_02c}) && f.state.dayTime == night &&
           f.progress[dat_vozi02_03] == 3 && f.progress[dat_vozi03_01] == 3; }},
  {"ach_happy_birthday_brannoc", sweep,     [](Facts f) {
    return f.in({terraRoom02, terraHall01}) && f.found({ter_table, ter_tarvelBody, ter_ossekBody}); }},
  {"ach_sweet_talker",           roomStart, [](Facts f) {
    return f.in({holoSim, holoSim_act4}) && f.at(shipDay, afterDate) && f.faithful(); }},
  {"ach_the_communicator",       roomStart, [](Facts f) { return f.endedWith(radove); }},
  {"ach_the_director",           roomStart, [](Facts f) { return f.endedWith(vovera); }},
  {"ach_the_botanist",           roomStart, [](Facts f) { return f.endedWith(rizodu); }},
  {"ach_the_explorer",           roomStart, [](Facts f) { return f.endedWith(vozi); }},
  {"ach_playing_the_field",      roomStart, [](Facts f) { return f.lastEvening() && f.fickle(); }},
  {"ach_it_was_you_all_along",   roomStart, [](Facts f) { return f.ending(titleTheEnd, quibri) && f.fickle(); }},
  {"ach_vornal",                 roomStart, [](Facts f) { return f.ending(titleEndCredits, vornal); }},
  {"ach_quibri",                 roomStart, [](Facts f) { return f.ending(titleEndCredits, quibri); }},
  {"ach_roll_call",              sweep,     [](Facts f) {
    return f.in({cut_day01_sync}) && f.state.bodyCount >= bodiesForRollCall; }},
};
// clang-format on
static_assert(std::size(achievements) == std::tuple_size_v<decltype(State::trophies)>);

constexpr int metaIndex = 0;
/// The roll call, which follows it, is not asked for.
constexpr int lastIndexForMeta = 23;

AchievementService* serviceOf(const Game& game) {
  const Services& services = game.services;
  if (services.desktopStore) return services.desktopStore;
  if (services.onlineStore) return services.onlineStore;
  return services.console;
}

void judge(const Game& game, Kind kind, TrophyFlags flags) {
  for (int index = 0; index < std::ssize(achievements); ++index) {
    const Achievement& achievement = achievements[index];
    const bool closed = flags == TrophyFlags::heeded && game.state.trophies[indexOf(index)] != 0;
    if (achievement.kind == kind && !closed && achievement.earned(Facts(game)))
      Platform_AchievementUnlock(game, achievement.name, index);
  }
}

}  // namespace

bool Platform_AchievementIsUnlocked(const Game& game, std::string_view name, int index) {
  AchievementService* service = serviceOf(game);
  return service && service->unlocked(name, index);
}

void Platform_AchievementUnlock(const Game& game, std::string_view name, int index) {
  if (Platform_AchievementIsUnlocked(game, name, index))
    game.log("Platform_AchievementUnlock(): Steam cheevo '{}' is already unlocked", name);
  else if (AchievementService* service = serviceOf(game))
    service->unlock(name, index);
}

void judgeSweepRules(const Game& game, TrophyFlags flags) { judge(game, sweep, flags); }

void judgeRoomStartRules(Game& game) {
  const Facts facts(game);
  const Partner partner = game.state.whichMega1;
  if (facts.lastEvening() && facts.faithful() && facts.knowsStoryOf(partner))
    game.state.whichComplete = partner;
  judge(game, roomStart, TrophyFlags::ignored);
}

void judgeMetaRule(const Game& game) {
  for (int index = metaIndex + 1; index <= lastIndexForMeta; ++index)
    if (!Platform_AchievementIsUnlocked(game, achievements[index].name, index)) return;
  Platform_AchievementUnlock(game, achievements[metaIndex].name, metaIndex);
}

}  // namespace vq
