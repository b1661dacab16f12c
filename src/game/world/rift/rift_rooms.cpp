/*
 * Builds the rift's lip and the three lookout shots, and runs the call at the rail and the blast
 * seen from the path. Two progress keys carry the story between rooms: leaving the call sets
 * cutRiftLookout02, which swaps the lookout hotspot for the hatch and lets objTrigRift stay, and
 * crossing that trigger sets rft_tr0, after which riftMain() builds the aftermath. Within the
 * shots, small objects work through public fields: the call's controller asks the figure to turn,
 * and the eyes read the figure's picture. The trigger sets up the held view, the flash and the
 * music change; objExplCTRL then times the explosions and the way back to the player.
 */
#include "game/world/rift/rift_rooms.h"

#include "game/core/room_setup.h"
#include "game/dialogue/hotspot.h"
#include "game/dialogue/label_strip.h"
#include "game/player/input.h"
#include "game/player/rumble.h"
#include "game/presentation/background.h"
#include "game/presentation/chance.h"
#include "game/presentation/glows.h"
#include "game/presentation/markers.h"
#include "game/presentation/overlays.h"
#include "game/presentation/particles.h"
#include "game/presentation/shake.h"
#include "game/presentation/sound/room_sound.h"
#include "game/presentation/storm.h"
#include "game/presentation/weather.h"
#include "game/save/checkpoint.h"
#include "game/scenes/camera_target.h"
#include "game/scenes/flight.h"
#include "game/scenes/talks.h"
#include "game/story/ai_flash.h"
#include "game/story/director.h"
#include "game/story/missions.h"
#include "game/world/rift/rift.h"

