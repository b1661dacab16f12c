#pragma once

#include <map>
#include <set>
#include <string>

#include "game/dialogue/talker.h"
#include "rehearsal/visit.h"

namespace vq::test {

/// One state of the story in which a room is tried.
struct Trial {
  Room room;
  rehearsal::Moment moment;
  int pattern = 0;  ///< Which progress keys are set: see `patternCount`.
  rt::Vec at;

  std::string name() const;
};

/// The band at the top of the view in which the text panel and the AI's face are drawn, in the view's
/// pixels.
rt::Rect panelArea(const Game& game);

/// Pattern 0 sets no key and 1 all. Among them all, any two keys occur in all four combinations.
int patternCount();

/// What is wrong, each with the trial that first showed it.
using Faults = std::map<std::string, std::string>;

/// A visit in which every frame is watched for a text that is missing or has no room, and for a sound
/// whose group is not loaded. A missing picture, spot or room throws FatalError, as it does in play.
class Inspection {
 public:
  /// The room is entered with the sound groups and the loops that the way there leaves behind.
  Inspection(const Trial& trial, Faults& faults);

  Game& game() { return visit_.game(); }
  void run(Frames frames = 1_frames);
  void fault(const std::string& what);

  /// Checks a talk, and returns all its words.
  std::string proofread(const Talk& talk);
  void checkLabel(const std::string& label);
  /// A point of a room in which the player is put down.
  void checkArrival(Destination arrival);
  /// Something must be heard in the room that the player is in.
  void checkSound();
  /// The player has just come from that room: they stand in no way out, the camera shows them whole,
  /// and nothing that they can use, nor a sign, lies under the text panel. The way back may. Every other
  /// way out is in view, or something in view leads to it. Where the landing's talk takes the view to
  /// what it speaks of, that is checked while it is open, and the rest once the view is back.
  void checkLanding(Room from);

  /// Presses confirm and holds the scanner, as on a thing in reach.
  void use();
  /// Gives each question that answer, or the first on offer, and sits through what follows until the
  /// player is free again. With `oneRoom` it stops in the next room, whatever that is.
  void follow(Choice answer, bool oneRoom = false);
  bool wasAsked() const { return asked_; }
  bool leftRoom() const { return left_; }

 private:
  void listen();
  /// Follows a view taken by the landing's talk there and back, and checks what it shows.
  void followView();
  void reply(Choice wanted);
  bool atRest();

  Trial trial_;
  Faults& faults_;
  rehearsal::Visit visit_;
  rt::Vec firstReturnPoint_ = game().state.returnPoint.point;
  std::set<Sound> loops_;
  bool asked_ = false;
  bool left_ = false;
};

}  // namespace vq::test
