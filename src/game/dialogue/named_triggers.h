#pragma once

#include <vector>

namespace vq {

class Game;
struct TriggerSettings;

/// The column of a page that is written once for each kind of controls: the one in the player's hands.
int controlsColumn(const Game& game);

/// The triggers that bring their own talks and conditions.
enum class NamedTrigger {
  // Asked for, or after a load.
  objTrigHelpMe,
  objTrigLoadRemind,
  // The home base.
  objTrigColAPlayerRoom,
  objTrigColAMission,
  objTrigColAhallF,
  objTrigColAtr1,
  objTrigColAtrMess,
  objTrigColAtr26,
  objTrigColAtr1501,
  objTrigColAtr30,
  // The comms towers.
  objTrigComTr5,
  objTrigComms2tr3,
  objTrigComms2tr4,
  objTrigCom2tr7,
  objTrigComms2tr8,
  objTrigCom2tr12,
  objTrigCom3tr4,
  objTrigCom3tr5,
  objTrigCom3tr6,
  objTrigDoneCom,
  objTrigDoneCom2,
  objTrigDoneCom3,
  // The mines.
  objTrigCav1tr11,
  objTrigCav1tr13,
  objTrigCav2tr7,
  objTrigCav3Trig5,
  objTrigCav3Trig13,
  objTrigDoneCav1,
  objTrigDoneCav2,
  objTrigDoneCav3,
  // Colony block B.
  objTrigColB1serv3puz,
  objTrigColB2trMedRec,
  objTriColB2tr8,
  objTrigColB3tr5,
  objTrigColB3tr6,
  objTrigDoneColB1,
  objTrigDoneColB2,
  objTrigDone2ColB2,
  objTrigDoneColB3,
  // The domes.
  objTrigAgr1tr3,
  objTrigAgro1plants,
  objTrigAgro1plants1,
  objTrigAgro1plants2,
  objTrigAgro1plants3,
  objTrigAgro1WT,
  objTrigAgr1tr5,
  objTrigAgr1tr7,
  objTrigVineLg1,
  objTrigVineLg2,
  objTrigVineSm1,
  objTrigAgro2quest1,
  objTrigAgro2quest2,
  objTrigAgro2quest3,
  objTrigDoneAgro1,
  objTrigDoneAgro2,
  objTrigDoneAgro3,
  // The terraforming fields.
  objTrigTerTr4,
  objTrigDoneTer,
};
using enum NamedTrigger;

/// What a trigger may say on this visit. Without anything, it has no place in the room.
std::vector<TriggerSettings> talksOf(Game& game, NamedTrigger named);

}  // namespace vq
