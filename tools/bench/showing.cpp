/*
 * Plays the whole game through and times a chosen part of its frames. The run calls follow() after
 * each frame, which either shows the frame, so that its sound and picture are timed together, or
 * skips it and passes on only the lasting sound commands. On the way it notes where the player
 * could walk and which dialogue picture was the heaviest in each room. revisitRooms() goes by
 * those noted places, so it does nothing before play(), while visitEveryRoom() needs none of them.
 */
#include "bench/showing.h"

#include <utility>

#include "game/dialogue/text_box.h"
#include "playthrough/survey.h"
#include "rehearsal/visit.h"

namespace bench {
namespace {

using namespace vq;

/// A new room has loaded its pictures and opened its sounds by then.
constexpr int framesOfRoomChange = 4;

// A text counts once as a command and once more for each byte, so a ten-letter line weighs 11.
std::size_t workIn(const rt::Picture& picture) {
  std::size_t work = picture.world.size() + picture.overlay.size();
  for (const rt::DrawCommand& command : picture.overlay)
    if (const auto* text = std::get_if<rt::TextCommand>(&command)) work += text->text.size();
  return work;
}

}  // namespace

Showing::Showing(const rt::Catalog& catalog, const Content& content)
    : catalog_(catalog),
      content_(content),
      screen_(catalog),
      speakers_(catalog.folder(), platform::Speakers::Output::loopback),
      run_({.untilDay = lastDay + 1, .saves = saves_.path()}, catalog, content) {
  // The callback holds `this`, so the object has to stay where it was built.
  run_.afterFrame = [this](Milliseconds gameTime) { follow(gameTime); };
}

void Showing::play() { run_.play(); }

void Showing::revisitRooms() {
  for (const auto& [room, point] : footholds_) {
    run_.game().goTo({room, point});
    // With four frames to a room change, three are skipped and the fourth is shown.
    for (int frame = 1; frame < framesOfRoomChange; ++frame) {
      run_.game().world.runFrame();
      skip();
    }
    run_.game().world.runFrame();
    show();
  }
}

void Showing::visitEveryRoom() {
  for (const auto& [room, definition] : content_.rooms.all()) {
    rehearsal::Visit visit(catalog_, content_, room);
    for (int frame = 0; frame < framesOfRoomChange; ++frame) {
      const Milliseconds gameTime = timeOf([&] { visit.run(); });
      const Milliseconds time = gameTime + timeOf([&] { screen_.show(visit.picture()); });
      frames_.push_back({TimedFrame::Kind::firstSight, room, time, gameTime});
    }
  }
}

void Showing::follow(Milliseconds gameTime) {
  using enum TimedFrame::Kind;
  Game& game = run_.game();
  // The exchange stores the new room while comparing the old one, so the count is back at 0 on the
  // first frame of a room.
  framesInRoom_ = std::exchange(room_, game.room()) == game.room() ? framesInRoom_ + 1 : 0;
  const bool saving = game.state.nowSaving != Saving::idle;
  // The exchange stands first so that wasSaving_ is updated even while saving. The frame just
  // after a save counts as well.
  const bool atSave = std::exchange(wasSaving_, saving) || saving;
  // The very first frame is the launch's.
  const bool atRoomChange = framesInRoom_ < framesOfRoomChange;
  const bool atBoot = std::ssize(frames_) < framesOfRoomChange && run_.frames() <= framesOfRoomChange;
  // Boot comes before room change and that before save, because the opening frames also count as a
  // room change.
  const auto kind = atBoot ? boot : atRoomChange ? roomChange : atSave ? save : other;

  if (kind != other || frames_.empty() || game.host.picture.flushTextures ||
      run_.frames() % rt::framesPerSecond == 0)
    frames_.push_back({kind, room_, gameTime + show(), gameTime});
  else
    skip();
  keepDialogue(gameTime);
  if (playthrough::freeToWalk(game)) footholds_.try_emplace(room_, game.here().point);
}

void Showing::keepDialogue(Milliseconds gameTime) {
  const auto* box = run_.game().world.find<objTextBox>();
  if (!box || !box->pageComplete()) return;
  const rt::Picture& picture = run_.game().host.picture;
  // A room without an entry gets an empty picture here, which weighs 0 and gives way to the first
  // one with anything to draw. Equal weights keep the earlier picture.
  Dialogue& kept = dialogues_[room_];
  if (workIn(picture) > workIn(kept.picture)) kept = {picture, gameTime};
}

Milliseconds Showing::show() {
  const rt::Host& host = run_.game().host;
  const Milliseconds time = timeOf([&] {
    speakers_.play(host.mixer.commands());
    screen_.show(host.picture);
    speakers_.keepUp();
  });
  // Listening is left out of the measured time. It takes one frame's share of the loopback sound.
  speakers_.listen(platform::Speakers::loopbackRate / rt::framesPerSecond);
  return time;
}

void Showing::skip() {
  // No time passes at the speakers, so sounds that end by themselves would pile up.
  std::vector<rt::MixerCommand> lasting;
  for (const rt::MixerCommand& command : run_.game().host.mixer.commands())
    if (command.kind != rt::MixerCommand::Kind::start || command.loop) lasting.push_back(command);
  speakers_.play(lasting);
  speakers_.keepUp();
}

}  // namespace bench
