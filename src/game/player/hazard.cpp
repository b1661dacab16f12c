/*
 * Places a danger that is live while its switch is not done and shows its text to a player who
 * steps on it. Each step compares the switch with `live_` and calls `turn` when they disagree,
 * which changes the picture at once and the sound two ticks later.
 */
#include "game/player/hazard.h"

#include <utility>

namespace vq {
namespace {

constexpr int underfoot = 4;

class objParDanger : public Talker {
 public:
  objParDanger(Game& owner, const Hazard& settings) : Talker(owner), hazard_(settings) {
    dontSet = true;
    depth = underfoot;
  }

  void create() override { turn(!progress.done(hazard_.whichSwitch)); }

  void step() override {
    if (live_ == progress.done(hazard_.whichSwitch)) turn(!live_);
    if (!game.player || !game.player->overlaps(*this)) onMe_ = false;
  }

  void contact(rt::Instance&) override {
    // The order matters: a touch while text is on show leaves `onMe_` alone, so the warning can
    // still come afterwards, but a touch while dead sets it, so a danger that comes alive
    // underfoot waits until the player has stepped off and on again.
    if (state.textBox != TextBox::none || std::exchange(onMe_, true) || !live_) return;
    state.holds.take(Hold::text);
    after(2_ticks, [this] { diag_textbox(); });
  }

  void animationEnd() override {
    if (!live_ && hazard_.stopOff) holdLastFrame();
  }

  void roomEnd() override {
    game.mixer.stop(hazard_.soundOn);
    game.mixer.stop(hazard_.soundOff);
  }

 private:
  void compose(Talk& talk) override { hazard_.pg1.addTo(talk); }

  void turn(bool on) {
    // A danger already dead at creation arms nothing, so `soundOff` does not play on entering the
    // room.
    if (on || live_) changeSound_.arm(2_ticks);
    live_ = on;
    sprite = on ? hazard_.sprOn : hazard_.sprOff;
    frame = 0;
    frameRate = perTick(on ? hazard_.speedOn : hazard_.speedOff);
  }

  void changeSound() {
    game.mixer.stop(live_ ? hazard_.soundOff : hazard_.soundOn);
    if (!live_) return game.playEffect(hazard_.soundOff);
    if (!game.mixer.playing(hazard_.soundOn)) game.mixer.loop(hazard_.soundOn);
    game.mixer.setGain(hazard_.soundOn, game.options.SFXvol);
  }

  Hazard hazard_;
  bool live_ = false;
  bool onMe_ = false;
  Timer changeSound_{this, [this] { changeSound(); }};
};

}  // namespace

void hazard(RoomSetup& room, Where where, const Hazard& settings) {
  room.place<objParDanger>(where, settings);
}

}  // namespace vq
