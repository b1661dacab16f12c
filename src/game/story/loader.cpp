/*
 * Swaps sound groups between the heavy stretches of the game and moves the player on when the
 * mixer agrees. The loader picks its next room on creation, starts the swap after a short delay,
 * and polls until every wanted group is in and every unwanted one is out. It then leaves by
 * itself, or lets the flush object, a date's objects or the passage room decide. In a flush room,
 * `objFlushMe` polls the loader's phase in turn. The flags raised for loading are lowered as the
 * room ends.
 */
#include "game/story/loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/room_setup.h"
#include "game/player/player.h"
#include "game/story/missions.h"

namespace vq {
namespace {

constexpr SoundGroup homeSounds = SoundGroup::home;
constexpr SoundGroup sharedSounds = SoundGroup::shared;
constexpr SoundGroup bootSounds = SoundGroup::boot;
constexpr SoundGroup prologueSounds = SoundGroup::prologue;
constexpr SoundGroup lastActSounds = SoundGroup::lastAct;

std::vector<int> numbers(const std::vector<SoundGroup>& groups) {
  std::vector<int> result;
  for (const SoundGroup group : groups) result.push_back(number(group));
  return result;
}

SoundGroup datesOf(Partner partner) {
  // Relies on the date groups following `radoveDates` in the same order as `Partner`.
  return static_cast<SoundGroup>(number(SoundGroup::radoveDates) + static_cast<int>(partner));
}

bool isPassage(Room room) { return room == "doorColB2in"_room || room == "doorColB2out"_room; }

/// The flushes to and from the missions. Each mission lists its own; the dates and the home base add theirs.
const Flush homeFlushes[] = {
    {.room = "loadColAflush"_room, .next = "unloadColA"_room},
    {.room = "loadMissFlush"_room, .next = "loadMission"_room},
};

}  // namespace

void addFlushRoom(Rooms& rooms, const Flush& flush) {
  // The flush is captured by value, because the room is set up long after the caller's reference
  // may have ended.
  rooms.add(flush.room, [flush](RoomSetup& setup) {
    setup.add<objFlushMe>(flush);
    if (flush.sounds) setup.add<objAudMissCTRL>(flush);
  });
}

// The route is chosen here, ahead of the swap, so that `draw` can prepare the next room's pictures
// while the sounds change.
void objAudMissCTRL::create() {
  state.beginScene();
  state.showLoadUI = true;
  game.host.picture.flushTextures = true;
  const bool resumes = game.room() == "loadColA"_room || game.room() == "loadMission"_room;
  // A resumed game can arrive here without a player, and the rooms ahead need one.
  if (resumes && state.gameLoaded == GameLoaded::waiting && !game.player) game.spawnAt<objPlayer>({180, 90});

  const auto route = [this](Room room, std::optional<Vec> point = {}) {
    whichRoom_ = room;
    whereTo_ = point;
  };
  switch (game.room().number()) {
    case "loadStart"_room.number(): route("saveWarn"_room); break;
    case "unloadColA"_room.number(): route("loadColA"_room); break;
    case "loadColA"_room.number(): chooseHomeRoute(); break;
    case "loadMission"_room.number(): chooseMissionRoute(); break;
    case "loadIntro"_room.number(): route("cutAIaccess1"_room, Vec{144, 176}); break;
    case "loadIntroAfter"_room.number(): route("loadIntroAfter2"_room, Vec{160, 176}); break;
    case "loadIntroAfter2"_room.number(): route("aiRoom"_room, Vec{160, 176}); break;
    case "endDump"_room.number(): route("saveReset"_room); break;
    // Flush, date and passage rooms have no route, so `whichRoom_` stays unset and `leave` does
    // nothing.
    default: break;
  }
  after(17_ticks, [this] { startSwap(); });
}

// Picks where the player appears at home; the first matching case wins, so the order matters.
// Without a waiting save it is the shuttle bay, facing as before. A save at `home` with the time
// at `back` in act 2 also gives the shuttle bay, but facing left; the same save later than evening
// gives the second act's hall at 156, 156. What matches nothing wakes at the bedside.
void objAudMissCTRL::chooseHomeRoute() {
  const auto route = [this](Destination destination, Way way) {
    whichRoom_ = destination.room;
    whereTo_ = destination.point;
    state.whichWay = way;
  };
  const Checkpoint kind = state.checkPoint;
  const bool missionOver = kind == Checkpoint::missionDone || kind == Checkpoint::home;
  if (state.gameLoaded != GameLoaded::waiting)
    route(shuttleBay, state.whichWay);
  else if (kind == Checkpoint::afterDate)
    route(state.whichCheck, Way::right);
  else if (missionOver && state.dayTime == DayTime::back && state.whichAct < lastAct)
    route(shuttleBay, Way::left);
  else if (missionOver && state.dayTime == DayTime::evening && state.whichAct == lastAct)
    route({"aiRoom_act4"_room, {156, 200}}, Way::front);
  else if (kind == Checkpoint::home && state.dayTime > DayTime::evening)
    route({state.whichAct == 1 ? "colAHallF"_room : "colAHallF_act2"_room, {156, 156}}, Way::right);
  else
    route(bedside, Way::frontLeft);
}

// Starts from the mission's usual destination and changes it for a loaded save. A finished mission
// returns to the saved checkpoint. A mid-mission save takes its room from the mission's definition
// but its point from the save. Otherwise the start room replaces the room, and the point of
// `whichMis` is kept.
void objAudMissCTRL::chooseMissionRoute() {
  Destination destination = state.whichMis;
  const auto mission = state.missionIn(MissionState::underWay);
  if (state.gameLoaded >= GameLoaded::waiting) {
    if (state.checkPoint == Checkpoint::missionDone && state.dayTime == DayTime::mission) {
      destination = state.whichCheck;
      state.whichWay = Way::front;
    } else if (mission && state.checkPoint == Checkpoint::midMission) {
      destination = {game.content.missions.at(*mission).missionCP2, state.whichCheck.point};
    } else if (mission) {
      destination.room = game.content.missions.at(*mission).start.room;
    }
  }
  whichRoom_ = destination.room;
  whereTo_ = destination.point;
}

// A flush's own list comes first, then a date's, and the room's number decides last. An empty swap
// is valid and counts as finished at once.
objAudMissCTRL::Swap objAudMissCTRL::groupsOfRoom() const {
  if (flush_ && flush_->sounds) return *flush_->sounds;
  if (date_ == DateLoading::way_in) return {{datesOf(state.whoDate)}, {homeSounds}};
  if (date_ == DateLoading::way_out) return {.load = {homeSounds}};
  const auto medicalWing = [this] { return game.content.missions.at({Site::colonyB, 1}).missionAudio; };
  switch (game.room().number()) {
    case "loadStart"_room.number():
    case "saveReset"_room.number(): return {.load = {bootSounds, sharedSounds}};
    case "loadColA"_room.number():
    case "unloadColA"_room.number(): return groupsOfHome();
    case "loadMission"_room.number():
      // Tested before the mission under way, so that the last day gets the rift's sounds whatever
      // the mission states say.
      if (state.whichDay == lastDay)
        return {{game.content.missions.at({Site::rift}).missionAudio, sharedSounds}, {homeSounds}};
      if (const auto mission = state.missionIn(MissionState::underWay))
        return {{game.content.missions.at(*mission).missionAudio}, {homeSounds}};
      return {.unload = {homeSounds}};
    case "loadIntro"_room.number(): return {{prologueSounds}, {homeSounds}};
    case "loadIntroAfter"_room.number(): return {.unload = {prologueSounds}};
    case "loadIntroAfter2"_room.number(): return {.load = {homeSounds}};
    case "doorColB2out"_room.number(): return {{sharedSounds}, {medicalWing()}};
    case "doorColB2in"_room.number(): return {.unload = {sharedSounds}};
    case "endDump"_room.number(): return {.unload = {homeSounds, lastActSounds}};
    default: return {};
  }
}

// Serves `unloadColA` and `loadColA` alike; the second finds the work done, since `startSwap`
// passes over groups already in the right state.
objAudMissCTRL::Swap objAudMissCTRL::groupsOfHome() const {
  if (state.whichDay == prologueDay) return {.load = {homeSounds, prologueSounds}};
  Swap swap{.load = {homeSounds}};
  if (state.whichAct == lastAct) swap.load.push_back(lastActSounds);
  for (const MissionDef& mission : game.content.missions.all()) {
    // A mission stays under way until the shuttle bay marks it as brought home, so a flight home
    // and a later load need both states matched.
    const MissionState now = state.missions[mission.mission];
    if (state.whichDay < lastDay && (now == MissionState::underWay || now == MissionState::broughtHome))
      swap.unload = {mission.missionAudio};
  }
  return swap;
}

void objAudMissCTRL::startSwap() {
  swap_ = groupsOfRoom();
  // `swapped` waits for whatever stays in this list, so groups without sounds are taken out first.
  std::erase_if(swap_.load, [this](SoundGroup group) { return !game.mixer.groupHasSounds(number(group)); });
  game.log("objAudMissCTRL in {}: loading [{}], unloading [{}]", nameOf(game.room()),
           fmt::join(numbers(swap_.load), ", "), fmt::join(numbers(swap_.unload), ", "));
  // Unloading comes first, so that the old groups are told to go before the new ones ask for
  // memory.
  for (const SoundGroup group : swap_.unload)
    if (game.mixer.groupLoaded(number(group))) game.mixer.unloadGroup(number(group));
  for (const SoundGroup group : swap_.load)
    if (!game.mixer.groupLoaded(number(group))) game.mixer.loadGroup(number(group));
  phase_ = Phase::swapping;
}

bool objAudMissCTRL::swapped() const {
  const auto loaded = [this](SoundGroup group) { return game.mixer.groupLoaded(number(group)); };
  return std::ranges::all_of(swap_.load, loaded) && std::ranges::none_of(swap_.unload, loaded);
}

void objAudMissCTRL::step() {
  // The phase changes in `handOn`, so the hand-over happens once.
  if (phase_ == Phase::swapping && swapped()) handOn();
}

void objAudMissCTRL::handOn() {
  phase_ = Phase::handedOn;
  // The phase is already set, which is what `objFlushMe` waits for; in a passage the room itself
  // decides when to end.
  if (isPassage(game.room()) || world.exists<objFlushMe>()) return;
  after(4_ticks, [this] { state.showLoadUI = false; });
  // A date's rooms keep their own time.
  if (!date_) return after(2_ticks, [this] { leave_.start(); });
  for (auto* waiting : world.all<AwaitsSounds>()) waiting->soundsAreIn();
}

void objAudMissCTRL::leave() {
  if (!whichRoom_) return;
  // Has to come before `goTo`, because `roomEnd` resets `gameLoaded`.
  if (state.gameLoaded == GameLoaded::waiting) resumeSounds();
  game.goTo(*whichRoom_, whereTo_);
}

// Restarts the loops that a saved game had playing, rising over a second: the ambience after a
// date at home, or the music in the middle of a mission.
void objAudMissCTRL::resumeSounds() {
  constexpr int rampMilliseconds = 1000;
  if (game.room() == "loadColA"_room && state.checkPoint == Checkpoint::afterDate) {
    game.fadeInLoop(state.currentAmb[0], game.options.SFXvol, rampMilliseconds);
    if (state.whichDay == stormEve)
      game.fadeInLoop("sndColB1gustingWind"_snd, game.options.SFXvol, rampMilliseconds);
  }
  if (game.room() == "loadMission"_room) {
    if (state.checkPoint == Checkpoint::midMission)
      game.fadeInLoop(state.currentMusic[0], game.options.musicVol, rampMilliseconds);
    state.gameLoaded = GameLoaded::resuming;
  }
}

void objAudMissCTRL::draw(Draw& draw) {
  if (!whichRoom_ || !game.content.rooms.has(*whichRoom_)) return;
  // Drawn unseen, so that the textures are there before the first frame that shows them.
  for (const rt::Layer& layer : game.planOf(*whichRoom_).layers) draw.sprite(layer.image, {}, {.alpha = 0});
}

void objAudMissCTRL::roomEnd() {
  const Room room = game.room();
  if (room == "loadColA"_room || room == "loadMission"_room) {
    // Read before `endScene`, which shows the AI again; from the last day on, an AI that was
    // hidden has to stay so.
    const bool keepHidden = state.whichDay >= lastDay && state.hideAI;
    state.endScene();
    state.hideAI = keepHidden;
    state.aiAlpha = 1;
    if (state.gameLoaded >= GameLoaded::waiting) state.gameLoaded = GameLoaded::nothing;
  }
  if (room == "loadIntroAfter2"_room) {
    state.titleScreen = state.hidePlayer = false;
    state.holds.handBackAll();
  }
  // These rooms lead straight into play with no other loading room to end the scene.
  if (isPassage(room) || (flush_ && flush_->intoBuilding)) state.endScene();
  // Whoever ended the room, the loading mark must not outlive it.
  state.showLoadUI = false;
}

void objFlushMe::create() {
  state.showLoadUI = true;
  state.holds.take(Hold::scene, Span::rooms);
  world.removeAll<objFadeOut>();
  ready_.arm(flush_.wait);
  // The loader asks for the flush itself. It is added after this object, so the check waits until
  // it can be found.
  after(4_ticks, [this] {
    if (!world.exists<objAudMissCTRL>()) game.host.picture.flushTextures = true;
  });
}

void objFlushMe::fadeWhenLoaded() {
  const auto* loader = world.find<objAudMissCTRL>();
  // Asks again every two ticks until the sounds are in. Without a loader the fade starts as soon
  // as `wait` is over.
  if (loader && !loader->handedOn()) return ready_.arm(2_ticks);
  leave_.start(flush_.white ? FadeColour::white : FadeColour::black);
}

void addLoadingRooms(Rooms& rooms) {
  for (const Room room : {"loadStart"_room, "unloadColA"_room, "loadColA"_room, "loadMission"_room,
                          "loadIntro"_room, "loadIntroAfter"_room, "loadIntroAfter2"_room, "endDump"_room}) {
    // The occasion is given before the room is added, and is set again below for the home flushes.
    rooms.meet(Occasion{firstDay, room == "loadMission"_room ? DayTime::mission : DayTime::morning});
    rooms.add(room, [](RoomSetup& setup) { setup.add<objAudMissCTRL>(); });
  }
  rooms.meet(Occasion{firstDay, DayTime::morning});
  for (const Flush& flush : homeFlushes) addFlushRoom(rooms, flush);
}

void addMissionFlushRooms(Content& content) {
  // Each mission's occasion is set before its own flush rooms, so that they don't take the
  // previous mission's.
  for (const MissionDef& mission : content.missions.all()) {
    content.rooms.meet(mission.occasion);
    for (const Flush& flush : mission.flushes) addFlushRoom(content.rooms, flush);
  }
}

}  // namespace vq
