#pragma once

#include "game/core/game.h"

namespace vq {

/// The terraforming engine, on day 10: two switches, and the corridor that checks them. Stopping it is
/// what keeps six days from being three. White enamel and brass, and a beat that can be seen: every lamp
/// in the place swells and dims with it until it stops.
///
///     guidance room: switch 1          surface control: switch 2, the birthday table, two bodies
///                  \                  /
///                   main corridor: both switches off, and it lets us out
///                         | (locked until then)
///                   entrance tube --- landing ground
///
/// Rooms, each with its landmark and its light:
///   terraStart   landing ground before the engine house: brass doors under the stack, the clouds above
///                lit from below in time with the beat. Two red lamps, pulsing. Intro `ter_tr0`; the shuttle
///                once the mission is done. There is no closing talk.
///   terraTube    entrance tube: a long glazed gallery over the plain, the rain running down it, and the
///                tube's shine on the glass. The sky behind it sits lower once the engine has stopped.
///   terraHall01  main corridor: white tiles, brass rails, and a window onto the engine's heart, a brass
///                governor that throbs. The beat is its light; with both switches off, it flickers.
///   terraRoom01  guidance room: the guidance console, its two tuning arms swinging; switch 1 below them.
///                The console's blue-white; it flickers once the switch is off, and the arms stop.
///   terraRoom02  surface control: two racks of lamps either side of the desk, the server screen, switch
///                2; by the window, the table with the cake, and Brannoc Ossek and Ilse Tarvel. The racks'
///                amber; it flickers once the switch is off, and the racks go dark.
///
/// Exits, through the engine's own door:
///   landing ground -> entrance tube at 142,162, "txt_ter_dr0" (`Way::back`); gone once `ter_trDone` is set
///   entrance tube -> landing ground "txt_ter_dr0e" (`Way::front`), arriving before the brass doors
///   entrance tube -> main corridor "txt_ter_dr1" (`Way::back`)
///   main corridor -> entrance tube "txt_ter_dr1e" (`Way::front`), locked by `ter_trDone`
///       ("txt_ter_dr1e_lck1")
///   main corridor -> guidance room "txt_ter_dr3" (`Way::left`); -> surface control "txt_ter_dr4"
///       (`Way::right`)
///   guidance room, surface control -> main corridor "txt_ter_drH", each its only way out
///   Chosen: the tube's way out stays open; nothing is inside it, and the corridor is what holds us.
///
/// Things, by room:
///   guidance room    `ter_switch01`, moved with two fingers; the console's arms, which stop with it
///   surface control  `ter_switch02`, moved with two fingers; the two racks and the server screen, which go
///                    dark with it; `ter_table` (the cake is carrot, and Tally's four percent is on the run
///                    sheet under it), `ter_ossekBody`, `ter_tarvelBody`
///   entrance tube    the shine on the glass
///   Chosen: the four percent on the table's run sheet, as the table is read by everyone who finds the room.
///
/// Saves: the landing ground on arrival, and again once done (resume 124,124). There is no save in the
/// middle: the fields are short, and a restart begins at the landing ground.
///
/// In order:
///  1. Landing ground, tube, main corridor. The corridor will not let us back out; the two rooms are open.
///  2. Guidance room: switch 1. Surface control: switch 2, in either order. Each room flickers from then on.
///  3. The table and both bodies, in any order, give `ter_tr4` in surface control; before the switches or
///     after them, and never needed.
///  4. Into the main corridor with both switches off: `ter_trDone`. From either room the corridor is the
///     only way on, so it always sees the second switch. Its door opens; the tube leads out.
///  5. Landing ground: the way in is gone, and the shuttle takes us home to the evening. Nothing that the
///     mission needs is left inside; the birthday room can still be visited from the corridor until we go.
void addEngineRooms(Content& content);

}  // namespace vq
