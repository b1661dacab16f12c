/*
 * Implements the exits that lead to one place. The door kinds differ in what locked() reads and in
 * what offer() does with a press, while Door holds the steps they share. Leaving normally ends in
 * Door::depart, which stores the resolved destination in the slot for its direction and goes to a
 * passage room. The concrete classes stay private to this file and are placed through the
 * functions at its end.
 */
#include "game/player/doors.h"

#include <algorithm>
#include <utility>

#include "game/terminal/terminal.h"

namespace vq {
namespace {

/// Where the hidden player waits while a passage plays.
constexpr Vec passagePoint{160, 60};

class objParExitOpen : public Door {
 public:
  objParExitOpen(Game& owner, const Doorway& doorway, Gates gates)
      : Door(owner, doorway), gates_(std::move(gates)) {}

  bool locked() const override { return gates_.shut; }

  void roomStart() override {
    // The conditions are folded into shut once, so a time of day that changes during the visit
    // does not move the door. An unset dayTimeLock has to be tested for, since an empty optional
    // differs from every value; an unset dayLock equals no day and needs no test.
    gates_.shut |= (gates_.dayTimeLock && gates_.dayTimeLock != state.dayTime) ||
                   std::ranges::count(gates_.lockTimes, state.dayTime) > 0 ||
                   gates_.dayLock == state.whichDay;
    if (progress.lookUp(gates_.killIf) == 0) remove();
  }

 private:
  void offer() override {
    // It gives way to whatever else holds the label.
    if (!state.labelOn)
      claim(locked() ? styledName(LockLabel::usable) : name(), locked() ? Action::none : Action::confirm);
    // The label above is claimed even for a locked door, but the button and the push need an
    // unlocked one.
    if (!onMe() || locked() || state.textBox == TextBox::open || state.xPressed) return;
    showTapButton();
    if (pushed()) open();
  }

  Gates gates_;
};

class objParExitLock : public Door {
 public:
  objParExitLock(Game& owner, const Doorway& doorway, const Lock& lock) : Door(owner, doorway), lock_(lock) {}

  // With reverseLock a value of 0 opens the door, otherwise a value of 1 does. No value at all
  // equals neither number, so the door stays locked.
  bool locked() const override { return value() != (lock_.reverseLock ? 0 : 1); }

 private:
  std::optional<int> value() const {
    return progress.lookUp(lock_.reverseLock  ? lock_.reverseLock
                           : lock_.toUnlockMe ? lock_.toUnlockMe
                                              : lock_.triggerLock);
  }

  bool silent() const { return lock_.toUnlockMe && lock_.noText; }

  void offer() override {
    // A value such as 2 is neither shut nor open for use: the door shows its plain name and takes
    // no press.
    if (value() != 0 && value() != 1)
      claim(name(), Action::none);
    else if (pressed(styledName(lock_.lockLabel), locked() && silent() ? Action::none : Action::confirm))
      locked() ? refuse()
               : unlock(lock_.lockLabel == LockLabel::plain ? "sndNothing"_snd : "sndDoorLock_open"_snd);
    giveControlBack();
  }

  void refuse() {
    if (lock_.toUnlockMe) game.playEffect("sndTermNo"_snd);
    game.playEffect("sndDoorLock_closed"_snd);
    // A silent lock stops here, so myCheckDS is recorded only when the refusal is also spoken.
    if (silent()) return;
    speak();
    if (lock_.toUnlockMe) progress.set(lock_.myCheckDS);
  }

  void compose(Talk& talk) override { lock_.pg1.addTo(talk); }

  Lock lock_;
};

class objParExitPswd : public Door {
 public:
  objParExitPswd(Game& owner, const Doorway& doorway, Password password)
      : Door(owner, doorway), password_(std::move(password)) {
    // Read from password_, because the parameter has already been moved from. locked() depends on
    // this globSet.
    globSet = password_.globSet;
    table = password_.pg1.name;
  }

