#pragma once

#include "game/core/game.h"

namespace vq {

/// Colony B's housing, on day 14: the Question, the Vornals and the List. The residential block, where those
/// who were left lived in tents in the corridors: the terminal tells what was asked and what followed, the
/// mess hall holds the food processor, and behind the mess, through the wall, the Heron and Vovera.
///
///     Room 1 (Kaylee)   Room 2 (Elazar)                   Room 5 (Milada)
///              \         /                                   |
///     Hall A: a terminal ---- Hall B: Rooms 3, 4 shut ---- Hall C: a terminal ---- Hall D: Room 6 shut
///         | (all four doors wait for the terminal)
///     Hall A South: the screen, the mess door (52613) ---- mess hall: the parts
///         |                                                    | behind the counter, once they are taken
///     landing ground                                       passage ---- the Heron: Vovera
///
/// Rooms, each with its landmark and its light:
///   colB3start       landing ground under the block's wall of small dark windows; sandbags banked at the
///                    door. A red lamp, pulsing and flickering, in the rain. Intro `clb3_tr1`; once done the
///                    closing `clb3_trOut`, asked, and the shuttle.
///   colB3hallAsouth  Hall A South: a small tent against one wall, bedding along the other, posters against
///                    Tally, children's paintings at knee height; the mess hall's door at the end, and the
///                    info screen on the wall to its left, whose glow is the brightest thing here. Two green
///                    emergency lamps. `clb3_tr2`, from either end. The housing music until done.
///   colB3hallA       Hall A: the big tent pitched across the hall, the notice board, posters against Vovera,
///                    and the terminal on its stand. Six strip lights, two dead. `clb3_tr3`.
///   colB3room01      Room 1, Kaylee's: running shoes by a made bed, pot plants on the sill, a curtain for a
///                    door. One bulb.
///   colB3room02      Room 2, Elazar's: a shelf of books, a painting propped against the wall, the bed made.
///                    A reading lamp.
///   colB3hallB       Hall B: the water filter dripping into its bucket, two beds before the shut doors of
///                    Rooms 3 and 4, and the lavatory taped shut. Green lamps, and the filter's drip.
///   colB3hallC       Hall C: a couch in the corridor under hanging plants, stacked crates, and the second
///                    terminal. Six strip lights.
///   colB3hallD       Hall D, the wet end: a shower rigged from a pipe, a broken light hanging by its wire, a
///                    stalled drone, and a bed before the shut door of Room 6. One working lamp by the way
///                    back; the broken one sparks.
///   colB3room05      Room 5, Milada's: a photograph on the shelf, a tin of medicines, the bed made. A bulb.
///   colB3mess        mess hall: the long table, a chair tossed over beside it, the serving counter with the
///                    food processor behind it, crates. Five lamps, one hung in front. `clb3_tr4`.
///   colB3passage     passage: a hole cut through the wall behind the counter, and forty metres of rough
///                    crawl between walls, his chalk marks every few metres. A torch left on a ledge halfway;
///                    the hangar's light at the far end.
///   colB3ship        the Heron's hangar: the big ship split along her spine, her thrusters cut away, and his
///                    drafting bench before her; Vovera at it. One work lamp over the bench, and the weld
///                    marks glinting.
///
/// Exits, through Colony B's door unless named:
///   landing ground -> Hall A South at 156,176, "txt_clb3_dr0"; gone once `clb3_trDone` is set
///   Hall A South -> landing ground at 188,176, "txt_clb3_dr0e", locked by `clb3_trDone` ("txt_clb3_lck1")
///   Hall A South -> Hall A at 316,176, "txt_clb3_drHA": out of the room until `clb3_messScreen` is read,
///       then in the doorway at y 67; gone once done. Its twin never opens and holds the doorway until the
///       screen is read, and again once done, saying "txt_clb3_drHA_lck1" (which must send us to the screen),
///       then "txt_clb3_drHA_lck2"
///   Hall A South -> mess hall at 143,100, "txt_clb3_drM", code `clb3pass01`, always ready, asking with
///       "txt_clb3_drM_lck1", which must point to the screen on its left; key `clb3_drMess01`
///   Hall A -> Room 1 at 436,156, "txt_clb3_drHA1"; -> Room 2 at 86,156, "txt_clb3_drHA2"; -> Hall B at
///       32,160, "txt_clb3_drHB"; -> Hall A South at 162,88, "txt_clb3_drHAS"; all four locked until
///       `clb3_terminal02` ("txt_clb3_lck3")
///   Hall A, Hall C: the terminal, "txt_clb3_drTrm1", then "txt_clb3_drTrm2"; into its talk and back to
///       where we stood
///   Room 1, Room 2 -> Hall A "txt_clb3_drHA";  Room 5 -> Hall C "txt_clb3_drHC"
///   Hall B -> Hall A "txt_clb3_drHA"; -> Hall C "txt_clb3_drHC"
///   Hall C -> Room 5 at 436,156, "txt_clb3_drHC1"; -> Hall D at 32,160, "txt_clb3_drHD"; -> Hall B at
///       672,160, "txt_clb3_drHB"
///   Hall D -> Hall C "txt_clb3_drHC"
///   Rooms 3, 4 (Hall B) and 6 (Hall D): "txt_clb3_drHB1", "txt_clb3_drHB2", "txt_clb3_drHD2"; never open,
///       and refuse with the locked sound alone
///   the lavatories, "txt_clb3_drBath01", never open: Hall B's taped ("txt_clb3_drBath01_lck1"), Hall C's
///       without power ("_lck2"), Hall D's flooded ("_lck3")
///   mess hall -> Hall A South at 196,112, "txt_clb3_drHAS", locked until `clb3_cutVoveraBody2`
///       ("txt_clb3_lck1" before the parts, "txt_clb3_lck2" after)
///   mess hall: "txt_clb3_drFoodProc", the parts, through the take-item passage into their scene and back;
///       gone once taken. Then "txt_clb3_drHole01" behind the counter, to the passage at 96,166, through the
///       tunnel
///   passage -> the Heron "txt_clb3_drHole01e", through the tunnel;  the Heron -> passage "txt_clb3_drHole01"
///   passage -> mess hall "txt_clb3_drM", locked until `clb3_cutVoveraBody2` ("txt_clb3_lck4")
///   Chosen: the passage's way back waits with the mess hall's way out, and says "isn't much further".
///   Chosen: each hall has one lavatory with a reason of its own, so no two halls are alike.
///   Chosen: where no point is given, a way ends beside the far room's own door.
///
/// Things, by room:
///   landing ground  `clb3_sandbags01`
///   Hall A South    `clb3_messScreen` (the kitchen rota: Milada, Elazar, Sarabjit, Kaylee, Mingan; again
///                   whenever asked), `clb3_refugeeTentSm`, `clb3_sleepingArea01`, `clb3_posters01`,
///                   `clb3_childsDrawings01`
///   Hall A          `clb3_refugeeTentLg`, `clb3_bulletinBoard`, `clb3_posters02`, `clb3_beds01`,
///                   `clb3_childsToy01`
///   Room 1          `clb3_bedKaylee` (Kaylee, Room 1), `clb3_runningShoes01`, `clb3_plants01`,
///                   `clb3_curtain01`
///   Room 2          `clb3_bedElazar` (Elazar, Room 2), `clb3_books01`, `clb3_painting01`, `clb3_shelf01`
///   Hall B          `clb3_bedMingan` (Mingan, Room 3) and `clb3_taoBed` (Tao, Room 4) before those doors,
///                   `clb3_beds04`, `clb3_sleepingArea02`, `clb3_waterFilter`, `clb3_posters03` (asked)
///   Hall C          `clb3_couch01`, `clb3_hangPlants`, `clb3_foodCrates03`, `clb3_beds02`, `clb3_childToy02`
///   Hall D          `clb3_bedSarabjit` (Sarabjit, Room 6) before that door, `clb3_beds03`,
///                   `clb3_sleepingArea03`, `clb3_shower`, `clb3_brokenLight01`, `clb3_drone01`
///   Room 5          `clb3_bedMilada` (Milada, Room 5), `clb3_photo01`, `clb3_shelf02`, `clb3_medStuff`
///   mess hall       `clb3_foodProc` (with its bow of wool), `clb3_table01`, `clb3_tossedChair`,
///                   `clb3_schedule01`, `clb3_foodCrates01`, `clb3_foodCrates02`
///   the Heron       `clb3_schem04` before him (the first stage ringed with a query, "cold" beside the
///                   wandering line, the seat with a cushion, "Checked by" empty), `clb3_voveraBody`,
///                   `clb3_ship01`
///   Each named bed says whose it is and which room was theirs, the same when read again. Tao is not on the
///   rota, and his bed says Room 4, which the code does not use.
///   Chosen: the three named beds whose rooms are shut stand in the halls before those doors, so that each
///       shut door has its sleeper's name beside it.
///   Chosen: the first toy in Hall A and the second in Hall C, so the second is met after the first.
///   Chosen: his bag with two shirts and his shoes, the blanket rota with his sum on its back, and the List
///       on his datapad are the three scenes at his body, so that what he did is told where he did it.
///
/// The terminal's talk: a page and a question; then the Question, the cold store or the Vornals, each
/// cutting to a menu of the other two and a way out, which fades back to where we stood. Every visit plays
/// it whole.
///
/// Saves: the landing ground on arrival, and again once done (resume 180,176); the mess hall on every entry
/// (resume 144,108). Scenes: the terminal's talk; the parts' taking, back where we stood; at his body, three
/// scenes in a row and back where we stood, then the done trigger.
///
/// In order:
///  1. Landing ground, Hall A South. The mess door asks for five digits and points to the screen; Hall A's
///     doorway refuses and points to it too. The screen: the rota, and Hall A opens.
///  2. Hall A: every door, the way back too, waits for the terminal. The Question, the cold store, the 118
///     Vornals. Then Rooms 1 and 2, Hall B, Hall C with Room 5 and its own terminal, Hall D: the beds give
///     the rooms of the five on the rota.
///  3. Hall A South: 52613. The mess hall saves; its way back is shut. The food processor, then the parts;
///     back from their scene, `clb3_tr6`, and the draught behind the counter is a way on.
///  4. The passage (`clb3_tr5` shakes it halfway, and we walk on); the Heron: the last schematic, then
///     Vovera. His three scenes, and `clb3_trDone` where we stand. The passage and the mess let us back;
///     Hall A South lets us out, and its doorway to Hall A is shut again. The landing ground has the shuttle.
///
/// Pictures, in the Colony B kit: concrete, green emergency light, damp, children's paint at knee height:
///   rooms    colB3start, colB3hallAsouth, colB3hallA, colB3room01, colB3room02, colB3hallB, colB3hallC,
///            colB3hallD, colB3room05, colB3mess, colB3passage, colB3ship; and the scenes: the terminal's
///            screen (one picture for the first page and the menus, and one page each for the Question's
///            minutes, the cold store's berth list and the log of 118 words), the parts lifted out from the
///            counter, and at his body the bag and shoes, the rota turned over with the sum on its back, and
///            his datapad playing the List
///   doors    the block's door, open and shut; the mess door's keypad; the crawl hole, cut and dark; the
///            taped, the dead and the flooded lavatory doors; the shut room doors
///   things   six named beds and four rows of made beds, three sleeping areas, two tents, three posters, the
///            screen (a scrolling rota, a few frames), the two terminals, books, a painting, a photo, plants
///            and hanging plants, shoes, a curtain, shelves, medicines, a couch, the notice board, two toys,
///            drawings, crates (one row sagging, a few frames), the water filter dripping (a few frames), a
///            shower, a broken light, a drone, the long table, a tossed chair, the schedule, the food
///            processor with its bow, sandbags, the Heron, the schematic, Vovera
///   lights   green emergency lamps and strip lights in the halls, bulbs in the rooms, the screen's glow, the
///            mess hall's lamps, the passage's torch, the hangar's work lamp
void addHousingRooms(Content& content);

}  // namespace vq
