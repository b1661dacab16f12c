#pragma once

#include "game/core/game.h"

namespace vq {

/// The medical wing, on one of days 6 to 9: supplies dosed for one, and the four's records. Four red boxes
/// and four records; the west half of the wing is sealed until the triage station lifts the quarantine.
///
///     theatre --- north corridor --- ICU
///                   |      |
///                   |      +--(jammed)--+
///                   |                   |
///     exam --- west corridor -(seal)- reception --- east corridor
///                   |                    |
///            (code) X-ray lab      landing ground
///
/// Rooms, each with its landmark and its light:
///   colB2start    landing ground under the centre's canopy; a red cross that no longer lights. Two red
///                 pulsing lamps in the rain. Intro `clb2_tr1`; the shuttle once the mission is done.
///   colB2rec      reception: Lance's triage desk and its terminal, chairs in rows. Three pools of green
///                 emergency light. `clb2_tr3`; `objTriColB2tr8` once the mission is done.
///   colB2hallR    east corridor, the overflow ward: beds along the wall, and insults to Tally scratched
///                 beside them, badly spelled. One strip light that stutters. A dead end.
///   colB2hallL    west corridor: a medical drone stalled mid-turn, and the X-ray lab's access light, red
///                 until its code is in, then green. Mirrored ceiling lamps, three glows.
///   colB2hallTop  north corridor, the theatre's scrub-up: the scrub sink, scrubs on hooks, and the nurses'
///                 terminal, whose screen is the light here, cold blue.
///   colB2exam     examination room: the couch with its paper roll, torn off mid-sheet. A warm desk lamp.
///   colB2xray     X-ray lab: the machine's arm over the table, and the lightbox, white, with no film on it.
///   colB2OR       operating theatre: the table under the great round lamp, one bulb of six still burning.
///   colB2ICUR2    an ICU room: the bed, a chair pulled close, the treatment cabinet. Lightning through
///                 the long windows is its light, and thunder its sound.
///
/// Exits, all through the wing's own door but the terminal's:
///   landing ground -> reception at 256,242, "txt_clb2_dr0"; gone once `clb2_trDone2` is set
///   reception -> landing ground at 206,166, "txt_clb2_drRecE", locked by `clb2_trDone2`; it refuses with
///       "txt_clb2_lck1a" to "txt_clb2_lck1d", chosen on entering by the seal, the boxes and the records
///   reception -> east corridor at 64,216, "txt_clb2_drE" (`Way::right`)
///   reception -> west corridor at 264,216, "txt_clb2_drW" (`Way::left`), locked by `clb2_cutRecepSwitch`
///       ("txt_clb2_lck2")
///   reception -> north corridor at 274,216, "txt_clb2_drN", never opens ("txt_clb2_lck3")
///   reception: the triage terminal, "txt_clb2_drStn", code `clb2pass02`, ready once `clb2_note01` is read
///       ("txt_clb2_drStn_lck0", then "_lck1"); it leads into the release scene and back to where we stood
///   east corridor -> reception "txt_clb2_drRec"
///   west corridor -> reception at 76,152 "txt_clb2_drRec"; -> north corridor at 162,202 "txt_clb2_drN";
///       -> exam at 448,136 "txt_clb2_drEx"; -> X-ray lab at 414,152 "txt_clb2_drXray", code `clb2pass01`,
///       ready once `clb2_terminal01` is 1 ("txt_clb2_drXray_lck0", then "_lck1")
///   north corridor -> west corridor "txt_clb2_drW"; -> theatre "txt_clb2_drOR2"; -> ICU "txt_clb2_drICU"
///   exam, X-ray lab -> west corridor "txt_clb2_drW";  theatre, ICU -> north corridor "txt_clb2_drN"
///   Chosen: "To intensive care unit" over "To ICU room B", as there is no room A to go with it.
///
/// Things, by room:
///   reception      `clb2_medRec01`
///   east corridor  `clb2_note01` (Lance's), `clb2_lanceBody`, `clb2_ERbed01`, `clb2_ERbed02` (the insults)
///   west corridor  `clb2_medDrone01`
///   north corridor `clb2_terminal01`, `clb2_scrubSink`, `clb2_ORscrubs`
///   exam           `clb2_medRec03`, `clb2_meds01`, `clb2_yagmurBody`, `clb2_examDebris`
///   X-ray lab      `clb2_medRec04` (Vovera's, in Dr Xu's hand: no sleep, the table, the 31 tablets),
///                  `clb2_meds02` on the desk, `clb2_xray01` (the lightbox's clip waits for Vozi's film),
///                  `clb2_schematics` (the drawing on a sling: the lever moved left)
///   theatre        `clb2_medRec02` (Vozi's, in Dr Xu's hand: it gives his back away; the film is lost),
///                  `clb2_meds04`, `clb2_xuBody`, `clb2_ORequip`, `clb2_dataCard01`, `clb2_remains01`
///   ICU            `clb2_meds03`, `clb2_obasekiBody`, `clb2_dariusBody` in the chair, `clb2_medDrone02`
///                  (the treatment cabinet: "No action needed"), `clb2_ICUdebris`
///   Chosen: no red box where it can be found before the seal lifts, so that the first refusal holds.
///   Chosen: the nurses' terminal is neither in the west corridor nor in the lab, so that coming back to
///       the corridor with its code always finds the lab's door ready.
///   Chosen: Radove's record at reception and Rizodu's in the exam room; the X-ray lab and the theatre hold
///       the two that the evenings quote. Vozi's is `clb2_medRec02`, as his evening asks after that key
///       before it lets the player say that they have read his file.
///
/// Saves: the landing ground on arrival, and again once done (resume 205,166); the west corridor while
/// two records are left, resuming at reception at 256,242 with its reminder. Scenes: the triage terminal's
/// release scene; the data card's taking.
///
/// In order:
///  1. Landing ground, reception. West is sealed, north is jammed for good, the way out waits, and the
///     terminal only asks for a password. The records cannot be scanned yet.
///  2. East corridor: Lance's note, which can be read again. Back at reception the terminal is ready and
///     says the clue over; the code brings the release scene, and we stand at reception again: the
///     terminal is gone, the seal is off, and its record can be scanned.
///  3. West corridor; the exam room (record, box) and the north corridor, whose terminal turns us away.
///     The theatre: the data card, a record, a box. The ICU: a box.
///  4. The terminal again, with the card: the lab's code, which it repeats whenever it is read. On the way
///     back the west corridor's lab door is ready. The lab: a record, a box.
///  5. Every two records are a west corridor apart, so its save at two left always comes. With all four
///     and all four boxes, in either order, `clb2_trDone2`: reception lets us out, and says goodbye with
///     `objTriColB2tr8`. Nothing is one way.
void addMedicalWingRooms(Content& content);

}  // namespace vq
