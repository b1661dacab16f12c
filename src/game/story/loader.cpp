#include "game/story/loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/room_setup.h"
#include "game/player/player.h"
#include "game/story/evening.h"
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
  return static_cast<SoundGroup>(number(SoundGroup::radoveDates) + static_cast<int>(partner));
}

bool isPassage(Room room) { return room == Room::doorColB2in || room == Room::doorColB2out; }

/// The flushes between the home base, the missions and the dates. Each mission lists its own.
const Flush homeFlushes[] = {
    {.room = Room::loadColAflush, .next = Room::unloadColA},
    {.room = Room::loadMissFlush, .next = Room::loadMission},
    {.room = Room::loadDateFlushPre, .next = Room::cutDateStart},
    {.room = Room::loadDateFlushPost, .next = Room::cutDateEnd},
    {.room = Room::cutColAflush, .next = Room::loadColA},
};

void addFlushRoom(Rooms& rooms, const Flush& flush) {
  rooms.add(flush.room, [flush](RoomSetup& setup) {
    setup.add<objFlushMe>(flush);
    if (flush.sounds) setup.add<objAudMissCTRL>(flush);
  });
}

}  // namespace

void objAudMissCTRL::create() {
  state.beginScene();
  state.showLoadUI = true;
  game.host.picture.flushTextures = true;
  const bool resumes = game.room() == Room::loadColA || game.room() == Room::loadMission;
  if (resumes && state.gameLoaded == GameLoaded::waiting && !game.player) game.spawnAt<objPlayer>({180, 90});

  const auto route = [this](Room room, std::optional<Vec> point = {}) {
    whichRoom_ = room;
    whereTo_ = point;
  };
  switch (game.room()) {
    case Room::loadStart: route(Room::saveWarn); break;
    case Room::unloadColA: route(Room::loadColA); break;
    case Room::loadColA: chooseHomeRoute(); break;
    case Room::loadMission: chooseMissionRoute(); break;
    case Room::loadIntro: route(Room::cutAIaccess1, Vec{144, 176}); break;
    case Room::loadIntroAfter: route(Room::loadIntroAfter2, Vec{160, 176}); break;
    case Room::loadIntroAfter2: route(Room::aiRoom, Vec{160, 176}); break;
    case Room::endDump: route(Room::saveReset); break;
    default: break;
  }
  after(17_ticks, [this] { startSwap(); });
}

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
    route({Room::aiRoom_act4, {156, 200}}, Way::front);
  else if (kind == Checkpoint::home && state.dayTime > DayTime::evening)
    route({state.whichAct == 1 ? Room::colAHallF : Room::colAHallF_act2, {156, 156}}, Way::right);
  else
    route(bedside, Way::frontLeft);
}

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

objAudMissCTRL::Swap objAudMissCTRL::groupsOfRoom() const {
  if (flush_ && flush_->sounds) return *flush_->sounds;
  const auto medicalWing = [this] { return game.content.missions.at({Site::colonyB, 1}).missionAudio; };
  switch (game.room()) {
    case Room::loadStart:
    case Room::saveReset: return {.load = {bootSounds, sharedSounds}};
    case Room::loadColA:
    case Room::unloadColA: return groupsOfHome();
    case Room::loadMission:
      if (state.whichDay == lastDay)
        return {{game.content.missions.at({Site::rift}).missionAudio, sharedSounds}, {homeSounds}};
      if (const auto mission = state.missionIn(MissionState::underWay))
        return {{game.content.missions.at(*mission).missionAudio}, {homeSounds}};
      return {.unload = {homeSounds}};
    case Room::loadIntro: return {{prologueSounds}, {homeSounds}};
    case Room::loadIntroAfter: return {.unload = {prologueSounds}};
    case Room::loadIntroAfter2:
    case Room::cutDateEnd: return {.load = {homeSounds}};
    case Room::cutDateStart: return {{datesOf(state.whoDate)}, {homeSounds}};
    case Room::doorColB2out: return {{sharedSounds}, {medicalWing()}};
    case Room::doorColB2in: return {.unload = {sharedSounds}};
    case Room::endDump: return {.unload = {homeSounds, lastActSounds}};
    default: return {};
  }
}

