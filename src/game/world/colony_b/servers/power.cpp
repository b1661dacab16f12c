/*
 * Gives the server wing's room builders their shared sound, darkness, connectors, live cables and
 * powered scenery. A circuit or a cable keeps no state of its own: it is a progress key, done once
 * the connector is in or the panel is switched off. onCircuit reads its key once, while the room
 * is being built, but the two object classes go on reading theirs, so a cable dies and scenery
 * starts up while the player is still in the room.
 */
#include "game/world/colony_b/servers/power.h"

#include "game/core/depths.h"
#include "game/player/floor.h"
#include "game/player/switch.h"
#include "game/presentation/overlays.h"
#include "game/world/colony_b/fittings.h"

namespace vq::colonyB {
namespace {

// wingSound stops each of these except the one it is asked for, so an ambience that is left out of
// this list is not stopped by it.
constexpr Sound ambiences[] = {"sndColB1amb1powerOff"_snd, "sndColB1amb2powerOff"_snd,
                               "sndColB1amb2powerOn"_snd};

/// A fallen cable. While it is live it sparks, crackles, and keeps a block across the walkway.
class objColB1elecHaz : public Object {
 public:
  objColB1elecHaz(Game& owner, Key panel, Rect walkway) : Object(owner), panel_(panel), walkway_(walkway) {
    depth = depths::groundSplash;
    frameRate = perTick(0.4);
  }

  void create() override { follow(); }
  // The crackle loops on the game's mixer, so a cable that is still live has to silence it when
  // the player leaves.
  void roomEnd() override { game.mixer.stop("sndColB1currentLoop"_snd); }

 private:
  // Runs on creation and then every ten ticks, since it arms poll_ again each time. The panel can
  // be switched both ways, so both changes are handled; block_ tells whether the live state has
  // been set up already.
  void follow() {
    const bool live = !progress.done(panel_);
    sprite = live ? "sprColB1cableLive"_spr : "sprColB1cableDead"_spr;
    if (live && !block_) energise();
    if (!live && block_) isolate();
    poll_.arm(10_ticks);
  }

  void energise() {
    RoomSetup room(game);
    block_ = room.place<objBlock>(walkway_);
    const Glow flash{.size = {56, 72}, .a1 = 0.45, .flicker = true, .noDepth = true};
    objLightSm& light = glow(room, position - Vec{0, 30}, flash);
    light.depth = depths::liftedGlow;
    light_ = light;
    game.loopEffect("sndColB1currentLoop"_snd);
  }

  void isolate() {
    block_->remove();
    light_->remove();
    game.mixer.stop("sndColB1currentLoop"_snd);
  }

  Key panel_;
  Rect walkway_;
  Handle<objBlock> block_;
  Handle<objLightSm> light_;
  Timer poll_{this, [this] { follow(); }};
};

class objColB1srv1anim : public Object {
 public:
  objColB1srv1anim(Game& owner, Key connector, Sprite picture) : Object(owner), connector_(connector) {
    sprite = picture;
    depth = depths::groundSplash;
  }

  void step() override {
    // A rate other than 0 means it is already running, so the random start is drawn once and
    // neighbours need not move in step. The sprite needs at least two frames, as frame 0 is left
    // out of the draw.
    if (frameRate != 0 || !progress.done(connector_)) return;
    frame = game.random.whole(1, frameCount() - 1);
    frameRate = perTick(0.2);
  }

  // Starts again at 1, because frame 0 is the picture without power.
  void animationEnd() override { frame = 1; }

 private:
  Key connector_;
};

}  // namespace

objSoundBGM& wingSound(RoomSetup& room, Sound ambience, double themeVolume) {
  objSoundStop& earlier = room.add<objSoundStop>().stop("sndBGMserverRoom"_snd);
  for (const Sound other : ambiences)
    if (other != ambience) earlier.stop(other);
  room.state.currentAmb[0] = ambience;
  objSoundBGM& sound = room.add<objSoundBGM>().theme("sndBGMcolB1"_snd, themeVolume);
  return sound.loop({.useSound = ambience, .channel = Channel::music});
}

bool onCircuit(RoomSetup& room, Key connector, int markers) {
  const bool powered = room.done(connector);
  room.add<objFXdark>();
  room.show("lit", powered);
  // Markers count from 1: with 11 of them and no power, the spots marker-1 to marker-11 must exist
  // in the room.
  for (int marker = 1; !powered && marker <= markers; ++marker)
    batteryLamp(room, std::string_view(fmt::format("marker-{}", marker)), Lamp::emergency, {16, 16}, 0.5);
  return powered;
}

void connector(RoomSetup& room, Key key, Sprite loose, Sprite connected) {
  switchAt(room, "connector",
           {.globSet = key, .sprOrig = loose, .sprOK = connected, .useSound = "sndConduitConnect"_snd});
}

void liveCable(RoomSetup& room, Key panel) {
  room.place<objColB1elecHaz>("cable", panel, room.area("cable"));
  const Rect foot = room.area("panel");
  batteryLamp(room, Vec{foot.x, foot.y - 24}, Lamp::bulb, {40, 44}, 0.25);
  switchAt(room, "panel",
           {.globSet = panel,
            .toggle = Switch::onOff,
            .sprOrig = "sprColB1switchPipe"_spr,
            .sprOK = "sprColB1switchPipe_off"_spr,
            .useSound = "sndConduitConnect"_snd,
            .useSoundOff = "sndColB1currentOff"_snd,
            .rebuildMPgrid = true,
            .noDepth = true,
            .table = "obj_clb_elecPanel"_txt});
}

void poweredScenery(RoomSetup& room, Where where, Key connector, Sprite sprite) {
  room.place<objColB1srv1anim>(where, connector, sprite);
}

}  // namespace vq::colonyB