  bool locked() const override { return !progress.done(globSet); }
  std::string password() const override {
    return password_.notReady ? game.passcodes.jerkCode : password_.pwLock;
  }
  void entryAccepted() override { beginLeaving(); }

 private:
  void offer() override {
    if (pressed(nameWith(locked() ? "txt_locked2"_txt : "txt_unlocked"_txt)))
      locked() ? refuse() : unlock("sndDoorLock_open"_snd);
    giveControlBack();
  }

  void refuse() {
    game.playEffect("sndDoorLock_closed"_snd);
    // The sound plays on every refused press, but the text waits until nothing else controls the
    // player.
    if (!state.cc_control()) speak();
  }

  void compose(Talk& talk) override {
    // Without the clue the talk is the hint alone and offers no choices.
    if (password_.notReady) return password_.hint.addTo(talk);
    password_.pg1.addTo(talk);
    talk.offer({"txt_lets"_txt, "txt_elv_ans3"_txt});
    talk.answer(Choice::square).reply = game.texts.line("txt_dr_pwY"_txt, {0, 0});
    talk.answer(Choice::triangle).reply = game.texts.line("txt_dr_pwN"_txt, {0, 0});
  }

  void answered(Choice choice) override {
    if (choice == Choice::square)
      scrTerminal(game, TerminalKind::password);
    else
      closeText(game);
  }

  Password password_;
};

// A door whose obstacle moves through the stages kept in myDS. With the tool, a press at stage 0
// speaks, and closing that text arms clear_, which leaves. If there is an animation room, depart
// stores 1 and goes there; on the return, roomStart stores 2 and speaks trigText. Without one,
// depart stores 2 at once and takes the usual passage.
class objParExitAnim : public Door {
 public:
  objParExitAnim(Game& owner, const Doorway& doorway, const Obstacle& obstacle)
      : Door(owner, doorway), obstacle_(obstacle) {}

  bool locked() const override { return !progress.done(obstacle_.toUnlockMe); }

  void roomStart() override {
    if (stage() != animated) return;
    after(2_ticks, [this] {
      // The stage must be set before speaking, since compose picks trigText only once it reads
      // cleared.
      progress.set(obstacle_.myDS, cleared);
      speak();
    });
  }

 private:
  enum Stage { untouched, animated, cleared };

  int stage() const { return progress[obstacle_.myDS]; }
  bool usingTool() const { return !locked() && stage() == untouched; }

  std::string label() const {
    if (!locked() && !usingTool()) return name();
    const LockLabel style = locked() ? obstacle_.lockLabel : obstacle_.toolLabel;
    if (style != LockLabel::investigate) return styledName(style);
    return nameWith(locked() ? "txt_investigate"_txt : "txt_usable"_txt);
  }

  void offer() override {
    // Presses are ignored during the two ticks between the closed text and the departure.
    if (!pressed(label()) || clear_.running()) return;
    if (usingTool()) return speak();
    if (!locked()) return beginLeaving();
    if (state.cc_control()) return;
    game.playEffect("sndDoorLock_closed"_snd);
    speak();
  }

  void compose(Talk& talk) override {
    if (stage() == cleared && !locked()) return obstacle_.trigText.addTo(talk);
    (usingTool() && obstacle_.toolPage ? obstacle_.toolPage : obstacle_.pg1).addTo(talk);
  }

  void textClosed() override {
    // Other texts, such as a refusal or trigText, also end here and must not start a departure.
    if (!usingTool()) return;
    state.holds.take(Hold::door, Span::rooms);
    clear_.arm(2_ticks);
  }

  bool storesReturnPoint() const override { return true; }

  void depart() override {
    if (usingTool() && obstacle_.animToUse) {
      // This path skips Door::depart, so the door's slot is not written for a trip that only shows
      // the animation.
      progress.set(obstacle_.myDS, animated);
      return enterPassage(*obstacle_.animToUse, obstacle_.animWay);
    }
    progress.set(obstacle_.myDS, cleared);
    Door::depart();
  }

