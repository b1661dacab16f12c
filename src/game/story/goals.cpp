#include "game/story/goals.h"

#include <initializer_list>

#include "game/dialogue/trigger.h"
#include "game/presentation/overlays.h"
#include "game/text/language.h"

namespace vq {
namespace {

/// The questions that the goals ask of the game.
class Goals {
 public:
  explicit Goals(Game& watched) : game(watched), state(watched.state), progress(watched.progress) {}

  void comms();
  void mines();
  void colonyB();
  void domes();
  void fields();
  void home();

 private:
  bool on(Site site, int act = 1) const { return state.underWay({site, act - 1}); }
  bool in(RoomList rooms) const { return isAmong(game.room(), rooms); }
  bool in(Room room) const { return game.room() == room; }
  bool done(Key key) const { return progress.done(key); }
  bool done(std::initializer_list<Key> keys) const { return progress.allDone(keys); }
  bool reading() const { return state.textBox == TextBox::open; }

  /// Gives the player a trigger until it has recorded `key`. True when it is a new one.
  bool give(NamedTrigger trigger, Key key) {
    if (progress.touched(key) || triggerExists(game, trigger)) return false;
    spawnTrigger(game, trigger);
    return true;
  }

  /// Puts the count of a mission's parts into words. True when all are found.
  bool count(Mission mission, int most, TextName plural, TextName singular) {
    const int left = state.missionItems[mission];
    if (left < 0 || left > most) return false;
    state.countMe = game.texts[numberWord(left)];
    if (left > 0) state.areaCounter = game.texts[left == 1 ? singular : plural];
    return left == 0;
  }

