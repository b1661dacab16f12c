#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <algorithm>
#include <initializer_list>
#include "game/core/progress.h"
#include "game/core/story_types.h"
#include "game/ids/ids.h"
#include "runtime/geometry.h"

namespace vq {

class RoomSetup;

using RoomList = std::initializer_list<Room>;

constexpr bool isAmong(Room room, RoomList rooms) { return std::ranges::find(rooms, room) != rooms.end(); }

/// A day of the story and a time of that day.
struct Moment {
  int day;
  DayTime time;

  auto operator<=>(const Moment&) const = default;
};

/// When the story brings the player into a room: first at `day` and `time`, and at any moment from `from`
/// to `until` (only the home base's rooms are met over a stretch). Tests and tools visit a room at these.
struct Occasion {
  int day;
  DayTime time = DayTime::mission;
  Moment from{day, time};
  Moment until = from;
};

struct RoomDef {
  std::function<void(RoomSetup&)> setUp;
  /// Unset takes the plan of the room's own name, or a black screen when there is none.
  rt::Plan plan;
  std::optional<Occasion> occasion;
};

enum class Weather : std::uint8_t { none, rain, snow };

/// Which way the shuttle crosses the view, and the ground with it.
enum class Flight : std::uint8_t { none, out, home };

/// The landscape drawn behind the room's own layers.
enum class Backdrop : std::uint8_t {
  none,
  plain,           ///< The hills round the colony, seen from the plain.
  lookout,         ///< The same hills from high up.
  towerTop,        ///< From the top of the relay tower.
  colony,          ///< Colony A on its bluff, as the act has left it.
  colonyAtTheEnd,  ///< As the last act leaves it.
  flight,          ///< Hills and clouds rushing by.
  tube,            ///< Seen from the tube to the engine.
};

enum class Sky : std::uint8_t {
  asDrawn,
  quibriEnding,  ///< The clear sky of that ending, with its clouds and birds.
};

/// What the indoor thunder does as the room begins, and as it ends.
enum class Thunder : std::uint8_t {
  rollsOn,
  stopsAfterDark,
  stopsOnStormDay,
  stops,
  distantOnStormEve,  ///< Heard faintly when back on the storm's eve; gone at any other time.
  distantOnLastDay,   ///< Likewise on the last day.
  quiet,
  quietAndStill,  ///< Faint, and the pad no longer shakes with it.
  loud,           ///< At full strength again, and the pad shakes even if it had stopped.
  stopsAfterRoom,
};

/// What the AI's comings and goings follow in the room.
enum class AiFlash : std::uint8_t {
  usual,
  opening,       ///< It answers the first call after a long pause, and only once.
  firstNight,    ///< It is away as the room begins, and comes back.
  firstMorning,  ///< It is there only on the ship's day, and comes back in the morning.
  aiRoom,        ///< It leaves in the evening.
  hall,          ///< The hall of the first act.
  laterHall,     ///< The hall of the later acts, with its goodbyes and its last morning.
  playerRoom,
  missionRoom,  ///< It is never busy here, but goes away on the last morning.
};

/// How fast one of the room's slotted layers scrolls.
struct LayerSpeed {
  int slot;
  rt::Vec speed;
};

/// A stretch of vibration that a storm scene plays.
struct RumbleCue {
  rt::Ticks from;
  rt::Ticks to;
  double strength;
};

/// What the weather, the sky, the storm and the lights make of a room. Every field says what a room does
/// differently from most; the defaults are what most do.
struct RoomTraits {
  Weather weather = Weather::none;
  bool weatherFadesInSlowly = false;
  bool shelteredWeather = false;  ///< Seen only through the room's windows.

  bool clouds = false;                                ///< The cloud layers in slots 2 to 4 drift.
  std::vector<LayerSpeed> layerSpeeds = {};           ///< Set as the room begins.
  std::vector<LayerSpeed> layerSpeedsOnceRisen = {};  ///< Once the view has risen to the sky.
  std::optional<double> tornSkyHeight = {};           ///< On the last day, where the torn sky stands.
  std::optional<double> tornSkyLeft = {};
  Sky sky = Sky::asDrawn;
  bool skyKeepsUpWithView = false;  ///< The layer named "sky" moves along with the view.
  /// The layer in slot 1 follows the view up and down by this share of its movement.
  std::optional<double> farLayerRise = {};

