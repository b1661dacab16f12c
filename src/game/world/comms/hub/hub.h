#pragma once

#include "game/core/game.h"

namespace vq {

/// The relay hub, on one of days 11 to 13: Radove's array, still calling, and Radove on the observation deck.
/// The signal comes from the top, so the way is up; twice a door asks for a word that she left about the
/// building, and once a hatch asks for a tool. Her books are in the cooling caves under the first floor.
///
///     5  fifth floor catwalk  -(WILLIAM)-  observation deck: Radove, the last chapter
///              | ladder
///     4  fourth floor catwalk: the binder, her desk  [save]  -(GANNETS)-  security room: the wires
///                                                                              | ladder
///     3                                signal monitoring room: the array's terminal, the energy tool
///                                                                              | stairs
///     2         second floor hub: the lift's top, the broken shaft, the heap over chapter five
///                    | lift, one stop
///     1  first floor hub: the cable column --- main switching room: the hatch (tool)
///              |                                        | hatch
///        landing ground                            cooling caves: her books, the map
///
/// Rooms, each with its landmark and its light:
///   comms3start    landing ground before a squat concrete drum whose roof bristles with hundreds of small
///                  sets lashed together, aerials at every angle: the array. Its beacon blinks red on the
///                  hour. Two red lamps, pulsing and flickering. Intro `com3_tr1`, gone once her body is
///                  read; once done the closing `com3_trOut` and the shuttle.
///   comms3D1       first floor hub, round, around the cable column: hundreds of cables rising from the floor
///                  into the ceiling, each with a tag. The lift cage beside it. An amber glow over the
///                  column and a second over the door. `com3_tr7` on entering; the area music until the
///                  scene.
///   comms3D1right  main switching room: rows of switching frames, and in the floor the maintenance hatch,
///                  ajar on a seized bolt, cold vapour breathing out of the gap; once we have been down, it
///                  lies shut, with the cut bolt beside it. One dim amber lamp over the door back; the
///                  vapour's pale glow shows the hatch from the door.
///   comms3Dbase01  cooling caves: a natural cave where the cooling pipes run through black water, and on a
///                  dry ledge above it her books, stacked in crates, her map pinned over them. Cold blue;
///                  the ladder's foot stands under its own white work lamp, the lit way out. `com3_tr5`.
///                  The area music held silent; the caves' drip; muffled rubble.
///   comms3D2       second floor hub: the lift's top landing and, past it, the shaft going on up, its cables
///                  hanging slack and a heap of rubble come down it, a corner of pages showing under the
///                  edge. Once chapter five is read the heap is gone: the drone cleared it to fetch them. A
///                  caged lamp on the landing, grey.
///   comms3D3right  signal monitoring room: a wall of receivers whose needles all swing together, in time,
///                  and the array's terminal under them. The meters' green. The energy tool in its case at
///                  the foot of the ladder up.
///   comms3D4right  security room: the lock panel by the door with its wires cut and hanging; once switched
///                  on they are joined, and spark once. The catwalk's door has a note taped beside it. A red
///                  standby lamp, and the panel's lights when on.
///   comms3D4       fourth floor catwalk, round the top of the well: the lift's head gear in the middle, its
///                  pulleys stopped; her desk at one end under a desk lamp, the binder on a hook by the
///                  ladder up. Warm desk lamp, grey light from the roof lights, rain on the roof.
///   comms3D5       fifth floor catwalk, under the array itself: the sets hang overhead in rows like a choir
///                  in a loft, their standby lights blinking in step. The observation deck's door at the end.
///                  The standby lights' amber.
///   comms3D5right  observation deck: a long window over the plain, rain on the glass, the Landlord low in
///                  the magenta dusk. Her chair turned to the window; Radove in it. No lamp: the dusk
///                  through the glass is the light, and the tower top outside.
///
/// Exits (ladders up go `Way::back`, down `Way::front`; every door of the hub passes through the comms door):
///   landing ground -> first floor at 160,144, "txt_com3_dr0"; gone once `com3_trDone` is set
///   first floor -> landing ground, beside its door, "txt_com3_dr0e", locked by `com3_trDone`
///       ("txt_com3_dr0e_lck1")
///   first floor: the lift, up only, to the second floor at 96,112
///   first floor -> switching room at 186,186, "txt_com3_dr1Fr";  switching room -> first floor at 308,130,
///       "txt_com3_dr1F"
///   switching room: the hatch down to the caves at 132,110, through the ladder down; "txt_com3_drL1a" until
///       the tool is taken, then "txt_com3_drL1"; the tool missing: [1][0] of `obj_com3_hatch1`, locked or
///       unlocked; the tool taken, stage 0: [1][1], usable or investigate; after that it leads straight down
///   caves -> switching room at 242,200, "txt_com3_drL2", up the comms ladder
///   second floor: the lift, down only, to the first floor's lift
///   second floor -> signal monitoring room "txt_com3_dr3Fr", up a stair;  monitoring room -> second floor
///       "txt_com3_dr2F"
///   monitoring room -> security room "txt_com3_drL3";  security room -> monitoring room at 256,106,
///       "txt_com3_drL4", through the ladder down
///   security room -> fourth floor catwalk at 216,118, "txt_com3_dr4F", code `com3pass01`, ready once
///       `com3_map01` is read ("txt_com3_dr4Fr_lck0", then "txt_com3_dr4Fr_lck1"); key `com3_dr4F`
///   fourth floor -> security room "txt_com3_dr4Fr";  fourth floor -> fifth floor "txt_com3_drL5"
///   fifth floor -> fourth floor at 170,116, "txt_com3_drL6", through the ladder down
///   fifth floor -> observation deck at 412,190, "txt_com3_dr5Fr", code `com3pass02`, ready once
///       `com3_binder01` is read ("txt_com3_dr5Fr_lck0", then the usual prompt); key `com3_dr5Fr`
///   observation deck -> fifth floor "txt_com3_dr5F", its only way out
///   Chosen: where no point is given, a way ends beside the far room's own door, ladder or lift.
///   Chosen: the lift is one car between two stops; the broken shaft above it says why the rest is climbed.
///   Chosen: the labels for shift quarters, the break room and its override, the third floor hub, main
///       operations and the two caverns stay unused: a door drawn for them would promise a room.
///
/// Things, by room (all others hold none):
///   first floor       `com3_cableColumn01` (each cable cut to its own length, forty metres, thirty-nine...),
///                     `com3_drone01`, `com3_workstation01`
///   switching room    `com3_workstation02`; the hatch picture `objCom3D1hatch`, ajar until `com3_tr5`
///   caves             `com3_map01` (her map of the book's coast, with the rock named), `com3_books01`,
///                     `com3_discBooks`
///   second floor      `com3_brokenElev`, `com3_rubble01` (whether the cable in it is live follows the
///                     wires), `com3_pages5` under its edge
///   monitoring room   `com3_term02` (the array: it sends our name, and says to expect us),
///                     `com3_energyTool1` (taken), `com3_terminal2`
///   security room     `com3_term01`, the wires: a switch asked yes or no
///   fourth floor      `com3_binder01` (every lock that she fitted; the door above takes the name in the
///                     book's dedication), `com3_desk` (the fair copy's title page, and the dedication to
///                     William), `com3_pulley01`, `com3_pulley02`, `com3_bookshelf`, `com3_medKit01`
///   fifth floor       `com3_radio01` (the hand radio on the rail)
///   observation deck  `com3_radoveBody` (Day 412; never how), `com3_chair01` (food left under it, and
///                     her mug washed on the sill), `com3_pages6` (the last chapter, and its ruled line)
///   Chosen: the map with her books, under the hatch, so that the hatch is needed; nothing else down there
///       is needed.
///   Chosen: the binder and the dedication on the floor below their door, so it is ready when first reached.
///   Chosen: the last chapter beside her, so that the last page is found with her.
///   Chosen: the array's terminal and the tool in one room above the hatch, so the hint's order holds.
///
/// Triggers placed: `objTrigCom3tr4` across the monitoring room's door from the stairs, where the array's
/// hum is first heard (its line is the tower's, for power on, and must suit both); `objTrigCom3tr5` over the
/// caves' arrival, which reads [1][0..2], asks, and then [4][0]; `objTrigCom3tr6` across the foot of the
/// monitoring room's ladder up, there once the caves are seen, so it plays on the way to the map's door.
///
/// Saves: the landing ground on arrival, and again once done (resume 116,214); the fourth floor catwalk
/// always (resume 202,118, with its reminder). Scene: on the deck her body, once read, fades into four pages
/// of Tally's (the player at 152,152 there) and back to where we stood; the done trigger follows there.
///
/// In order:
///  1. Landing ground, the first floor: the column goes up, and so must we. The switching room's hatch is
///     seized; its page says what would cut the bolt.
///  2. The lift to the second floor: a heap, and chapter five under it. Up the stairs, the monitoring room:
///     the array's terminal, the source of the signal; the energy tool beside the ladder.
///  3. Up the ladder, the security room's door wants a word, and its note points to a map. The wires can be
///     switched on here, and change only what the heap's page says.
///  4. Down to the hatch with the tool: the caves, her books, the map. Back up (`com3_tr6` on the way), the
///     door is ready: GANNETS.
///  5. The fourth floor saves. The binder and her desk. Up the ladder, the deck's door is ready: WILLIAM.
///  6. The deck: Radove, her chair, the last chapter. Her body brings the scene and then `com3_trDone`,
///     wherever on the deck we stand. The first floor's door out opens; the landing ground has the shuttle.
///  Nothing is one way; only the first floor's door out waits, for her. Each code stands in text first.
///
/// Pictures, in the comms kit, the magenta of outdoors and the amber of the sets:
///   rooms     comms3start, comms3D1, comms3D1right, comms3Dbase01, comms3D2, comms3D3right,
///             comms3D4right, comms3D4, comms3D5, comms3D5right (its own sky and rain on the glass), and
///             cutComms3end1: close on her chair at the window, the rain on the glass, no figure of ours
///   the hatch `sprCom3hatch_open`, ajar with the vapour breathing (four frames, looping), and its shut
///             picture with the cut bolt lying by it
///   the wires `sprCom34DRwires`, cut and hanging, and `sprCom34DRwires_on`, joined, with a spark in its
///             first frames
///   the lift  the cage, one for both stops; the shaft's jammed car and slack cables for the second floor
///   things    the cable column's tags, the drone, two workstations, the map, two book crates, the discarded
///             books, the heap (with the corner of pages), chapter five and chapter six as loose sheaves, the
///             array's terminal with its needles, the tool's case and the tool for the taking, a terminal,
///             the binder on its hook, her desk with the title page, two pulleys, a bookshelf, a medical
///             kit, the hand radio, the chair and mug, Radove
///   lights    red beacon and lamps outside; amber glows inside; the caves' blue and white work lamp; the
///             monitoring room's green; the security room's red; the array's blinking standby lights
void addRelayHubRooms(Content& content);

}  // namespace vq
