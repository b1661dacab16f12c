#pragma once

#include "game/core/game.h"

namespace vq {

/// The signal tower, on one of days 6 to 9. It falls when it is powered, and the way back in falls with it.
/// Radove took its safeties out for our parts; the warning sign by its door has washed blank.
///
///     6  relay room        panels 1 2 3, terminal, indicator      [ladder down: the three panels read]
///     5  safety room       the cabinet with its lid off
///     4  entry floor  --- landing ground                          [ladder down: the three panels read]
///     3  transformer       control 1, its indicator
///     2  switchgear        control 2
///     1  sump              control 3
///                               terminal on: the tower falls  ==>  debris field
///     debris field --- stump --- ridge path -(the four parts)- landing ground
///
/// Rooms, each with its landmark and its light:
///   comms2start     landing ground at the tower's foot. The door, and the blank sign beside it. Two red
///                   beacons, one failing. Intro `com2_tr1`; after the mission the closing `com2_tr11` and
///                   the shuttle. The way in is gone once `com2_trDone` is set.
///   commsB4F        entry floor, the hall where the feeder trunk goes up through the ceiling. Two green
///                   work lamps, and a white one over the door. `com2_tr2` on entering; `com2_tr5` once the
///                   controls are on, which shakes the floor and drops rubble.
///   commsB5F        safety room: the interlock cabinet stands open, its lid on the floor with the screws
///                   taped inside it. Magenta sky through the slit windows, nothing else.
///   commsB6F        relay room, under the mast: three relay panels in a row and the terminal. Rain on the
///                   roof; one green lamp, and the indicator, red and pulsing until the controls are on,
///                   then steady green. `com2_tr14` on entering; `com2_tr6` once the controls are on.
///   commsB3F        transformer floor: the big transformer, its fins dripping. Two green lamps, and the
///                   indicator of control 1.
///   commsB2F        switchgear room: a wall of breakers and amber dials, all at zero. The dials' amber.
///   commsB1F        sump, the bottom: standing rainwater round the mast's footing. One red hazard lamp.
///   comms2OutC3     debris field, where the top came down: the mast's head across the ground, smoking, its
///                   beacon still blinking red. `objTrigCom2tr7` covers the arrival and the resume point.
///   comms2OutStart  the stump: the tower torn off at the fourth floor, the feeder sparking blue-white.
///                   `objTrigComms2tr8` just inside the way from the debris field.
///   comms2OutA1     ridge path: a length of mast lying across it like a bridge; the shuttle's amber landing
///                   lights below. `com2_tr9` until the mission is done; then the two `com2_tr10` across the
///                   shuttle path, and the music held silent.
///
/// Exits (ladders up go `Way::back`, down `Way::front`):
///   landing ground -> entry floor at 148,165, "txt_com2_dr0", through the comms door; gone when done
///   entry floor -> landing ground, before its door, "txt_com2_dr0e", locked by `com2_trDone`
///     ("txt_com2_dr0e_lck")
///   Chosen: the door stands right of the shuttle and low on the ground, where the camera that follows the
///   player from the shuttle's ramp still shows it below the text panel.
///   entry floor -> 5 at 224,104 "obj_com2_dr5Fu";  -> 3 at 119,115 "obj_com2_dr3Fd", locked by `com2_tr3`
///   5 -> 6 "obj_com2_dr6Fu";  5 -> entry floor "obj_com2_dr4Fd"
///   6 -> 5 at 104,104 "obj_com2_dr5Fd", locked by `com2_tr3`; the room's only exit
///   3 -> entry floor at 128,132 "obj_com2_dr4Fu";  3 -> 2 at 196,115 "obj_com2_dr2Fd"
///   2 -> 3 "obj_com2_dr3Fu";  2 -> 1 "obj_com2_dr1Fd";  1 -> 2 "obj_com2_dr2Fu"
///   Chosen: where no point is given, a climb ends beside the far room's own ladder or hatch.
///   debris field <-> stump: "obj_com2_drE" (`Way::right`) and back "obj_com2_drW" (`Way::left`)
///   stump -> ridge path "obj_com2_drN" (`Way::back`); ridge path -> stump at 282,112 "obj_com2_drS"
///   ridge path -> landing ground at 96,236, "txt_com2_dr8", sliding door, locked by `com2_trDone`
///   Chosen: the three outside rooms in a line; the compass words say which way each one lies.
///
/// Things, by room (all others hold none):
///   6   `com2_comPanel1` to `com2_comPanel3`, `com2_comTerm1`
///   5   `com2_cables01`: the cut interlock, and the taped screws
///   3   `com2_comControl1`
///   2   `com2_comControl2`, `com2_bustedPart01`
///   1   `com2_comControl3`, `com2_bustedPart02`
///   debris field   `com2_comPart01` (the one that asks), `com2_comPart02`, `com2_damagedBoard`
///   stump          `com2_comPart03`, `com2_looseController`, `com2_pages4`, `com2_signalNotes`
///   ridge path     `com2_comPart04`, `com2_faultySwitch`, `com2_book1`
///   Chosen: her notebook and her signal notes both outside, apart, so each can be read before the other.
///   Chosen: the broken spares and the cut interlock stay in the tower; they count for nothing.
///
/// Saves: the landing ground on arrival, and again once done (resume 122,226); the debris field on every
/// entry (resume 350,120). Scene: in the relay room, the terminal switched on starts the fall at 152,152;
/// four scenes, and the player stands in the debris field at 352,116.
///
/// In order:
///  1. Landing ground, then the entry floor. Its door out waits for the parts, and can never open while
///     the tower stands: the fall is the only way out. Its ladder down waits for the panels, so: up.
///  2. Relay room: the ladder down is shut, and all three panels are here. Read them; `com2_tr3` opens both
///     ladders at once. The terminal says only that it has no power.
///  3. Down past the entry floor to 3, 2 and 1: a control on each. The last one switched on gives `com2_tr4`
///     where it stands. Each panel, read again, tells whether its control is on.
///  4. Back up: the entry floor shakes (`com2_tr5`); the relay room has power. Switch on the terminal.
///  5. The tower falls. Nothing that the mission needs is inside; nothing outside leads back in, and the
///     landing ground's way in is gone by the time the ridge path lets us through.
///  6. Outside, the three rooms open onto each other: four parts, three bits, the pages. The last part gives
///     `com2_trDone`, wherever it is found; the third bit gives `com2_tr12`, before or after that.
///  7. The ridge path's way down opens; the landing ground has the shuttle.
void addTowerRooms(Content& content);

}  // namespace vq
