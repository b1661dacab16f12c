#pragma once

#include "game/core/game.h"

namespace vq {

/// The refinery, on one of days 6 to 9: how chime is refined, and where the fuel went. A reading from each
/// of the three chambers on the first floor; what opens them lies lower down.
///
///     yard --- entrance hall --- processing corridor --- separation (steam), conversion (code), treatment
///                                        |
///     1                          connecting corridor: drone part 1
///                                        | ladder
///     2   control room -(code)- control corridor --- maintenance corridor -(switch)- maintenance control
///                                                            | tube
///     3   sub-T access --- lower service corridor: drone part 2 --- tube access
///             | hatch
///     4   hatch chamber: the drone, the code chalked -(rubble)- excavation chamber: data card
///
/// Rooms, each with its landmark and its light:
///   caves2start      yard under the stacks, by the loading dock. Three red lamps, the third failing.
///                    Intro `cav2_tr1`; once done the closing `cav2_tr10` and the shuttle.
///   caves2entrance   entrance hall: the shift board, its last shift still chalked up, and the lift to the
///                    main control room, sealed. Sodium orange.
///   caves21F02       processing corridor: the three chamber doors in a row, steam roaring across the
///                    first until the cable is in. Sodium lamps, blurred by the steam. `cav2_tr8`.
///   caves21F03       connecting corridor: the hazard-striped ladder well. One blue chime lamp.
///   caves22F01       control corridor: the control room's keypad door. A green wash. `cav2_tr3`.
///   caves22F00       control room: the dark mimic board of the whole plant, the terminal, the switch that
///                    frees the maintenance door. The blue of the screens.
///   caves22F02       maintenance corridor: the floor's alarm screen, red until the switch, then OK; the
///                    maintenance door; the tube door. The screen is the light.
///   caves2maint      maintenance control: the steam manifold and the cable's socket. An orange work lamp;
///                    once the cable is in, the steam vents here instead.
///   caves23Ftube     tube access: the car at its platform, the shaft going up. A blue strip down the shaft.
///   caves23F01       lower service corridor: pipes sweating overhead. Red light. `cav2_tr4`.
///   caves23F00       sub-T access room: the floor hatch, and a camp beside it. A camping lantern.
///   caves24F01       hatch chamber: the broken drone before six tonnes of ceiling, and four digits chalked
///                    by it. A cold pool of light; after the blast, white that fades. `cav2_tr9`, and after
///                    the drone `cav2_tr7`.
///   caves24F02       excavation chamber: the cutting face, blue chime seams in the rock. Chime blue.
///   caves2sepRoom    separation: the cold baths. Cold blue.
///   caves2conRoom    conversion: the long racks where the crystals rest. Amber.
///   caves2treatRoom  treatment: the bench with the small hammer. Plain white.
///
/// Exits, through the mine's own door unless named:
///   yard -> entrance hall at 144,136, "txt_cav2_dr0"; gone once `cav2_trDone` is set
///   entrance hall -> yard at 154,138, "txt_cav2_dr0e", locked by `cav2_trDone` ("txt_cav2_dr0e_lck1")
///   entrance hall -> processing corridor "txt_cav2_dr2"; the lift "txt_cav2_dr8", never opens ("_lck1")
///   processing corridor -> entrance hall at 424,136 "txt_cav2_drEnt"; -> connecting corridor at 124,136
///       "txt_cav2_dr3"; -> separation at 312,178 "txt_cav2_drSep", locked by `cav2_steamCable` ("_lck1"),
///       drawn large behind the steam until then; -> conversion at 312,182 "txt_cav2_drCon", code
///       `cav2pass01`, ready once `cav2_terminal01` is set ("_lck0", then the usual prompt); -> treatment
///       at 312,178 "txt_cav2_drTreat", locked by `cav2_process02` ("_lck1"), its label saying which
///   the three chambers -> processing corridor "txt_cav2_dr2"
///   connecting corridor -> processing corridor "txt_cav2_dr2"; ladder down "txt_cav2_drL1"
///   control corridor -> ladder up "txt_cav2_drL2"; -> maintenance corridor at 124,136 "txt_cav2_dr5";
///       -> control room at 428,136 "txt_cav2_drl1", code `cav2pass02`, ready after `cav2_tr9` ("_lck0/1")
///   control room, maintenance corridor -> control corridor "txt_cav2_dr1"
///   maintenance corridor -> maintenance control "txt_cav2_drMaint", locked by `cav2_controlSwitch`
///       ("_lck1"); -> tube access "txt_cav2_drT3";  maintenance control -> back "txt_cav2_dr5"
///   tube access -> maintenance corridor "txt_cav2_drT2"; -> lower service corridor "txt_cav2_dr7"
///   lower service corridor -> tube access at 124,136 "txt_cav2_drT3"; -> sub-T at 436,150 "txt_cav2_drl2"
///   sub-T access -> back "txt_cav2_dr7"; the hatch down "txt_cav2_drl3d", and up at 96,136 "txt_cav2_drl3u"
///   hatch chamber -> excavation at 74,200 "txt_cav2_drL42", through the rubble, locked by
///       `cav2_droneCutscene` ("_lck1"), standing on the heap until then;  back "txt_cav2_drL41"
///   Chosen: the corridors take the corridor labels that no door used; the west and east maintenance
///       corridors and the lower chambers are left unbuilt. The sealed lift says why the control room is
///       reached the long way round.
///
/// Things: connecting corridor `cav2_droneParts01`; lower service corridor `cav2_droneParts02`; sub-T
/// access `cav2_camp01`; hatch chamber `cav2_brokenDrone`, `cav2_debris01` (the code again), `cav2_tools01`;
/// excavation `cav2_dataCard01`, `cav2_voziNotes01`; control room `cav2_controlSwitch`, `cav2_terminal01`
/// (the books: the pillars, the nine tonnes), `cav2_renBody`; maintenance control `cav2_steamCable`,
/// `cav2_billBody`; separation `cav2_process01`; conversion `cav2_process02`, `cav2_hanaBody`; treatment
/// `cav2_process03`, `cav2_process03bot`. Hana's settings are the processors' pages.
///   Chosen: the terminal in the control room, past the chalked code and two floors from the door it opens.
///   Chosen: read again after the card, the terminal gives its last page and four of the log's, the code's
///       page among them.
///
/// Saves: the yard on arrival, and again once done (resume 154,138); the control room on every entry (resume
/// 364,136, with its reminder). Scene: the drone, once agreed to, in six shots, back where we came in.
///
/// In order:
///  1. Yard, entrance, processing corridor: steam, a code, a chamber that waits for another. Down the ladder:
///     the control room's door only asks. Through the tube and the hatch to the drone: `cav2_tr9` sees the
///     chalked code, and the debris beside the drone says it again, as often as asked.
///  2. The drone wants both parts, from floors 1 and 3, none behind a lock. It clears the rubble: the card.
///  3. Back up, the control room's door is ready. Its switch frees the maintenance door; its terminal gives
///     the conversion code, in the log with the card and on a label without it: the drone and the card are
///     the hints' way, and give the books, but the chambers do not wait for them.
///  4. Maintenance control: the cable. The steam leaves the corridor; the separation chamber opens.
///  5. Up on the first floor the conversion door is ready. Its processor opens the treatment chamber. The
///     third processor read, in a chamber, is `cav2_trDone`: the entrance lets us out.
void addRefineryRooms(Content& content);

}  // namespace vq