  Game& game;
  State& state;
  Progress& progress;
};

void Goals::comms() {
  const auto allFound = [this](int column, int most) {
    return count({Site::comms, column}, most, "txt_misParts02"_txt, "txt_misParts02s"_txt);
  };
  if (on(Site::comms, 1) && allFound(0, 5) && !reading()) give(objTrigDoneCom, com_trDone);
  if (on(Site::comms, 2)) {
    if (in(Room::commsB6F) && done({com2_comPanel1, com2_comPanel2, com2_comPanel3}))
      give(objTrigComms2tr3, com2_tr3);
    if (in({Room::commsB1F, Room::commsB2F, Room::commsB3F}) &&
        done({com2_comControl1, com2_comControl2, com2_comControl3}) && give(objTrigComms2tr4, com2_tr4))
      game.playEffect(sndScanSecondItem);
    if (allFound(1, 4)) give(objTrigDoneCom2, com2_trDone);
    if (progress[qtyCom2bits] == 3) give(objTrigCom2tr12, com2_tr12);
  }
  if (on(Site::comms, 3) && in(Room::comms3D5right) && done(com3_cutRadoveBody))
    give(objTrigDoneCom3, com3_trDone);
}

void Goals::mines() {
  if (on(Site::mines, 1)) {
    if (done({cav_mayaBody, cav_carlottaBody})) give(objTrigCav1tr11, cav_tr11);
    if (done({cav_voziLog01, cav_voziLog02, cav_voziLog03})) give(objTrigCav1tr13, cav_tr13);
    if (done({cav_tr11, cav_tr13})) give(objTrigDoneCav1, cav_trDone1);
  }
  if (on(Site::mines, 2) && in({Room::caves2treatRoom, Room::caves2sepRoom, Room::caves2conRoom}) &&
      done({cav2_process01, cav2_process02, cav2_process03}))
    give(objTrigDoneCav2, cav2_trDone);
  if (!on(Site::mines, 3)) return;
  if (in(Room::caves3greenLeft)) {
    const bool aligned =
        progress[cav3_holoTableA] == 2 && progress[cav3_holoTableB] == 0 && progress[cav3_holoTableC] == 4;
    if (aligned && !progress.touched(cav3_holoDone)) {
      game.playEffect(sndColB1ServerShutdown);
      progress.set(cav3_holoDone);
    }
    if (done(cav3_cutHolo)) give(objTrigCav3Trig13, cav3_tr13);
  }
  if (in(Room::caves3core) && done(cav3_energySource)) give(objTrigDoneCav3, cav3_trDone);
}

void Goals::colonyB() {
  if (on(Site::colonyB, 1)) {
    if (count({Site::colonyB, 0}, 4, "txt_misParts06"_txt, "txt_misParts06s"_txt))
      give(objTrigDoneColB1, clb_trDone1);
    if (in(Room::colB1serv3)) {
      const bool othersOff = !done(clb_server01) && !done(clb_server04) && !done(clb_server05);
      if (done(clb_cutServ3puz))
        give(objTrigColB1serv3puz, clb_trServ3puz);
      else if (othersOff && done({clb_server02, clb_server03, clb_server06}))
        progress.set(clb_serv3Done);
    }
  }
  if (on(Site::colonyB, 2)) {
    if (count({Site::colonyB, 1}, 4, "txt_misParts08"_txt, "txt_misParts08s"_txt) && !reading())
      give(objTrigColB2trMedRec, clb2_trMedRec);
    if (progress[qtyMeds] == 4) give(objTrigDoneColB2, clb2_trDone);
    if (done({clb2_trMedRec, clb2_trDone})) give(objTrigDone2ColB2, clb2_trDone2);
  }
  if (on(Site::colonyB, 3)) {
    if (in(Room::colB3mess) && done(clb3_cutFoodProc)) give(objTrigColB3tr6, clb3_tr6);
    if (in(Room::colB3ship) && done(clb3_cutVoveraBody2)) give(objTrigDoneColB3, clb3_trDone);
  }
}

void Goals::domes() {
  if (on(Site::domes, 1)) {
    if (in(Room::agroA7) && done(agr_machine02)) give(objTrigAgr1tr7, agr_tr7);
    if (done({agr_plant01b, agr_plant02b, agr_plant03b, agr_plant04b, agr_plant05b, agr_plant06b,
              agr_plant07b, agr_plant08b, agr_plant09b}))
      give(objTrigDoneAgro1, agr_trDone1);
  }
  if (on(Site::domes, 2) && in(Room::agro2garden)) {
    if (state.subQuests == 1 && progress[qtyBryo] == 3) give(objTrigAgro2quest1, agr2_trQ1);
    if (state.subQuests == 2 && progress[qtyPtero] == 3) give(objTrigAgro2quest2, agr2_trQ2);
    if (state.subQuests == 3 && progress[qtyAngio] == 3) give(objTrigAgro2quest3, agr2_trQ3);
    if (done(agr2_analyzer02_3)) give(objTrigDoneAgro2, agr2_trDone);
  }
  if (on(Site::domes, 3) && in(Room::agro302) && done({agr3_rizoduPlant, agr3_cutRizoduBody}))
    give(objTrigDoneAgro3, agr3_trDone);
}

void Goals::fields() {
  if (!on(Site::terraforming)) return;
  if ((in(Room::terraRoom01) && done(ter_switch01)) || (in(Room::terraRoom02) && done(ter_switch02)))
    game.ensure<objFXflicker>();
  if (in(Room::terraRoom02) && done({ter_table, ter_tarvelBody, ter_ossekBody})) give(objTrigTerTr4, ter_tr4);
}

void Goals::home() {
  if (in(Room::colAShip) && !reading() && progress.touched(cla_ship03)) give(objTrigColAtr26, cla_tr26);
}

}  // namespace

void checkGoals(Game& game) {
  if (!game.player) return;
  Goals goals(game);
  goals.comms();
  goals.mines();
  goals.colonyB();
  goals.domes();
  goals.fields();
  goals.home();
}

void checkGoalsAtRoomStart(Game& game) {
  if (game.room() != Room::terraHall01 || !game.state.underWay({Site::terraforming}) ||
      !game.progress.allDone({ter_switch01, ter_switch02}))
    return;
  game.ensure<objFXflicker>();
  if (game.player && !game.progress.touched(ter_trDone)) spawnTrigger(game, objTrigDoneTer);
}

void checkGoalsAtRoomEnd(Game& game) {
  int& stage = game.state.subQuests;
  if (!game.state.underWay({Site::domes, 1})) return;
  if (game.room() == Room::agro202 && game.progress.done(agr2_analyzer02_1) && stage == 4) stage = 2;
  if (game.room() == Room::agro203 && game.progress.done(agr2_analyzer02_2) && stage == 5) stage = 3;
}

}  // namespace vq
