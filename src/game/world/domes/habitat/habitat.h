#pragma once

#include "game/core/game.h"

namespace vq {

/// The habitat dome, on one of days 11 to 13: six bedrooms and a table laid for seven. The staff lived here,
/// round one common room under one roof of glass. A chain of bedroom doors on four-digit codes, each code in
/// two halves about the house, ends in Rizodu's room: her body, and the plant that the toxin cannot touch.
///
///                   kitchen (chart)        toilets (through rubble)
///                              \          /
///     west hall ------------- common area: the table, the package ------------- east hall
///      |        |                  |      |                                     |         |
///   Zizade's  Dava's          Rizodu's   landing ground                       Zedu's   Dodudoz's
///   (4017)    (6308)          (2195)     (out once done)                      (4017)   (through rubble)
///
/// Rooms, each with its landmark and its light:
///   agro3start  landing ground before the habitat's porch: a washing line from the porch to a lamp post,
///               six aprons still pegged on it, gone grey in the acid. A red lamp, pulsing. Intro `agr3_tr1`;
///               the shuttle once the mission is done. The way in passes through the loading room.
///   agro3hub    the common area under the glass: the long table laid for seven, the cloth stirring in the
///               draught, and the vines pressed flat against the roof. Five lamps over the table and a great
///               one in the middle; pink from the grow shelf by Rizodu's door. `agr3_tr2`; the area music
///               until done.
///   agro3left   west hall, the bedrooms' side with the view: one tall window onto the plain, rain running
///               down it, and a bench under it. Three lamps down the hall, the window's grey.
///   agro3right  east hall, the damp side: the end wall cracked from floor to roof and the vine coming
///               through the crack in a rope. One lamp by the common area's door; the far end dark but for
///               the crack's green.
///   agro301     Zizade's quarters: pots stacked on every surface, three test plants under her bench lamp,
///               labelled in her hand. The bench lamp's grow-pink. `agr3_tr6` at the arrival.
///   agro302     Rizodu's quarters, tidy: the bed made, her other apron folded, and on the sill the
///               lentil, scruffy as a mop, with its cup beside it. The lentil's grow lamp, pink, and a warm
///               reading lamp. Her body; the scene; the done trigger.
///   agro303     Zedu's quarters: a board game out on the floor, mid-game, the score pad beside it. A paper-
///               shaded bedside lamp, warm. `agr3_tr7` at the arrival.
///   agro304     Dava's quarters: one bed with two in it, and one kettle on the floor between the bed and
///               the wall; the vine in through the wall behind the headboard. No lamp: the window's rain
///               light, the vine's green, and the hall's lamp through the door, the way out.
///   agro305     kitchen: the stove, and beside it Florent's cot, made; the chore chart on the larder door.
///               One strip light, flickering.
///   agro306     toilets, through the rubble: a row of cubicles, one door open, the vine hanging across the
///               front of the room. Dark but for one emergency lamp over the way back.
///   agro307     Dodudoz's quarters, through the rubble: a bed made and never slept in, and on the table a
///               clean ring where a kettle stood. Dark but for the lamp over the door.
///
/// Exits, through the dome's door unless named:
///   landing ground -> common area at 316,192, "txt_agr3_dr0"; gone once `agr3_trDone` is set
///   common area -> landing ground at 132,113, "txt_agr3_dr0e", locked by `agr3_trDone` ("txt_agr3_dr0_lck")
///   common area -> west hall at 312,116, "txt_agr3_drHL";  -> east hall at 36,136, "txt_agr3_drHR"
///   common area -> kitchen at 162,96, "txt_agr3_dr5";  -> toilets at 142,96, "txt_agr3_dr6", through the
///       rubble
///   common area -> Rizodu's quarters at 272,160, "txt_agr3_dr2", code `rizoduPass`, ready once
///       `agr3_davaDodudozBody` is read ("txt_agr3_dr2_lck0", then "_lck1"); key `agr3_dr2`
///   west hall -> common area at 76,106, "txt_agr3_drH"
///   west hall -> Zizade's at 200,162, "txt_agr3_dr1", code `zizadePass`, ready once `agr3_package` and
///       `agr3_choreChart` are read ("txt_agr3_dr1_lck0", then "_lck1", or "_lck2" once `agr3_tr8` is heard);
///       key `agr3_dr1`
///   west hall -> Dava's at 162,106, "txt_agr3_dr4", code `davaPass`, ready once `agr3_zizadeNotes02` and
///       `agr3_zeduGame` are read ("txt_agr3_dr4_lck0", then "_lck1"); key `agr3_dr4`
///   east hall -> common area at 564,106, "txt_agr3_drH"
///   east hall -> Zedu's at 156,162, "txt_agr3_dr3", code `zeduPass`, with Zizade's clues and pages; key
///       `agr3_dr3`
///   east hall -> Dodudoz's at 182,90, "txt_agr3_dr7", through the rubble
///   kitchen, toilets, Rizodu's -> common area "txt_agr3_drH"; Zizade's, Dava's -> west hall "txt_agr3_drHL";
///       Zedu's, Dodudoz's -> east hall "txt_agr3_drHR"
///   Chosen: each room leads back by the label that names where it goes, as the halls' own doors do.
///   Chosen: the sixth bed is Florent's cot in the kitchen, so no door is drawn that does not open, and
///       "txt_agr3_dr_lck" stays unused.
///
/// Things, by room:
///   common area  `agr3_midTable` (laid for seven: six of them and one), `agr3_package` on the sideboard by
///                the door (the dome's number, and that it comes first; again in [0][3]), `agr3_vines01`
///   kitchen      `agr3_choreChart` (the week of the reset; again in [1][1]), `agr3_foodProc`,
///                `agr3_kitGoods`
///   toilets      `agr3_toilet`, `agr3_vines03` in front of everything
///   west hall    `agr3_windowLeft`, asked
///   east hall    `agr3_wall01`
///   Zizade's     `agr3_zizadeNotes01`, `agr3_zizadeNotes02` (Dava's first half; again in [0][3]),
///                `agr3_zizadePhoto`, `agr3_expPlant01` to `03`, `agr3_resEquip`
///   Zedu's       `agr3_zeduDiary`, `agr3_zeduGame` (Dava's losing score, the second half; again in
///                [1][1..2])
///   Dava's       `agr3_davaDodudozBody`: one entry for the two, in one bed, his hand, her foot hooked
///                over his, and she has the blanket; their tags, hers 21 and his 95 (again in [0][3]); the
///                kettle; `agr3_vines02`
///   Dodudoz's    `agr3_dodudozDatapad`
///   Rizodu's     `agr3_rizoduBody`, `agr3_rizoduPlant` (the lentil: a mop with a pod, the vine round its
///                pot, and her cup with two lines, hers moved down and down), `agr3_rizoduNotes` (numbered
///                crosses, orders without please, no potato for Zedu's birthday, "Does not like skin on
///                things"), `agr3_rizoduShelf`
///   Chosen: the package and the chart in the common area and its kitchen, so that both default doors are
///       ready on the first walk down either hall.
///   Chosen: the rubble rooms hold nothing that a door needs; they are there for Dodudoz's empty room.
///   Chosen: `agr3_expPlant04` and `agr3_drawingBlock` are listed with nothing to read, and stay unplaced.
///
/// Triggers placed: `agr3_tr6` at the arrival in Zizade's room and `agr3_tr7` at the arrival in Zedu's, a
/// page each, so that the halls' `agr3_tr8` comes, across the hall outside the room just left; whichever hall
/// hears it first, the other default door then says it is the same code.
///
/// Saves: the landing ground on arrival, and again once done (resume 138,110); either hall once both default
/// rooms have been entered, resuming in the common area at 320,184 with its reminder. Scene: her body, once
/// read, fades into two pages of Tally's and back to where we stood; the plant is read before it or after.
///
/// In order:
///  1. Landing ground, the common area: the table, and the package. Rizodu's door has her own code, which she
///     gave to the two she could not choose between. The kitchen: the chart.
///  2. Either hall: the default door is ready. Zizade's room, Zedu's room, in either order: a half of Dava's
///     code in each. Coming out of the first, the hall's trigger; once both are seen, the halls save.
///  3. The west hall again: Dava's door. Dava and Dodudoz, and their two tags.
///  4. The common area: Rizodu's door. Her body, the scene, the lentil, her notes. With the plant and the
///     scene, `agr3_trDone` in her room; the common area lets us out; the landing ground has the shuttle.
///  Nothing is one way, and no room holds the code of its own door.
///
/// Pictures, in the domes kit: wet glass, grow-lamp pink, sick green and the purple-black vine:
///   rooms    agro3start, agro3hub, agro3left, agro3right, agro301 to agro307, and cutAgro3rizoduBody:
///            close on her bed and the sill, the lentil lit, the rain on the roof glass
///   doors    the bedroom door with its keypad, locked and unlocked, shared by the four coded doors; the two
///            rubble heaps in their doorways
///   things   the laid table (the cloth's corner stirring, a few frames), the package, the chore chart, the
///            food processor, kitchen goods, the toilet, the three vines (over glass, through a wall, hanging
///            in front), the window, the cracked wall, Zizade's two notes, her photo, three test plants and
///            her equipment, Zedu's diary and game, the one bed with Dava and Dodudoz and the kettle, the
///            datapad (a blinking screen, a few frames), Rizodu, the lentil and its cup, her notes, her shelf
///   lights   the porch's red lamp; the table's pendant lamps; grow-pink in Zizade's and Rizodu's rooms; the
///            halls' lamps; the emergency lamps over the ways out of the two dark rooms
void addHabitatRooms(Content& content);

}  // namespace vq