  Backdrop backdrop = Backdrop::none;
  std::optional<int> backdropDepth = {};  ///< Unset: at the depth of the far landscape.
  Flight flight = Flight::none;
  bool risingRocks = false;  ///< On the last day, rocks float up behind the backdrop.
  double rocksHeight = 69;
  Key rocksAfter = {};       ///< Set: they rise only once this is done.
  double rocksHorizon = 52;  ///< Where rocks that float up out of the rift begin.

  Thunder thunder = Thunder::rollsOn;
  bool thunderWakesThePlayer = false;  ///< The first storm's thunder begins here, on its morning.
  bool thunderFromScene = false;  ///< The scene does the thunder: the lightning brings none, and no bolt.
  bool lightningThroughWindows = false;
  bool fastLightning = false;             ///< Flashes come as often as on the last day.
  std::optional<double> boltHeight = {};  ///< Set: bolts strike under an open sky, from this height.
  bool lightningHoldsFilter = false;    ///< A flash holds a moment, and the screen filter stays on after it.
  std::vector<RumbleCue> rumbles = {};  ///< Played as the room begins.
  std::optional<rt::Ticks> rumbleStopsAfter = {};  ///< A vibration that is running stops after this long.
  bool shakeRumbleCarriesOn = false;  ///< The next room fades out the rumble of a shake that is running.

  std::optional<rt::Ticks> bigFlashHold = {};  ///< How long a big flash stays white before it fades.
  bool bigFlashOverFrameBars = false;
  Key bigFlashAfter = {};         ///< Set: there is a big flash only once this is done...
  Key bigFlashUntilTouched = {};  ///< ...and until this is touched.

  Key darkUntil = {};              ///< The room is dark until this is done.
  bool darkHidesLitLayer = false;  ///< Its lit layer shows only once the power is on.
  bool powerComesOnHere = false;   ///< The lights come on here, as the connector is fixed.
  bool clearOfNightFog = false;    ///< At night at home, the fog does not darken it.
  double nightShade = 0.2;         ///< How much the fog darkens it at night at home.
  bool fogCarriesOver = false;     ///< The fog goes on from where the room before left it.

  bool mufflesRubble = false;
  bool blastSmoke = false;  ///< Smoke rises straight, from the start, just behind its source.
  Key steamStopsOnceDone = {};
  Key steamStartsOnceDone = {};
  std::vector<rt::Rect> steamBursts = {};  ///< Set: the steam bursts out of these, all at once.
  std::optional<rt::Rect> steamVent = {};  ///< Unset: around the spawner.

  AiFlash aiFlash = AiFlash::usual;
  bool aiMetHere = false;  ///< In the prologue, a passage that leads here shows the AI at its end.

  rt::Ticks fadeClearsAfter = 7_ticks;  ///< How long the black fade stays on a new room before it clears.
  /// Fades darken and clear at a slow pace, and the white one gives no control back.
  bool lingeringFades = false;
};

/// The rooms that exist, and what every room that has any is like.
class Rooms {
 public:
  /// Throws FatalError when the room is there already.
  void add(Room room, std::function<void(RoomSetup&)> setUp, rt::Plan plan = {});
  /// Also describes it; throws FatalError when it has been described already.
  void add(Room room, std::function<void(RoomSetup&)> setUp, RoomTraits traits, rt::Plan plan = {});
  /// For tests and tools that stand in for a room. The room keeps its occasion and its traits.
  void replace(Room room, std::function<void(RoomSetup&)> setUp, rt::Plan plan = {});
  /// Whether or not the room is built yet. Throws FatalError when it has been described already.
  void describe(Room room, RoomTraits traits);
  /// The rooms added from now on are met at this occasion, until the next call.
  void meet(std::optional<Occasion> occasion) { meeting_ = occasion; }
  /// Throws FatalError naming a room that does not exist.
  const RoomDef& operator[](Room room) const;
  bool has(Room room) const { return rooms_.contains(room); }
  const std::map<Room, RoomDef>& all() const { return rooms_; }
  /// The defaults for a room that was not described.
  const RoomTraits& traitsOf(Room room) const;

 private:
  std::map<Room, RoomDef> rooms_;
  std::map<Room, RoomTraits> traits_;
  std::optional<Occasion> meeting_;
};

}  // namespace vq
