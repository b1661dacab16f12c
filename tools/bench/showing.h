#pragma once

#include <map>
#include <vector>

#include "bench/process.h"
#include "bench/screen.h"
#include "platform/speakers.h"
#include "playthrough/run.h"

namespace bench {

/// A frame that was run, heard and drawn.
struct TimedFrame {
  /// `firstSight` is one of the first frames of a room that a game of its own starts in, with nothing
  /// shown before it.
  enum class Kind { boot, roomChange, save, firstSight, other };

  Kind kind;
  vq::Room room;
  Milliseconds time;
  Milliseconds gameTime;  ///< Of `time`, what the game itself took.
};

/// A frame with the dialogue box open, kept to be drawn again.
struct Dialogue {
  rt::Picture picture;
  Milliseconds gameTime;
};

/// The whole game as the playthrough plays it, with picture, sound and save files. Only the frames at the
/// boot, a room change or a save, and one in each second besides, are shown: every showing shows the same
/// ones.
class Showing {
 public:
  Showing(const rt::Catalog& catalog, const vq::Content& content);

  void play();
  /// Puts the player in each room that was walked in, one after another.
  void revisitRooms();
  /// Shows the first frames of every room that the game has, each in a game of its own, so that what the
  /// playthrough does not reach is drawn too. They are timed without their sound.
  void visitEveryRoom();

  const std::vector<TimedFrame>& frames() const { return frames_; }
  std::size_t roomsPlayed() const { return run_.roomsSeen(); }
  /// For each room, the one with the most to draw.
  const std::map<vq::Room, Dialogue>& dialogues() const { return dialogues_; }

 private:
  void follow(Milliseconds gameTime);
  void keepDialogue(Milliseconds gameTime);
  /// Returns the time that the game's own thread spends on it.
  Milliseconds show();
  void skip();

  const rt::Catalog& catalog_;
  const vq::Content& content_;
  ScratchFolder saves_;
  Screen screen_;
  platform::Speakers speakers_;
  playthrough::Run run_;

  vq::Room room_{};
  int framesInRoom_ = 0;
  bool wasSaving_ = false;
  std::vector<TimedFrame> frames_;
  std::map<vq::Room, Dialogue> dialogues_;
  std::map<vq::Room, rt::Vec> footholds_;
};

}  // namespace bench
