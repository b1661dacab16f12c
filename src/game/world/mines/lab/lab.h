#pragma once

#include "game/core/game.h"

namespace vq {

/// The lab, on one of days 11 to 13: four coloured wings round a shaft, and the heart. Where the nine tonnes
/// went. A monorail runs round the shaft; each wing holds a terminal, and each terminal, opened, lights one
/// of the four lamps on the core that hangs in the shaft. With all four lit the bridge goes out to the core:
/// Vozi, and the crystal that he grew for us.
///
///     the ring, turning right:  entrance hall -> blue -> yellow -> green -> red -> entrance hall
///
///     blue station: the lounge -------- Themba's lab: Abra's hoard, the note, the disk
///                 \-------------------- Abra's lab: her terminal (CARROTS)
///     yellow station: the camp beds --- Beth's lab: her terminal (the disk), the birthday cards
///     green station: the canteen ------ Maurice's lab: the tables, his terminal, the data card
///     red station: the cave-in -------- Binh's lab: his terminal (her birthday)
///
///     landing ground --- entrance hall: the platform --(bridge, after the fourth lamp)--> core: the heart
///
/// Rooms, each with its landmark and its light:
///   caves3start        landing ground at the lab's portal: blast doors in the rock face, and a freight rail
///                      running in under them. Two red lamps, pulsing. Intro `cav3_tr1`; once done the
///                      closing `cav3_trOut` and the shuttle. The way in passes through the loading room.
///   caves3entrance     entrance hall on the lip of the shaft: the drop, the wind coming up it, and across
///                      the gap the core hanging in the dark with four dead lamps round it. The monorail
///                      platform on the left; the bridge's stub in the lip, drawn in. One great chime-blue
///                      lamp over the lip. `cav3_tr2`; `cav3_tr14` once the bridge is out.
///   caves3blueStn      blue station: the platform, and the wing's lounge on it, a sofa with its springs out,
///                      an arcade cabinet, a magazine rack. Blue lamps along the platform edge.
///   caves3blueLeft     Themba's lab, buried in Abra's hoard: his things boxed, sorted and labelled in her
///                      hand, floor to ceiling, and Themba at his station in the middle of it. One long blue
///                      strip lamp over the boxes. `cav3_tr4`.
///   caves3blueRight01  Abra's lab: her terminal, and her desk with one carrot standing in a jar. A soft blue
///                      wash from the terminal. `cav3_tr7` once her terminal's scene has played.
///   caves3yellowStn    yellow station: camp beds along the platform, a locker, a curtained wash stand. The
///                      yellow of the platform lamps.
///   caves3yellowRight  Beth's lab: her terminal with its empty disk slot, her desk, and the birthday cards
///                      pinned above it. Her room's hum; a yellow desk lamp. `cav3_tr9` once her scene has
///                      played.
///   caves3greenStn     green station: the canteen, a table for four, the food processor, a bin overflowing
///                      with ration wrappers. Green lamps.
///   caves3greenLeft    Maurice's lab: three projector tables in a row before a projection wall, blank until
///                      the tables are out and then turning each table's shape; his terminal. Two small
///                      green lamps, one over the door; the shapes are the light. `cav3_tr12`; the hologram
///                          hum once the tables are out; `cav3_tr8` after
///                      his scene.
///   caves3redStn       red station: the cave-in, the roof down over the common lab's door, the platform's
///                      end under rock. Red lamps, one of them swinging.
///   caves3redRight     Binh's lab: his terminal, his desk, his drive racks in front, his equipment with its
///                      empty card slot, and Binh. The red of the drive racks' lights. `cav3_tr10` once his
///                      scene has played.
///   caves3core         the core, out in the shaft: the heart in its cradle on a plinth, Vozi sitting against
///                      it with one hand on the rail, and round the wall the empty fuel crates of the nine
///                      tonnes, stencilled for Colony B's stoves. The heart's light, pulsing; once it is
///                      taken, only the shaft's blue and the bridge's lamps. `cav3_tr15`; the server hum, and
///                      the music held silent.
///
/// Exits, through the mines' door unless named:
///   landing ground -> entrance hall at 112,98, "txt_cav3_dr0"; gone once `cav3_trDone` is set
///   entrance hall -> landing ground at 192,124, "txt_cav3_dr0e", locked by `cav3_trDone`
///       ("txt_cav3_dr0e_lck1")
///   entrance hall: the monorail, question "txt_mon_q_Ex": blue labs to the blue station at 162,140, red labs
///       to the red station at 162,140; off the floor from the fourth light until done
///   entrance hall -> core at 84,136, "txt_cav3_drCore", over the bridge; off the floor until the fourth
///       light, then on the lip above 128,92, and off the floor again once done
///   each station: its monorail at 162,140, asking its own question of the ring ("txt_mon_q_B", "_Y", "_G",
///       "_R") with the two stops' names as answers; right leads on round the ring, left back. A ride to the
///       entrance hall ends at a point on its platform, never at its monorail, which is parked for a time
///   Chosen: the hall's monorail is parked, not removed, so the tools see it; nothing arrives at it.
///   blue station -> Themba's lab "txt_cav3_drThemba";  -> Abra's lab "txt_cav3_drAbra"
///   Themba's lab -> blue station, "txt_cav3_dr1";  Abra's lab -> blue station, "txt_cav3_dr1"; every lab
///       leads back to the station's door that it was entered by
///   yellow station -> Beth's lab "txt_cav3_drFreya";  Beth's lab -> yellow station,
///       "txt_cav3_dr2stn"
///   green station -> Maurice's lab "txt_cav3_drMaurice";  Maurice's lab -> green station,
///       "txt_cav3_dr3"
///   red station -> Binh's lab "txt_cav3_drBinh";  Binh's lab -> red station, "txt_cav3_dr4"
///   Abra's terminal "txt_cav3_drAbraTerm", code `cav3pass01`, ready from the start with the usual prompt;
///       into its scene through the terminal passage; gone once `cav3_abraTerm` is set
///   Beth's terminal "txt_cav3_drFreyaTerm", locked or unlocked, until `cav3_bootDisk` is set, then
///       "txt_cav3_drFreyaTerm2"; it refuses with "txt_cav3_drFreyaTerm_lck1"; into its scene through the
///       disk passage; gone once its scene has played
///   Maurice's terminal "txt_cav3_drMauriceTerm": first, open, into the scene that brings out the tables,
///       until the hologram scene; from then on the same label, locked by `cav3_holoDone`
///       ("txt_cav3_drMauriceTerm_lck1"), so open, into his scene; gone once it has played
///   Binh's terminal "txt_cav3_drBinhTerm", code `cav3pass02a`, ready once `cav3_birthdayCards` is read
///       ("txt_cav3_drBinhTerm_lck0", then "_lck1"); gone once `cav3_binhTerm` is set
///   core: "txt_cav3_energySource", locked until `cav3_cutVoziBody` ("_lck1"), into the taking; gone once
///       taken.  core -> entrance hall at 128,98, "txt_cav3_drEnt", over the bridge, locked until
///       `cav3_energySource` ("txt_cav3_drEnt_lck1")
///   Chosen: a station is its wing's platform and corridor in one room; the labels for the platforms, the
///       yellow corridor, the break room, the sleeping quarters and the common lab stay unused.
///   Chosen: the monorail stands at 162,140 in every station, so the ride ends where it does at the first.
///
/// Things, by room:
///   blue station    `cav3_lounge`, `cav3_arcade`, `cav3_magRack` (asked)
///   Themba's lab    `cav3_thembaBody`, `cav3_thembaDatapad`, `cav3_thembaShelf`, `cav3_thembaStation`,
///                   `cav3_abraJunk01` (asked), `cav3_abraJunk02`, `cav3_bootDisk` (taken, from a tray of the
///                   hoard), `cav3_abraNote` (the code spelled out, the only thing she ever grew, and that it
///                   opens her own terminal; again whenever asked)
///   Abra's lab      `cav3_abraBody`, `cav3_abraDesk`, `cav3_abraCarrot` on it, `cav3_abraBook`
///   yellow station  `cav3_bed01`, `cav3_locker`, `cav3_bathroom01`
///   Beth's lab      `cav3_birthdayCards` (22 September 2041, and on one card the date in digits, 09, 22,
///                   41; again whenever asked), `cav3_freyaDesk01` (Binh's handover notes, "Pump sticks",
///                   tied in a ribbon), `cav3_freyaDesk02`, `cav3_freyaNotes01`
///   green station   `cav3_foodProc`, `cav3_garbageCan`
///   Maurice's lab   `cav3_mauriceDatapad` (ring, cube and spiral, for tables A, B and C by their labels;
///                   again whenever asked), `cav3_dataCard01` (taken), tables A, B and C once the first scene
///                   has played, until the hologram scene; the three projectors on the wall
///   red station     `cav3_caveIn01`, `caveIn01`; `cav3_tr5` before the cave-in, asking whether to dig
///   Binh's lab      `cav3_binhBody`, `cav3_binhDesk`, `cav3_binhDrives`, `cav3_binhEquip` (wants the card),
///                   `cav3_binhNotes01`, `cav3_binhNotes02`
///   core            `cav3_voziBody`; the heart itself is the energy source's way, into its taking
///   Chosen: Abra's note among her hoard and not at her terminal, so that it says whose terminal it opens.
///   Chosen: going right round the ring, each wing has what the next wants: the disk, the cards, the card.
///   Chosen: tables D and E are not placed; each table's page names its shape, and the wall shows it too.
///   Chosen: no word of Vozi's lies in the core, nor in its pages: he left none beside the heart.
///
/// The tables: A starts as a cube, B as a lattice, C as a ring; each yes turns a table on to the next shape
/// (cube, needle, ring, lattice, spiral, and round again). Two turns each make ring, cube and spiral.
///
/// Saves: the landing ground on arrival, and again once done (resume 192,124); each wing room with a
/// terminal, while two lamps burn, resuming in the entrance hall at 112,98 with its reminder. Scenes: each
/// terminal's pages, then the
/// shaft and the core with its lamps lit, and back where we stood; after the fourth, the bridge going out, in
/// the entrance hall's picture, and back; the tables solved, the hologram scene; in the core, Vozi's scene
/// and the taking of the heart, each back where we stood.
///
/// In order:
///  1. Landing ground, the entrance hall: the core out of reach, four dead lamps. The monorail: blue or red.
///  2. Blue: Themba's lab, Abra's note and the disk in her hoard; Abra's terminal. A lamp lights.
///  3. Yellow: Beth's terminal takes the disk. The cards. Another lamp.
///  4. Green: the datapad; the terminal's first scene brings out the tables; ring, cube, spiral. The shutdown
///     sound, the hologram scene (`cav3_tr13` after it), and his terminal opens. The data card lies here,
///     for Binh's equipment.
///  5. Red: Binh's terminal, now ready, takes her birthday. With the fourth lamp the bridge goes out; the
///     wing's trigger says that all four burn, and every way back leads to the entrance hall.
///  6. Over the bridge: Vozi, his scene; then the heart. `cav3_trDone` in the core; the bridge back; the
///     entrance hall lets us out; the landing ground has the shuttle.
///  Any order of wings works but that the disk comes before Beth's terminal and the cards before Binh's.
///
/// Pictures, in the mines kit: black rock, chime blue, and each wing's own colour:
///   rooms    caves3start, caves3entrance, the four stations, the five labs, caves3core; the terminal screens
///            of cutCav3AbraTerm, cutCav3FreyaTerm, cutCav3BinhTerm, cutCav3MauriceTerm and
///            cutCav3MauriceTermInit, each in its owner's hand; cutCav3ent (the shaft from the ring, the core
///            dark in the middle); cutCav3lights (the core close, its four lamps); cutCav3holo (the three
///            shapes turning together into one, the simulation complete); cutCav3voziBody (close on
///            him at the plinth); cutCav3energySource (the heart lifted in its bucket of water). cutCav3end2
///            is drawn by the entrance hall's picture.
///   the bridge  `sprCav3entBridgeAnim`, 16 frames from drawn in to out, holding the last; and the bridge
///            as it lies once out
///   the shapes  `sprCav3Holo01` to `sprCav3Holo05`: cube, needle, ring, lattice, spiral, each turning, for
///            the tables and for the projectors on the wall
///   the lamps   `sprCutCav3lights_blue`, `_red`, `_yellow` and `_green`, one dark lamp for all four unlit,
///            and the light-up, which flares and holds on its ninth frame
///   things   the monorail car, the four terminals with their doors, the boot disk and the data card (each
///            with its glint), the hoard's boxes, Themba, Abra, Binh, Vozi, the heart, desks, notes, the
///            cards, the datapads, the drive racks, the equipment, the lounge, the camp beds, the canteen,
///            the cave-in, the core's empty fuel crates
///   lights   chime blue at the lip and in the core; the wings' blue, yellow, green and red
void addLabRooms(Content& content);

}  // namespace vq
