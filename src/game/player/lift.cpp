/*
 * Turns a Lift into an exit that asks before it leaves. A press in offer() either speaks the
 * refusal or, two ticks later, the question, both worded by compose(). answered() stores the way
 * and the facing on arrival in the state and arms ride_, and depart() fills the door slot and
 * enters the ride room, which reads the lift's type from the state.
 */
#include "game/player/lift.h"

namespace vq {
namespace {

struct LiftWords {
  TextName label;
  TextName workingAgain;
  TextName eitherWay;
  TextName upOnly;
  TextName downOnly;
  TextName up = "txt_elv_ans1"_txt;
  TextName down = "txt_elv_ans2"_txt;
};

/// By type.
constexpr LiftWords liftWords[] = {
    {"txt_elv_01"_txt, "txt_elv_q_00"_txt, "txt_elv_q_01"_txt, "txt_elv_q_02"_txt, "txt_elv_q_03"_txt},
    {"txt_cag_01"_txt, "txt_cag_q_00"_txt, "txt_cag_q_01"_txt, "txt_cag_q_02"_txt, "txt_cag_q_03"_txt},
    {"txt_lad_01"_txt, "txt_lad_q_00"_txt, "txt_lad_q_01"_txt, "txt_lad_q_02"_txt, "txt_lad_q_03"_txt},
    {"txt_tub_01"_txt, "txt_tub_q_00"_txt, "txt_tub_q_01"_txt, "txt_tub_q_02"_txt, "txt_tub_q_03"_txt},
    {"txt_mon_01"_txt, "txt_mon_q_00"_txt, "txt_mon_q_01"_txt, "txt_mon_q_02"_txt, "txt_mon_q_03"_txt,
     "txt_mon_ans1"_txt, "txt_mon_ans2"_txt},
};

class objExitElev : public Exit {
 public:
  objExitElev(Game& owner, const Lift& settings) : Exit(owner), lift_(settings) {
    myLabel = lift_.elevType == LiftType::elevator ? lift_.myLabel : words().label;
  }

  bool locked() const override {
    // Without a key it is never locked. A value of 2 locks it with or without revLock, as it is
    // neither 1 nor 0.
    return lift_.toUnlockMe && progress[lift_.toUnlockMe] != (lift_.revLock ? 0 : 1);
  }

  std::vector<Arrival> destinations() const override {
    std::vector<Arrival> stops;
    for (const std::optional<Arrival>& stop : {lift_.up, lift_.down})
      if (stop) stops.push_back(*stop);
    return stops;
  }

 private:
  // The rows follow the order of LiftType, so a new type needs its row at the same index.
  const LiftWords& words() const { return liftWords[indexOf(lift_.elevType)]; }
  bool twoWay() const { return lift_.up && lift_.down; }

  void offer() override {
    // Past 1 the name still shows, but no press is taken, so the refusal is not spoken either.
    if (progress[lift_.toUnlockMe] > 1) return claim(name(), Action::none);
    // A second press in the two ticks before the question is ignored.
    if (!pressed(styledName(lift_.toUnlockMe ? lift_.lockLabel : LockLabel::plain)) || ask_.running()) return;
    if (locked()) {
      game.playEffect("sndTermNo"_snd);
      return speak();
    }
    state.holds.take(Hold::text);
    ask_.arm(2_ticks);
  }

  void compose(Talk& talk) override {
    if (locked()) return lift_.pg1.addTo(talk);
    const auto either = [](TextName own, TextName usual) { return own ? own : usual; };
    if (lift_.toUnlockMe) talk.say(words().workingAgain);
    talk.say(either(lift_.question, twoWay()   ? words().eitherWay
                                    : lift_.up ? words().upOnly
                                               : words().downOnly));
    if (twoWay())
      talk.offer({either(lift_.ans1, words().up), either(lift_.ans2, words().down), "txt_elv_ans3"_txt});
    else
      talk.offer({either(lift_.ans1, "txt_gen_yes1"_txt), either(lift_.ans2, "txt_gen_no1"_txt)});
  }

  void answered(Choice choice) override {
    closeText(game);
    if (choice == Choice::circle) return;
    // The player's faceArrival() turns to this after a ride, since the lift ways themselves give
    // no facing.
    state.whichElev = static_cast<int>(lift_.exitDir == Way::backLeft ? Way::frontRight : Way::frontLeft);
    // The second answer means down on a two-way lift, but no on a one-way lift.
    if (choice == Choice::triangle && !twoWay()) return;
    // With only `down` set, square is the yes and still gives liftDown.
    state.whichWay = choice == Choice::square && lift_.up ? Way::liftUp : Way::liftDown;
    ride_.arm(2_ticks);
  }

  void depart() override {
    const bool up = state.whichWay == Way::liftUp;
    state.elevType = static_cast<int>(lift_.elevType);
    // Relies on answered(), which picks liftUp only where `up` is set; a lift therefore needs at
    // least one stop.
    state.doorSlot(state.whichWay) = (up ? lift_.up : lift_.down)->resolve(game);
    game.goTo(up ? "doorElevUp"_room : "doorElevDown"_room);
  }

  Lift lift_;
  Timer ask_{this, [this] { speak(); }};
  Timer ride_{this, [this] { beginLeaving(); }};
};

}  // namespace

Exit& lift(RoomSetup& room, Where where, const Lift& settings) {
  return room.place<objExitElev>(where, settings);
}

}  // namespace vq
