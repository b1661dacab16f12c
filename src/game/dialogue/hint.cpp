/*
 * Turns progress keys into the table columns that a hint reads, and decides whether a hint may be
 * asked for. A granted request spawns the help trigger, whose script is writeHint. That looks up
 * the mission under way in missionHints and lets the row's stage function choose the columns. When
 * nothing has been written by the end, the closing words are used instead.
 */
#include "game/dialogue/hint.h"

#include <utility>

#include "game/dialogue/trigger.h"
#include "game/text/language.h"

namespace vq {
namespace {

/// Columns of a hint table's page row.
using Columns = std::vector<int>;

// The keys are tested in order and the first untouched one decides. With the ship touched and the
// shuttle not, column 1 is read whatever the third key holds.
Columns stormChecks(const Progress& p) {
  if (!p.touched("cla_ship02"_key)) return {0};
  if (!p.touched("cla_shuttle02"_key)) return {1};
  return {p.touched("cla_holosim02"_key) ? 3 : 2};
}

Columns onePage(const Progress&) { return {0}; }
Columns twoPages(const Progress&) { return {0, 1}; }

// Before com2_tr7 a single column is read, 1 or 5 depending on com2_tr4. After it column 2 is
// read, with 3 added until com2_tr12 is touched.
Columns comms2(const Progress& p) {
  if (!p.touched("com2_tr3"_key)) return {0};
  if (!p.touched("com2_tr7"_key)) return {p.touched("com2_tr4"_key) ? 5 : 1};
  return p.touched("com2_tr12"_key) ? Columns{2} : Columns{2, 3};
}

Columns comms3(const Progress& p) {
  if (!p.touched("com3_term02"_key)) return {0};
  if (!p.touched("com3_energyTool1"_key)) return {1};
  return p.touched("com3_tr5"_key) ? Columns{3} : Columns{1, 2};
}

Columns mines1(const Progress& p) { return {p.touched("cav_cutBigScreen02"_key) ? 1 : 0}; }

Columns mines2(const Progress& p) {
  if (!p.touched("cav2_tr9"_key)) return {0};
  // The cutscene key goes before the drone parts, which stop mattering once it is touched. One
  // part alone still gives column 1; column 3 needs both.
  if (p.touched("cav2_droneCutscene"_key)) return {2};
  return {p.touched("cav2_droneParts01"_key) && p.touched("cav2_droneParts02"_key) ? 3 : 1};
}

Columns mines3(const Progress& p) {
  if (!p.touched("cav3_cutLightsDone"_key)) return {0};
  return {p.touched("cav3_tr15"_key) ? 2 : 1};
}

// Two tasks that can be finished in either order. With both touched the list is empty, which leads
// writeHint to the closing words. With only clb2_trMedRec touched it is column 0, the same as
// before the switch.
Columns colonyB2(const Progress& p) {
  if (p.touched("clb2_trDone"_key) && p.touched("clb2_trMedRec"_key)) return {};
  if (!p.touched("clb2_cutRecepSwitch"_key) || p.touched("clb2_trMedRec"_key)) return {0};
  return {p.touched("clb2_trDone"_key) ? 2 : 1};
}

Columns colonyB3(const Progress& p) {
  if (!p.touched("clb3_messScreen"_key)) return {0};
  return {p.touched("clb3_drMess01"_key) ? 2 : 1};
}

Columns domes1(const Progress& p) {
  if (!p.touched("agr_resNotes01"_key)) return {0};
  return p.touched("agr_machine02"_key) ? Columns{1, 2} : Columns{1};
}

Columns domes2(const Progress& p) {
  if (!p.touched("agr2_analyzer"_key)) return {0};
  return {p.touched("agr2_analyzer2"_key) ? 2 : 1};
}

struct MissionHints {
  Mission mission;
  Key doneKey;
  TextName table;
  Columns (*stage)(const Progress&);  ///< None when all is found and only the closing words are to come.
};

constexpr MissionHints missionHints[] = {
    {{Site::comms, 0}, "com_trDone"_key, "obj_help_trComms1"_txt, onePage},
    {{Site::comms, 1}, "com2_trDone"_key, "obj_help_trComms2"_txt, comms2},
    {{Site::comms, 2}, "com3_trDone"_key, "obj_help_trComms3"_txt, comms3},
    {{Site::mines, 0}, "cav_trDone1"_key, "obj_help_trCaves1"_txt, mines1},
    {{Site::mines, 1}, "cav2_trDone"_key, "obj_help_trCaves2"_txt, mines2},
    {{Site::mines, 2}, "cav3_trDone"_key, "obj_help_trCaves3"_txt, mines3},
    {{Site::colonyB, 0}, "clb_trDone1"_key, "obj_help_trColB1"_txt, onePage},
    {{Site::colonyB, 1}, "clb2_trDone2"_key, "obj_help_trColB2"_txt, colonyB2},
    {{Site::colonyB, 2}, "clb3_trDone"_key, "obj_help_trColB3"_txt, colonyB3},
    {{Site::domes, 0}, "agr_trDone1"_key, "obj_help_trAgro1"_txt, domes1},
    {{Site::domes, 1}, "agr2_trDone"_key, "obj_help_trAgro2"_txt, domes2},
    {{Site::domes, 2}, "agr3_trDone"_key, "obj_help_trAgro3"_txt, twoPages},
    {{Site::terraforming, 0}, "ter_trDone"_key, "obj_help_trTerra1"_txt, onePage},
};

void writeMissionHint(Talk& talk, const MissionHints& hints) {
  constexpr int explosionStillUnexplained = 4;
  // The table has to be named before the pages, since the columns are looked up in it. Once the
  // done key is set, only the second comms mission still adds something; the others leave the talk
  // empty for writeHint to fill.
  talk.from(hints.table);
  if (!talk.done(hints.doneKey)) {
    talk.pages(hints.stage(talk.game.progress));
  } else if (hints.doneKey == "com2_trDone"_key) {
    talk.say("obj_help_done2"_txt);
    if (!talk.touched("com2_tr12"_key)) talk.pages({explosionStillUnexplained});
  }
}

}  // namespace

bool mayAskForHint(Game& game) {
  const State& state = game.state;
  return state.helpMe && !state.cc_control() && state.textBox == TextBox::none &&
         !triggerExists(game, objTrigHelpMe);
}

void askForHint(Game& game) {
  // A refused request returns before the hold is taken, so the player is not stopped for a hint
  // that never comes.
  if (!mayAskForHint(game)) return;
  scr_eng_helpme(game);
  spawnTrigger(game, objTrigHelpMe);
  game.state.holds.take(Hold::text);
}

void writeHint(Talk& talk) {
  const State& state = talk.game.state;
  if (state.currentArea == Area::home) {
    talk.from("obj_help_trDay05"_txt).pages(stormChecks(talk.game.progress));
    return;
  }
  const std::optional<Mission> mission = state.missionIn(MissionState::underWay, Site::terraforming);
  // An empty mission equals no row, so the loop then writes nothing. Each mission has at most one
  // row; a second one would add its pages to the same talk.
  for (const MissionHints& hints : missionHints)
    if (hints.mission == mission) writeMissionHint(talk, hints);
  if (talk.blocks.empty()) talk.from("obj_help_done1"_txt).pages({1});
}

// An empty key means that there is nothing to remind of, and talksOf relies on that to leave the
// trigger out. Otherwise the first mission with a reminder for this room wins.
Key loadReminder(const Game& game) {
  if (game.state.gameLoaded == GameLoaded::unknown || game.state.checkSave != Checkpoint::midMission)
    return {};
  for (const MissionDef& mission : game.content.missions.all())
    if (mission.reminder && mission.missionCP2 == game.room()) return mission.reminder;
  return {};
}

}  // namespace vq