namespace vq {
namespace {

constexpr Sprite idleFigure = "sprCutRiftLookout02"_spr;
constexpr Sprite turningFigure = "sprCutRiftLookout02_look"_spr;
constexpr Sprite heldFigure = "sprCutRiftLookout02_stop"_spr;

/// Where the eyes sit on each picture of the figure.
constexpr Vec eyesWhenStill{59, 33};
constexpr Vec eyesWhenTurned{68, 38};

/// Where the view looks as the colony goes up, and where we stand when it comes back to us.
constexpr Vec overTheColony{544, 352};
// Serves both as the end of the camera's pan and as the player's new position, so the two must
// stay one value.
constexpr Vec backOnThePath{670, 415};

constexpr double lookoutRate = 0.3;
constexpr Ticks promptAfter = 90_ticks;

void offerPrompt(Game& game, TextName label) {
  labelStrip(game).claim(game.texts[label], objItemLabel::Action::confirm);
}

void withdrawPrompt(Game& game) { labelStrip(game).release(); }

}  // namespace

objCutRiftLookout02::objCutRiftLookout02(Game& owner) : Object(owner) {
  sprite = idleFigure;
  frameRate = perTick(lookoutRate);
  depth = -10;
}

void objCutRiftLookout02::create() {
  state.titleScreen = state.hidePlayer = state.hideAI = true;
  if (!world.exists<objCutRiftLookout_eyes>()) game.spawnAt<objCutRiftLookout_eyes>(position + eyesWhenStill);
}

void objCutRiftLookout02::step() {
  // Runs asked, turning, held, once each. The frame goes back to 0 with the new picture, since an
  // idle frame of 3 or more would otherwise end the turn at once. At 0.3 frames a tick the turn
  // lasts about ten ticks.
  if (animating == Animating::asked && sprite == idleFigure) {
    sprite = turningFigure;
    frame = 0;
    frameRate = perTick(lookoutRate);
    animating = Animating::turning;
  } else if (animating == Animating::turning && !rt::less(frame, 3)) {
    // The turn is cut short on its way: the held picture takes over at its last frame.
    sprite = heldFigure;
    frame = 5;
    frameRate = 0;
    animating = Animating::held;
  }
}

// The key is set on leaving the room and not on answering; riftMain() and objTrigRift::create()
// both depend on it.
void objCutRiftLookout02::roomEnd() { progress.set("cutRiftLookout02"_key); }

objCutRiftLookout_eyes::objCutRiftLookout_eyes(Game& owner) : Object(owner) {
  sprite = "sprCutRiftLookout02_eyes"_spr;
  frameRate = perTick(lookoutRate);
  // One less than the figure's -10, so that the eyes are drawn over the face.
  depth = -11;
}

void objCutRiftLookout_eyes::create() { frame = game.random.whole(0, frameCount() - 1); }

// Works at the end of the step, so it sees the picture that the figure chose in this same tick.
// The eyes are hidden through the turn, as there is a picture of them only for the idle and the
// held figure.
void objCutRiftLookout_eyes::endStep() {
  const auto* figure = world.find<objCutRiftLookout02>();
  if (!figure) return;
  const bool still = figure->sprite == idleFigure;
  sprite = still ? "sprCutRiftLookout02_eyes"_spr : "sprCutRiftLookout02_eyes02"_spr;
  visible = figure->sprite != turningFigure;
  position = figure->position + (still ? eyesWhenStill : eyesWhenTurned);
}

// One blink has played: the eyes rest on the last frame until blink_, 7 to 75 ticks later, sets
// the frame to 0 and the rate running again.
void objCutRiftLookout_eyes::animationEnd() {
  holdLastFrame();
  frameRate = 0;
  blink_.arm(between(game, 7_ticks, 75_ticks));
}

void objCutRiftLookout02_CTRL::create() {
  // The AI's face comes on with the call, however it went away this morning.
  state.day4Flash = false;
  // The prompt comes at 90 ticks and the first ring at 92; later rings follow at 152, 212 and so
  // on until the answer.
  after(promptAfter, [this] {
    if (answeredCall) return;
    offerPrompt(game, "txt_rft_lookout02"_txt);
    onMe = true;
    ring_.arm(2_ticks);
  });
}

// Each ring arms the next. An answer breaks the chain, because the timer's next call returns
// before it can arm again.
void objCutRiftLookout02_CTRL::ring() {
  if (answeredCall) return;
  game.playEffect("sndColB1termNo"_snd);
  scr_startRumble(game, 0.25, 30_ticks);
  ring_.arm(60_ticks);
}

// The prompt is withdrawn on the step after the answer. That step returns before it reads the
// button, so a second press cannot answer again.
void objCutRiftLookout02_CTRL::step() {
  if (!onMe) return;
  if (answeredCall) {
    withdrawPrompt(game);
    onMe = false;
    return;
  }
  if (GetPush(game)) answer();
}

void objCutRiftLookout02_CTRL::answer() {
  if (auto* talk = world.find<objAIStory_Lookout02>()) talk->open();
  // Undoes the hideAI that the figure's create() set, so that the panel can show for the talk just
  // opened.
  state.hideAI = false;
  state.aiStatus = AiStatus::available;
  answeredCall = true;
  if (state.rumble) after(15_ticks, [this] { stopVibration(game); });
  if (auto* figure = world.find<objCutRiftLookout02>())
    figure->animating = objCutRiftLookout02::Animating::asked;
}

void objCutRiftLookout03::create() {
  state.hideAI = true;
  after(promptAfter, [this] {
    if (used) return;
    offerPrompt(game, "txt_rft_lookout03"_txt);
    onMe = true;
  });
}

void objCutRiftLookout03::step() {
  if (!onMe) return;
  if (used) {
    withdrawPrompt(game);
    onMe = false;
    return;
  }
  if (!GetPush(game)) return;
  used = true;
  // The two ticks leave a step in which the label is withdrawn before the fade out begins.
  after(2_ticks, [this] { leave_.start(); });
}

void objTrigRift::create() {
  // riftMain() places the trigger on each visit, and it stays only between the call and the blast.
  if (progress.done("rft_tr0"_key) || !progress.done("cutRiftLookout02"_key)) remove();
}

void objTrigRift::step() {
  // An open text box only delays the blast: if the player still stands here when it closes, the
  // next step fires.
  if (fired_ || state.textBox != TextBox::none || !game.player || !overlaps(*game.player.get())) return;
  fire();
}

void objTrigRift::fire() {
  fired_ = true;
  frame = 1;
  after(2_ticks, [this] { blast(); });
  after(2_ticks, [this] { raiseDrums(); });
  // The trigger must outlive the two delayed calls above, which run on it. blast() arms the
  // removal again for 5 ticks, and 2 + 5 comes to the same 7.
  removal_.arm(7_ticks);
  if (!progress.done("rft_tr0"_key)) progress.set("rft_tr0"_key);
}

void objTrigRift::blast() {
  auto* colony = world.find<objIntroColA>();
  if (colony && !world.exists<objFollowMe>()) {
    // The pan waits with panStart false until objExplCTRL::settle() sets it. Meanwhile the view's
    // top left corner stands at 544,352 less 160,90, which is 384,262.
    game.spawnAt<objFollowMe>(overTheColony, Pan{.panTo = backOnThePath, .speed = {2, 1}, .panStart = false});
    world.camera.position = overTheColony - Vec{160, 90};
  }
  if (!world.exists<objBigFlash>()) {
    game.spawn<objBigFlash>();
    if (game.player) {
      // The player is moved as the flash appears, to the spot where the pan will end.
      game.player->position = backOnThePath;
      state.whichWay = Way::backLeft;
    }
  }
  if (!world.exists<objExplCTRL>()) game.spawn<objExplCTRL>();
  world.removeAll<objLightColAintro>();
  if (colony) colony->checkDamage.arm(2_ticks);
  if (!world.exists<objFX_shake>()) game.spawn<objFX_shake>();
  // settle() releases this hold itself only when there is no objFollowMe; otherwise it just starts
  // the pan.
  state.holds.take(Hold::camera);
  removal_.arm(5_ticks);
}

// Crosses the two tracks over one second. Both must already be playing, as riftMain() starts them;
// a slot whose sound is not playing is left as it was. The slot's vol and the mixer's gain are set
// together, and the records in state swap to match.
void objTrigRift::raiseDrums() {
  auto* sound = world.find<objSoundBGM>();
  if (!sound) return;
  constexpr int rampMilliseconds = 1000;
  for (SoundSlot& slot : sound->slots) {
    if (slot.useSound == "sndRiftMusic"_snd && game.mixer.playing(slot.useSound)) {
      slot.vol = 0;
      game.mixer.setGain(slot.useSound, 0, rampMilliseconds);
      state.currentMusic[1] = state.currentFaded[0] = slot.useSound;
      state.currentMusic[0] = "sndRiftMusicDrums"_snd;
    } else if (slot.useSound == "sndRiftMusicDrums"_snd && game.mixer.playing(slot.useSound)) {
      slot.vol = 1;
      game.mixer.setGain(slot.useSound, game.options.musicVol, rampMilliseconds);
    }
  }
}

void objExplCTRL::create() {
  game.playEffect("sndExplosion2"_snd);
  // The second report comes at 20 ticks and the third at 20 + 45 = 65.
  after(20_ticks, [this] {
    game.playEffect("sndExplosion2"_snd);
    after(45_ticks, [this] { game.playEffect("sndExplosion2"_snd); });
  });
  burst_.arm(7_ticks);
  // The theme has been turned down by now, and is let go, or it would play on unheard into the ending.
  after(35_ticks, [this] {
    // The gain is tested so that a theme which raiseDrums() did not turn down plays on.
    if (rt::equal(game.mixer.gain("sndRiftMusic"_snd), 0)) game.mixer.stop("sndRiftMusic"_snd);
  });
  after(90_ticks, [this] { settle(); });
  after(120_ticks, [this] {
    if (world.exists<objCTRLsmoke>()) return;
    Handle<rt::Instance> colony;
    if (auto* found = world.find<objIntroColA>()) colony = found;
    game.spawn<objCTRLsmoke>(colony);
    if (!world.exists<objEndRocksCTRL>()) game.spawn<objEndRocksCTRL>();
  });
}

// Keeps at most six fireballs alive, each within 16 pixels to either side of the colony's position
// and up to 32 above it. With six alive, or no colony, nothing is made but the timer still runs
// on; only a startMe other than 1 ends the chain.
void objExplCTRL::burst() {
  if (startMe != 1) return;
  constexpr std::size_t most = 6;
  if (const auto* colony = world.find<objIntroColA>(); colony && world.all<objColAExplode>().size() < most) {
    const Vec near{game.random.real(-16, 16), -game.random.real(0, 32)};
    game.spawnAt<objColAExplode>(colony->position + near);
  }
  burst_.arm(between(game, 8_frames, 15_frames));
}

void objExplCTRL::settle() {
  startMe = -1;
  if (auto* target = world.find<objFollowMe>()) {
    target->pan.panStart = true;
    return;
  }
  // With no colony in sight there is no view to bring back, so the controls come back as the ground stops.
  state.titleScreen = false;
  after(8_ticks, [this] { state.holds.release(Hold::camera); });
}

namespace {

/// The lip, from the landed shuttle to the lookout: before the call, between it and the blast, and after.
void riftMain(RoomSetup& room) {
  Game& game = room.game;
  State& state = room.state;
  // The two keys give three states. On arrival neither is set: the lookout is open, there is no
  // hatch, and the crossing removes itself. After the call the hatch replaces the lookout; after
  // the blast the drums, smoke and rocks are there from the start.
  const bool called = room.done("cutRiftLookout02"_key);
  const bool blown = room.done("rft_tr0"_key);
  state.currentArea = Area::rift;

  room.add<objMissionStart>();
  room.add<objCTRLcheckpoint>();
  room.place<objIntroColA>("colony").depth = 790;
  if (called) hotspot(room, "hatch", {.myLabel = "txt_int_shut"_txt, .whichRoom = "cutShuttle1"_room});
  room.add<objPlayerSFX>(Splashes{.rainSplash = true});
  // The drums wait under the theme, silent, until the blast; after it they are all that is left.
  objSoundBGM& sound = room.add<objSoundBGM>();
  if (blown) {
    sound.theme("sndRiftMusicDrums"_snd);
  } else {
    sound.theme("sndRiftMusic"_snd).theme("sndRiftMusicDrums"_snd, 0, 1);
    // Records the silent track; raiseDrums() puts the theme here when the two change places.
    state.currentFaded[0] = "sndRiftMusicDrums"_snd;
  }
  sound.loop({.useSound = "sndAmbRain1"_snd, .channel = Channel::music});
  state.currentAmb[0] = "sndAmbRain1"_snd;
  if (!called)
    hotspot(room, "lookout",
            {.myLabel = "txt_rft_lookout"_txt, .whichRoom = "cutRiftLookout01"_room, .bringMeBack = true});
  for (const char* lamp : {"shuttle-lamp-1", "shuttle-lamp-2"})
    glow(room, lamp, {.size = {16, 16}, .a1 = 0.75, .colourTint = Tint::pink, .pulseTo = Vec{32, 32}});
  room.place<objTrigRift>("crossing");

  room.add<objBGCTRL>();
  room.add<objBGweather>();
  room.add<objLightning1>();
  room.add<objGUIshadow>(6);
  glow(room, "rift-glow-1",
       {.size = {300, 40}, .a1 = 0.3, .colourTint = Tint::blue, .pulseTo = Vec{330, 50}});
  glow(room, "rift-glow-2",
       {.size = {260, 36}, .a1 = 0.25, .colourTint = Tint::blue, .pulseTo = Vec{300, 44}});
  glow(room, "lookout-glow",
       {.size = {96, 64}, .a1 = 0.45, .colourTint = Tint::teal, .pulseTo = Vec{104, 70}});
  for (const char* puddle : {"puddle-1", "puddle-2", "puddle-3"}) room.place<objRainSplash2>(puddle);
  // Makes at once what objExplCTRL brings in 120 ticks after the blast. The colony has to be
  // placed before this, or the smoke gets an empty handle.
  if (blown) {
    Handle<rt::Instance> colony;
    if (auto* found = game.world.find<objIntroColA>()) colony = found;
    room.add<objCTRLsmoke>(colony);
    room.add<objEndRocksCTRL>();
  }
}

/// The view over the rift from the rail, before the call and after it.
void lookoutView(RoomSetup& room) {
  room.add<objBGCTRL>();
  room.add<objBGweather>();
  room.add<objEndRocksCTRL>();
  glow(room, "depth-glow", {.size = {320, 60}, .a1 = 0.3, .colourTint = Tint::blue, .pulseTo = Vec{340, 70}});
}

void firstLook(RoomSetup& room) {
  lookoutView(room);
  scene(room).fadeAt(180_ticks, "cutRiftLookout02"_room);
}

void theCall(RoomSetup& room) {
  room.add<objBGweather>();
  room.place<objCutRiftLookout02>("figure");
  room.add<objCutRiftLookout02_CTRL>();
  // Made after the figure, whose flags would otherwise keep the AI's panel hidden.
  room.add<objAIStory_Lookout02>();
  // Looks the controller up at each call, and counts the call as unanswered if there is none.
  room.add<objAIFlash>([&world = room.game.world] {
    const auto* call = world.find<objCutRiftLookout02_CTRL>();
    return call && call->answeredCall;
  });
  glow(room, "face-glow", {.size = {90, 70}, .a1 = 0.3, .colourTint = Tint::blue});
}

void lastLook(RoomSetup& room) {
  lookoutView(room);
  room.add<objCutRiftLookout03>();
  // Clears the titleScreen and hidePlayer flags that the figure set in the shot before, so that
  // the player is back on the path.
  room.add<Director>().closing([&state = room.state] {
    state.titleScreen = state.hidePlayer = false;
    state.holds.handBackAll();
  });
}

}  // namespace

void addRiftPlaces(Rooms& rooms) {
  rooms.meet(Occasion{lastDay});
  rooms.add("riftMain"_room, riftMain);
  rooms.add("cutRiftLookout01"_room, firstLook);
  rooms.add("cutRiftLookout02"_room, theCall, {.weather = Weather::rain});
  // Borrows the first view's plan, so a change to that plan shows in both shots. The weather of
  // these two is set in describeRiftRooms(), while the call's is given here.
  rooms.add("cutRiftLookout03"_room, lastLook, "cutRiftLookout01"_plan);
}

}  // namespace vq
