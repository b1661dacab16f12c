#include "game/dialogue/named_triggers.h"

#include <utility>

#include "game/dialogue/hint.h"
#include "game/dialogue/home_talks.h"
#include "game/player/input.h"

namespace vq {
namespace {

using enum AiEmote;

// The domes' tables that no key is named after.
constexpr TextName machineFound = "obj_agr_trWTa"_txt;
constexpr TextName machineNotFound = "obj_agr_trWTb"_txt;
constexpr TextName largeVine = "obj_agr_vineLg1"_txt;
constexpr TextName smallVine = "obj_agr_vineSm1"_txt;

Talks one(TriggerSettings talk) { return {std::move(talk)}; }
Talks onlyIf(bool condition, TriggerSettings talk) { return condition ? one(std::move(talk)) : Talks{}; }
Talks missionDone(Key key, Script first = {}) {
  return one({.key = key, .first = std::move(first), .doneTrig = true});
}

void explainControls(Talk& talk) { talk.block(1).pages({controlsColumn(talk.game)}, 2); }
void weighExplosion(Talk& talk) { talk.block(1).pages({0, talk.touched(com2_trDone) ? 1 : 2}, 2); }
void finishComms2(Talk& talk) { talk.pages({0, talk.touched(com2_tr12) ? 1 : 2}); }

/// Each half of a search ends by pointing at the other, unless that is done.
Script halfOfSearch(bool otherHalfDone) { return otherHalfDone ? pages({0}) : pages({0, 1}); }

}  // namespace

int controlsColumn(const Game& game) {
  enum Column { playStation = 0, pad = 2, keyboard, switchConsole, touch };
  if (inputInUse(game) == PromptMode::touch) return touch;
  if (inputInUse(game) == PromptMode::keys) return keyboard;
  const Target target = game.build.target;
  if (target == Target::playStation4 || target == Target::playStation5) return playStation;
  return target == Target::switchConsole ? switchConsole : pad;
}

Talks talksOf(Game& game, NamedTrigger named) {
  const State& state = game.state;
  const Progress& progress = game.progress;
  constexpr int allSupplies = 4;
  // clang-format off
  switch (named) {
    case objTrigHelpMe:     return one({.key = help_tr1, .table = "obj_help_done1"_txt, .first = writeHint, .dontSet = true});
    case objTrigLoadRemind: return onlyIf(static_cast<bool>(loadReminder(game)), {.key = loadReminder(game)});

    case objTrigColAPlayerRoom: return playerRoomTalks(state);
    case objTrigColAMission:    return missionRoomTalks(game);
    case objTrigColAhallF:      return hallFTalks();
    case objTrigColAtr1:        return onlyIf(state.whichDay >= firstDay, {.key = cla_tr2, .stopPlayer = false});
    case objTrigColAtrMess:     return messHallTalks(state);
    case objTrigColAtr26:       return one({.key = cla_tr26});
    case objTrigColAtr1501:     return one({.key = cla_trDay15_01,
                                            .emotes = {{hmmm, sad, dontUnderstand}, {curious, hmmm, sad}},
                                            .myDay = shipDay, .killIf = cla_tr26});
    case objTrigColAtr30:       return one(calmLastTalk());

    case objTrigComTr5:    return one({.key = com_tr5, .first = explainControls, .emotes = {{goodLuck, excellent}}});
    case objTrigComms2tr3: return one({.key = com2_tr3});
    case objTrigComms2tr4: return one({.key = com2_tr4, .first = page(1, 0)});
    case objTrigCom2tr7:   return one({.key = com2_tr7, .emotes = {{sad, sad, goodLuck}}, .fxShake = true});
    case objTrigComms2tr8: return one({.key = com2_tr8});
    case objTrigCom2tr12:  return one({.key = com2_tr12, .first = weighExplosion,
                                       .emotes = {{curious, curious, curious}}, .trackAns = true});
    case objTrigCom3tr4:   return one({.key = com3_tr4, .table = tableOf(game, com2_tr4)});
    case objTrigCom3tr5:   return one({.key = com3_tr5, .first = [](Talk& talk) { talk.pages({0}).ask().block(2); }});
    case objTrigCom3tr6:   return one({.key = com3_tr6, .killIf = com3_tr5});
    case objTrigDoneCom:   return one({.key = com_trDone, .table = "txt_com_foundall"_txt, .first = page(0, 0), .doneTrig = true});
    case objTrigDoneCom2:  return missionDone(com2_trDone, finishComms2);
    case objTrigDoneCom3:  return missionDone(com3_trDone);

    case objTrigCav1tr11:   return one({.key = cav_tr11,
                                        .first = halfOfSearch(progress.allDone({cav_voziLog01, cav_voziLog02, cav_voziLog03}))});
    case objTrigCav1tr13:   return one({.key = cav_tr13,
                                        .first = halfOfSearch(progress.allDone({cav_mayaBody, cav_carlottaBody}))});
    case objTrigCav2tr7:    return one({.key = cav2_tr7, .emotes = {{excellent, happy, ohNo}},
                                        .killIf = cav2_droneCutscene, .fxShake = true});
    case objTrigCav3Trig5:  return one({.key = cav3_tr5, .emotes = {{curious, sad}}});
    case objTrigCav3Trig13: return one({.key = cav3_tr13});
    case objTrigDoneCav1:   return missionDone(cav_trDone1);
    case objTrigDoneCav2:   return missionDone(cav2_trDone);
    case objTrigDoneCav3:   return missionDone(cav3_trDone);

    case objTrigColB1serv3puz: return one({.key = clb_trServ3puz});
    case objTrigColB2trMedRec: return one({.key = clb2_trMedRec, .first = page(1, progress[qtyMeds] < allSupplies ? 1 : 0)});
    case objTriColB2tr8:       return one({.key = clb2_tr8, .emotes = {{sad, sad, sad}}, .killIf = clb2_trDone2});
    case objTrigColB3tr5:      return one({.key = clb3_tr5, .first = [](Talk& talk) { talk.all().shake({0}); }, .stopPlayer = false});
    case objTrigColB3tr6:      return one({.key = clb3_tr6, .emotes = {{sad, sad, dontUnderstand}}});
    case objTrigDoneColB1:     return missionDone(clb_trDone1);
    case objTrigDoneColB2:     return one({.key = clb2_trDone, .first = page(1, state.missionItems[{Site::colonyB, 1}] > 0 ? 1 : 0)});
    case objTrigDone2ColB2:    return missionDone(clb2_trDone2);
    case objTrigDoneColB3:     return missionDone(clb3_trDone);

    case objTrigAgr1tr3:      return one({.key = agr_tr3});
    case objTrigAgro1plants:  return one({.key = agr_tr4});
    case objTrigAgro1plants1: return one({.key = agr_trPlants1});
    case objTrigAgro1plants2: return one({.key = agr_trPlants2});
    case objTrigAgro1plants3: return one({.key = agr_trPlants3});
    case objTrigAgro1WT:      return one({.key = agr_trWT, .table = progress.done(agr_machine1) ? machineFound : machineNotFound,
                                          .stopPlayer = false, .killIf = agr_tr4});
    case objTrigAgr1tr5:      return one({.key = agr_tr5, .killIf = agr_machine3_1, .fxShake = true});
    case objTrigAgr1tr7:      return one({.key = agr_tr7});
    case objTrigVineLg1:      return one({.key = agr_trVineLg1, .table = largeVine, .first = page(2, 0)});
    case objTrigVineLg2:      return one({.key = agr_trVineLg2, .table = largeVine, .first = page(2, 0)});
    case objTrigVineSm1:      return one({.key = agr_trVineSm1, .table = smallVine, .first = page(2, 0)});
    case objTrigAgro2quest1:  return one({.key = agr2_trQ1});
    case objTrigAgro2quest2:  return one({.key = agr2_trQ2});
    case objTrigAgro2quest3:  return one({.key = agr2_trQ3});
    case objTrigDoneAgro1:    return missionDone(agr_trDone1);
    case objTrigDoneAgro2:    return missionDone(agr2_trDone);
    case objTrigDoneAgro3:    return missionDone(agr3_trDone);

    case objTrigTerTr4:  return one({.key = ter_tr4});
    case objTrigDoneTer: return missionDone(ter_trDone);
  }
  // clang-format on
  return {};
}

}  // namespace vq
