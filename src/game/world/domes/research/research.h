#pragma once

#include "game/core/game.h"

namespace vq {

/// The research dome, on one of days 6 to 9: strangler nine, and the plants that resist it. The analyzer
/// asks for three samples of one family at a time, mosses, then ferns, then flowers; each analysis opens
/// the next lab, and each lab's notes name the next family.
///
///                          north lab (after the mosses)
///                                |
///     west lab ------------- lobby ------------- east lab (after the ferns)
///                                |
///     landing ground --- decontamination --- garden: the analyzer, once it is set up
///
/// Rooms, each with its landmark and its light:
///   agro2start   landing ground by the outer dome, the vines pressed flat against its glass. A red lamp,
///                pulsing and failing. Intro `agr2_tr1`; the shuttle once the mission is done.
///   agro2decon   decontamination: a ring of spray nozzles. The wash pulses magenta until it has run, and
///                only then do its two doors stand in the wall. `agr2_tr2`.
///   agro2garden  the garden under the wet glass: overgrown beds, purple-black vines over everything, and
///                Rizodu's bucket with the vine grown through it. A sick green haze over all, two lamps.
///                `agr2_tr3`; `agr2_tr7` and `agr2_tr8` once the north and the east notes are read.
///   agro2lobby   the laboratory dome's lobby: the front desk and the analyzer's case, a coat on its peg.
///                Three lamps, and red light from the inner glass. `agr2_tr9`.
///   agro201      west lab: moss trays under a bank of grow tubes. Grow-lamp pink.
///   agro202      north lab: fern frames, and the conduits where they came through the wall. A cold white
///                bench lamp.
///   agro203      east lab: Zizade's bench, and her stool, worn only along the front; the broken tubes. The
///                green of a sample fridge left open.
///
/// Exits, through the dome's own door:
///   landing ground -> decontamination at 162,132, "txt_agr2_dr0"; gone once `agr2_trDone` is set
///   decontamination -> landing ground at 252,113, "txt_agr2_dr0e", locked by `agr2_trDone`
///       ("txt_agr2_dr0_lck")
///   decontamination -> garden at 973,203, "txt_agr2_dr1"
///   garden -> decontamination at 162,76, "txt_agr2_drG", locked by `agr2_trDone` ("txt_agr_drD_lck")
///   garden -> lobby at 112,186, "txt_agr2_dr2";  lobby -> garden at 335,165, "txt_agr2_drG2"
///   lobby -> west lab at 367,206, "txt_agr2_dr3"
///   lobby -> north lab at 162,182, "txt_agr2_dr4", locked by `agr2_analyzer02_1` ("txt_agr2_dr_lck")
///   lobby -> east lab at 126,200, "txt_agr2_dr5", locked by `agr2_analyzer02_2` ("txt_agr2_dr_lck", and
///       "txt_agr2_dr_lck2" once the north lab is open)
///   each lab -> lobby "txt_agr2_drL"
///   Chosen: the labs lead back by "To the main lobby", the one label that no door used.
///
/// Things, by room:
///   garden     mosses `agr2_bryophyte01` (in Rizodu's bucket), `agr2_bryophyte02`;
///              fern `agr2_pteridophyte03`; flowers `agr2_angiosperm01`, `agr2_angiosperm02`;
///              `agr2_conduit01a`; the analyzer station
///   lobby      `agr2_analyzer0`, then `agr2_analyzer`; ferns `agr2_pteridophyte01`, `agr2_pteridophyte02`;
///              flower `agr2_angiosperm03`; `agr2_terminal01`; `agr2_labCoat01` (the marrow photo in its
///              pocket, the hands held behind the wheelbarrow); `agr2_conduit01b`
///   west lab   `agr2_researchNotes01`; moss `agr2_bryophyte03`; `agr2_terminal02`; `agr2_growTubes01`
///   north lab  `agr2_researchNotes02`; `agr2_dataCard01`
///   east lab   `agr2_researchNotes03`; `agr2_zizadeBody`; `agr2_terminal03`; `agr2_growTubesBroken`
///   No sample stands in the north or east lab: leaving them is what moves the analyzer on.
///   Chosen: every family split over two rooms that are always open, so a sample is never behind its stage.
///   Chosen: the data card in the north lab and the terminal that wants it in the west lab, so that it is
///       met before the card and after it.
///   Chosen: the two conduits apart, in the garden and the lobby, so either can be read first.
///
/// Saves: the landing ground on arrival, and again once done (resume 236,102); the garden once the mosses
/// are analysed (resume 767,200, with its reminder). Scenes: the analyzer station leads to its console and
/// one of five results, and back into the garden at 733,184; the analyzer's and the card's taking.
///
/// In order:
///  1. Landing ground, decontamination (its doors wait for the wash), garden, lobby. The analyzer is a
///     fixture; north and east are locked; west is open.
///  2. West lab: the first notes. Back in the lobby the analyzer can be taken, and the station stands in
///     the garden from then on.
///  3. The station's first use asks for mosses; back in the garden they can be scanned, and in the west lab
///     on the next visit. Three, the station again: the north lab opens.
///  4. North lab: the second notes, and the card. Leaving it asks for ferns, in the lobby and the garden.
///     Three, the station: the east lab opens.
///  5. East lab: the third notes, Zizade. Leaving it asks for flowers, in the garden and the lobby. Three,
///     the station: `agr2_trDone` in the garden, and both doors back to the landing ground open.
///  The station with too few samples says so, and points to the next notes while they are unread. Nothing
///  is one way, and no lab holds what opens it.
void addResearchDomeRooms(Content& content);

}  // namespace vq
