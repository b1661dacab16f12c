#pragma once

#include "game/core/game.h"

namespace vq {

/// The rift, on the last day: where the shuttle lands before either ending, and the scenes that follow it to
/// the goodbye card. Tally has sent us here alone, on a survey that there is no need for. At the lookout it
/// calls; on the way back Colony A's reactor hall, far off, goes up; at the broken core it tells the truth,
/// and asks which way home.
///
///     riftMain:  the landed shuttle ---- the path along the lip, cups all the way ---- the lookout
///                (home, once called)          [the rift trigger, across the path]        (take a look)
///     the lookout:  the view (3 s)  ->  at the rail: the call, answered  ->  the view again: leave
///     home, at the broken core:  end00 -> end01 -> end01a -> end01b -> end02, the choice:
///         alone     -> end03a -> the core's room -> the hangar's ship -> Vornal 01 ... 10, the logo
///         together  -> end03b -> the AI room -> the chamber's chair -> the loading room -> Quibri 01 ... 04,
///                      the logo
///     then, either way:  the cards -> goodbye -> a fresh save -> the title
///
/// Rooms, each with its landmark and its light:
///   riftMain          the near lip of the rift, a long shelf of wet ground: the shuttle landed at the left
///                     end, and from it a path running right along the edge, lined with cups, hundreds, set
///                     down in a row on the day of the First Rain, most of them carefully. At the right end a
///                     railed lookout and a survey tripod that nobody will use. Below the lip, blue light;
///                     far off over the plain, Colony A on its bluff, small against the storm, its glow lit,
///                     and after the blast broken and smoking. Rocks rise out of the rift once it has gone
///                     up. The light is the rift's blue from below, and the shuttle's two pulsing lamps.
///   cutRiftLookout01  the view over the rift from the rail: the hills far off, the blue depth, the first
///                     rocks lifting at its edge. Nobody in the shot.
///   cutRiftLookout02  close on us at the rail, from the side, in the red scarf: still, then turning to the
///                     earpiece, then held. The rift's blue on the face; rain.
///   cutRiftLookout03  the view again, drawn by the first one's picture; the prompt to leave.
///   cut_day16_end00 to cut_day16_end03b  the broken core close up: the window smashed, the great ringed eye
///                     behind it turning slowly, the roll board with its one lamp, and a fallen beam that has
///                     stopped sparking. Red emergency light and the eye's teal. One picture for all seven.
///   cutEndVornal01    the hangar lift's door, sliding shut on the gantry (14 frames, held on the last).
///   cutEndVornal02    the Wren's hatch swinging shut (14 frames, held on the last, with the hatch's sound).
///   cutEndVornal03    strapping in: hands at the buckles, the scarf tucked (20 frames, then a loop).
///   cutEndVornal04    the seat from inside: the roll under it, the cup of wool, the lentil behind the head,
///                     the instruments' glow. The last talk.
///   cutEndVornal05    the launch cradle's gear turning as the clamps let go (11 frames, then a loop).
///   cutEndVornal06    the storm over the broken colony: lightning, the hills, rocks rising behind them.
///   cutEndVornal07    the Wren on her pad under the opened roof, rain in the floodlights: a still.
///   cutEndVornal08    the launch: ignition and lift-off under the shake (9 frames, held on the last).
///   cutEndVornal09    the climb: a still, white from the flash, the Wren small against the cloud.
///   cutEndVornal10    the Wren in flight over the rising rocks: she bobs, the clouds stream down past her,
///                     and the view rises from the foot of the room to the top; then the logo.
///   cutEndQuibri01 to 03  a bright morning over a mustard field, a stone wall with a clay jug on it, big
///                     white clouds and birds: the one place that Tally had room for, emptied of its owner.
///                     In 03 we sit in the chair at the foot of the picture, seen from behind.
///   cutEndQuibri04    the same sky, nobody in it; then the logo.
///   titleEndCredits, titleTheEnd  no picture: the cards draw themselves, white on black alone, black on
///                     white together.
///   Chosen: the seventh shot is the pad, a still, since its scene runs no frames; the climb is the ninth.
///   Chosen: cutEndVornal10 is 400 high; the view starts at its foot and rises a pixel a tick, so it stands
///       at y 100 after four seconds.
///
/// Ways, in the rift (no door; two hotspots):
///   the lookout, "txt_rft_lookout", wide: into the view with the return point kept; there until the call
///       has been heard
///   the shuttle, "txt_int_shut", wide, at its door: home, through the flight; there once the call has been
///       heard, whether or not the blast has come
///   `objTrigRift` across the whole path between them, nearer the lookout, so that every way back to the
///   shuttle crosses it; there once the call has been heard, until the blast. 670,415, where the blast puts
///   us, and the lookout's return point are free floor on the lookout's side of it.
///   Chosen: the path runs left to right, and the lookout is the brightest point at its end.
///
/// Saves: the rift on arrival (resume at the landing). Home saves as it does; after the choice the AI room
/// saves the ending and its theme, so that a resume keeps both. Nothing saves from the ship or the chair on.
///
/// In order:
///  1. The flight lands us at 76,378; the rift's theme and the rain. The path leads right along the cups.
///  2. Take a look: three seconds of the view. At the rail, three seconds' quiet, then the earpiece rings
///     every two; answered, the figure turns and Tally's panel shows (the talk is made after the figure).
///     Two blocks, each asked; then the view, and Leave takes us back to the lookout.
///  3. Walking back, the trigger: the colony flashes white, the ground shakes, it burns over three
///     seconds, the theme gives way to its drums, smoke rises; the view comes back to us at 670,415, and
///     the controls come back, even with no colony to look at. The shuttle takes us home.
///  4. Home, at the broken core: seven rooms of talk; the choice's first answer is alone, its second
///     together. Alone, back to the core's room, and the hangar; together, the AI room, and the chamber.
///  5. Alone: ten shots to the logo. Together: the loading room, three talks, the launch in white, the logo.
///  6. The logo's other word fades, then its own; ten cards; the goodbye card greets us by name, and Start
///     over makes a fresh save with no checkpoint and goes back to the title. The theme that began in the AI
///     room runs to the logo; the cards' music takes over and plays on under the goodbye card.
///  Nothing leads to the shorter road to the choice (`cut_day16_end04`, `05`) or to the last evening's
///  after-date room (`cut_day16_final01`): they stay unlinked, and on the list of rooms to come. `dateEnd1`
///  to `dateEnd3` name texts of the demonstration's card, not rooms, and come off that list.
///
/// Pictures, in the outside kit: violet dusk, acid rain, the rift's blue from below:
///   rooms    riftMain (the lip and its floor; the blue glow below it; three far layers that drift; the
///            plain beyond, where the colony stands), the view over the rift, the close shot at the rail, the
///            broken core close up, the ten Vornal shots, the Quibri field and sky
///   the call the figure `sprCutRiftLookout02` (idle, breathing, a few frames), `_look` (turning, six
///            frames), `_stop` (held, six frames, showing its sixth), and two sets of eyes,
///            `sprCutRiftLookout02_eyes` (blinking, for the idle figure) and `_eyes02` (for the held one)
///   props    the cups along the lip, in a few shapes, some tipped over; the lookout's rail and tripod; the
///            colony and its broken picture, and the explosions, already drawn
///   Vornal   `sprCutEndVornal01` and `02` (14 frames or more), `sprCutEndVornal03` (20) and `_loop`,
///            `sprCutEndVornal05` (11) and `_loop`, `sprCutEndVornal06`, `07` and `09` (stills or
///            slow), `08` (9 frames), the Wren in flight, and the rocks `sprEndVornal_rocks01` to `03`
///   Quibri   `bgEndQuibri_sky`, `bgEndQuibriClouds` and `bgEndQuibriClouds2`; the birds and our figure from
///            behind are drawn already
///   the logo `sprMainTitleLogo_vornal` and `sprMainTitleLogo_quibri`, the two words of the title logo as
///            they stand there, and `_K`, their dark forms for the white field
///   card 7   the emblem of the title, light for the black field and dark for the white
void addRiftRooms(Content& content);

/// The ending by ship, from the hangar's lift to the logo.
void addVornalEnding(Rooms& rooms);

}  // namespace vq