  Obstacle obstacle_;
  Timer clear_{this, [this] { beginLeaving(); }};
};

class objParExitLevel : public Door {
 public:
  objParExitLevel(Game& owner, const Doorway& doorway, Key toUnlockMe, TextRef pg1)
      : Door(owner, doorway), toUnlockMe_(toUnlockMe), pg1_(pg1) {}

  bool locked() const override { return !progress.done(toUnlockMe_); }

 private:
  void offer() override {
    if (!pressed(styledName(LockLabel::locked))) return;
    // Calls open() directly instead of unlock(), which is what leaves out the sound.
    if (!locked()) return open();
    game.playEffect("sndTermNo"_snd);
    speak();
  }

  void compose(Talk& talk) override { pg1_.addTo(talk); }
  bool storesReturnPoint() const override { return false; }

  Key toUnlockMe_;
  TextRef pg1_;
};

}  // namespace

Door::Door(Game& owner, const Doorway& doorway) : Exit(owner), doorway_(doorway) {
  myLabel = doorway.myLabel;
}

void Door::depart() {
  // resolve throws for a spot that does not exist, and does so before the slot is changed or the
  // room left.
  state.doorSlot(doorway_.way) = doorway_.to.resolve(game);
  enterPassage(doorway_.doorToUse.value_or(scr_areaCheck(state)), doorway_.way);
}

void Door::enterPassage(Room passage, Way way) {
  state.whichWay = way;
  game.goTo({passage, passagePoint});
}

void Door::unlock(Sound sound) {
  if (state.cc_control()) return;
  open();
  game.playEffect(sound);
}

void Door::giveControlBack() {
  // Runs on every offer() of the lock and password doors. The hold stays while the button is still
  // down, and only the door's own hold is released.
  if (state.textBox == TextBox::none && !state.terminalUp() && !leaving() && !game.pad()[state.xButton].held)
    state.holds.release(Hold::door);
}

Room scr_areaCheck(const State& state) {
  struct AreaPassages {
    Area area;
    Site site;
    std::array<Room, missionColumns> byAct;
  };
  constexpr AreaPassages areas[] = {
      {Area::comms, Site::comms, {"doorCommsAnim"_room, "doorOutside1"_room, "doorCommsAnim"_room}},
      {Area::mines, Site::mines, {"doorCaves2"_room, "doorCaves2"_room, "doorCaves3"_room}},
      {Area::colonyB, Site::colonyB, {"doorColB1"_room, "doorColB1"_room, "doorColB1"_room}},
      {Area::domes, Site::domes, {"doorAgro1"_room, "doorAgro1"_room, "doorAgro1"_room}}};
  Room passage = state.currentArea == Area::terraforming ? "doorCaves2"_room : "doorColAanim"_room;
  // The search does not stop at a match, so the latest act under way wins: in the mines, with acts
  // 0 and 2 both under way, doorCaves2 is replaced by doorCaves3. With none under way the default
  // chosen above stands.
  for (const auto& [area, site, byAct] : areas)
    for (int act = 0; act < missionColumns; ++act)
      if (area == state.currentArea && state.underWay({site, act})) passage = byAct[indexOf(act)];
  return passage;
}

Door& openExit(RoomSetup& room, Where where, const Doorway& doorway, Gates gates) {
  return room.place<objParExitOpen>(where, doorway, std::move(gates));
}

Door& lockExit(RoomSetup& room, Where where, const Doorway& doorway, const Lock& lock) {
  return room.place<objParExitLock>(where, doorway, lock);
}

Door& passwordExit(RoomSetup& room, Where where, const Doorway& doorway, Password password) {
  return room.place<objParExitPswd>(where, doorway, std::move(password));
}

Door& obstacleExit(RoomSetup& room, Where where, const Doorway& doorway, const Obstacle& obstacle) {
  return room.place<objParExitAnim>(where, doorway, obstacle);
}

Door& levelExit(RoomSetup& room, Where where, const Doorway& doorway, Key toUnlockMe, TextRef pg1) {
  return room.place<objParExitLevel>(where, doorway, toUnlockMe, pg1);
}

}  // namespace vq