objAudMissCTRL::Swap objAudMissCTRL::groupsOfHome() const {
  if (state.whichDay == prologueDay) return {.load = {homeSounds, prologueSounds}};
  Swap swap{.load = {homeSounds}};
  if (state.whichAct == lastAct) swap.load.push_back(lastActSounds);
  for (const MissionDef& mission : game.content.missions.all()) {
    const MissionState now = state.missions[mission.mission];
    if (state.whichDay < lastDay && (now == MissionState::underWay || now == MissionState::broughtHome))
      swap.unload = {mission.missionAudio};
  }
  return swap;
}

void objAudMissCTRL::startSwap() {
  swap_ = groupsOfRoom();
  std::erase_if(swap_.load, [this](SoundGroup group) { return !game.mixer.groupHasSounds(number(group)); });
  game.log("objAudMissCTRL in {}: loading [{}], unloading [{}]", nameOf(game.room()),
           fmt::join(numbers(swap_.load), ", "), fmt::join(numbers(swap_.unload), ", "));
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
  if (phase_ == Phase::swapping && swapped()) handOn();
}

void objAudMissCTRL::handOn() {
  phase_ = Phase::handedOn;
  if (isPassage(game.room()) || world.exists<objFlushMe>()) return;
  after(4_ticks, [this] { state.showLoadUI = false; });
  // The end of a date keeps its own time.
  if (game.room() == Room::cutDateEnd) return;
  if (game.room() != Room::cutDateStart) return after(2_ticks, [this] { leave_.start(); });
  for (auto* chooser : world.all<objCTRLwhichDate>()) chooser->open.arm(2_ticks);
}

void objAudMissCTRL::leave() {
  if (!whichRoom_) return;
  if (state.gameLoaded == GameLoaded::waiting) resumeSounds();
  game.goTo(*whichRoom_, whereTo_);
}

void objAudMissCTRL::resumeSounds() {
  constexpr int rampMilliseconds = 1000;
  if (game.room() == Room::loadColA && state.checkPoint == Checkpoint::afterDate) {
    game.fadeInLoop(state.currentAmb[0], game.options.SFXvol, rampMilliseconds);
    if (state.whichDay == stormEve)
      game.fadeInLoop(sndColB1gustingWind, game.options.SFXvol, rampMilliseconds);
  }
  if (game.room() == Room::loadMission) {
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
  if (room == Room::loadColA || room == Room::loadMission) {
    const bool keepHidden = state.whichDay >= lastDay && state.hideAI;
    state.endScene();
    state.hideAI = keepHidden;
    state.aiAlpha = 1;
    if (state.gameLoaded >= GameLoaded::waiting) state.gameLoaded = GameLoaded::nothing;
  }
  if (room == Room::loadIntroAfter2) {
    state.titleScreen = state.hidePlayer = false;
    state.holds.handBackAll();
  }
  if (isPassage(room) || (flush_ && flush_->intoBuilding)) state.endScene();
  // Whoever ended the room, the loading mark must not outlive it.
  state.showLoadUI = false;
}

void objFlushMe::create() {
  state.showLoadUI = true;
  state.holds.take(Hold::scene, Span::rooms);
  world.removeAll<objFadeOut>();
  ready_.arm(flush_.wait);
  after(4_ticks, [this] {
    if (!world.exists<objAudMissCTRL>()) game.host.picture.flushTextures = true;
  });
}

void objFlushMe::fadeWhenLoaded() {
  const auto* loader = world.find<objAudMissCTRL>();
  if (loader && !loader->handedOn()) return ready_.arm(2_ticks);
  leave_.start(flush_.white ? FadeColour::white : FadeColour::black);
}

void addLoadingRooms(Rooms& rooms) {
  for (const Room room : {Room::loadStart, Room::unloadColA, Room::loadColA, Room::loadMission,
                          Room::loadIntro, Room::loadIntroAfter, Room::loadIntroAfter2, Room::endDump}) {
    rooms.meet(Occasion{firstDay, room == Room::loadMission ? DayTime::mission : DayTime::morning});
    rooms.add(room, [](RoomSetup& setup) { setup.add<objAudMissCTRL>(); });
  }
  rooms.meet(Occasion{firstDay, DayTime::morning});
  for (const Flush& flush : homeFlushes) addFlushRoom(rooms, flush);
}

void addMissionFlushRooms(Content& content) {
  for (const MissionDef& mission : content.missions.all()) {
    content.rooms.meet(mission.occasion);
    for (const Flush& flush : mission.flushes) addFlushRoom(content.rooms, flush);
  }
}

}  // namespace vq
