/*
 * Runs the plant hunt of the research dome: samples that can be scanned one family at a time, the
 * analyzer that is carried off, its station, and the cut rooms that show its results. Using the
 * station leads to a console room, which asks `analysis` for the room to fade to; that result room
 * shows a screen, may move `room.state.subQuests` on, and leads back to the garden. `sample` tests
 * that stage number, while `analysis` reads the progress keys and counts, so the two have to move
 * in step.
 */
#include "game/world/domes/research/analyzer.h"

#include <optional>

#include "game/dialogue/hotspot.h"
#include "game/dialogue/item.h"
#include "game/presentation/glows.h"
#include "game/story/ai_story.h"
#include "game/story/director.h"
#include "game/world/furnishing.h"

namespace vq::research {
namespace {

struct SampleInfo {
  Key key;
  Family family;
};

/// In the order of `Sample`.
constexpr SampleInfo samples[] = {
    {"agr2_bryophyte01"_key, Family::mosses},   {"agr2_bryophyte02"_key, Family::mosses},
    {"agr2_bryophyte03"_key, Family::mosses},   {"agr2_pteridophyte01"_key, Family::ferns},
    {"agr2_pteridophyte02"_key, Family::ferns}, {"agr2_pteridophyte03"_key, Family::ferns},
    {"agr2_angiosperm01"_key, Family::flowers}, {"agr2_angiosperm02"_key, Family::flowers},
    {"agr2_angiosperm03"_key, Family::flowers},
};

/// The samples of each family that have been scanned, and what the analysis of them records.
struct FamilyInfo {
  Key count;
  Key analysed;
  Key notes;  ///< What the lab that opens before it says.
};

// Indexed by the value of `Family`, so the rows must keep the enum's order: `Family::ferns` is 1
// and picks the `qtyPtero` row.
constexpr FamilyInfo families[] = {
    {"qtyBryo"_key, "agr2_analyzer02_1"_key, "agr2_researchNotes01"_key},
    {"qtyPtero"_key, "agr2_analyzer02_2"_key, "agr2_researchNotes02"_key},
    {"qtyAngio"_key, "agr2_analyzer02_3"_key, "agr2_researchNotes03"_key},
};

constexpr const FamilyInfo& infoOf(Family family) { return families[static_cast<int>(family)]; }

/// The family that the analyzer is working through: the first that it has not analysed.
std::optional<Family> nextFamily(const Game& game) {
  for (const Family family : {Family::mosses, Family::ferns, Family::flowers})
    if (!game.progress.done(infoOf(family).analysed)) return family;
  return std::nullopt;
}

/// Too few samples. Once a lab has opened and its notes are unread, that is what is missing; this
/// holds for the first reading too, since the family has not been asked for until the notes are read.
void tooFew(Talk& talk) {
  const std::optional<Family> family = nextFamily(talk.game);
  const bool notesUnread = family && family != Family::mosses && !talk.done(infoOf(*family).notes);
  talk.pages({notesUnread ? 1 : 0});
}

struct Result {
  Room room;
  Key key;
  Sprite screen;
  std::optional<int> stage = {};  ///< What the hunt moves on to.
  Script talk = {};
};

void result(RoomSetup& room, const Result& shown) {
  // The room for too few samples carries no stage, so the family being asked for stays open to
  // scanning after it.
  if (shown.stage) room.state.subQuests = *shown.stage;
  // One talk serves both the first showing and later ones, because the room for too few samples
  // can come up again and has to choose its page afresh.
  room.add<objAIStory>(Story{.globSet = shown.key,
                             .table = tableOf(room.game, shown.key),
                             .first = shown.talk,
                             .again = shown.talk,
                             .whichRoom = "agro2garden"_room,
                             .whereTo = Vec{733, 184},
                             .nextIsPlayable = true});
  room.place<objParAnim>("screen", shown.screen);
  glow(room, "screen-glow", {200, 120}, Tint::teal, 0.25);
}

void console(RoomSetup& room) {
  // The next room is worked out while the console is being set up, not when the fade begins.
  scene(room)
      .shows("sprCutAnalyzeKeys"_spr)
      .sound(0_ticks, "sndAgroMachineKeyboard"_snd)
      .fadeAt(30_ticks, analysis(room.game));
  glow(room, "screen-glow", {160, 90}, Tint::teal, 0.2);
}

}  // namespace

void sample(RoomSetup& room, Where where, Sample kind) {
  const SampleInfo& info = samples[static_cast<int>(kind)];
  glinting(room, where,
           {.globSet = info.key,
            .find = Find::questItem,
            .trackCount = infoOf(info.family).count,
            .disabled = room.state.subQuests != asked(info.family)});
}

bool portableAnalyzer(RoomSetup& room, Where where) {
  if (room.done("agr2_analyzer"_key)) return false;
  // Looking and taking record different keys. With one shared key, a look before the notes are
  // read would count as carrying the analyzer off, and it would vanish from the lobby.
  if (room.done("agr2_researchNotes01"_key))
    item(room, where,
         {.globSet = "agr2_analyzer"_key, .sprite = "sprAgr2analyzer"_spr, .takeMe = true, .animated = true});
  else
    item(room, where, {.globSet = "agr2_analyzer0"_key, .sprite = "sprAgr2analyzer"_spr, .animated = true});
  return true;
}

void station(RoomSetup& room, Where where) {
  const std::string stand = fmt::format("{}-stand", where.spot);
  room.place<Scenery>(stand.c_str(), "sprAgr2station"_spr);
  if (room.done("agr2_analyzer2"_key)) room.place<objParAnim>(stand.c_str(), "sprAgr2stationScreen"_spr);
  hotspot(room, where, {.myLabel = "obj_agr2_analyzer02"_txt, .whichRoom = "cutAgroAnalyzer1"_room});
  glow(room, "station-light", {48, 40}, Tint::teal, 0.35);
}

Room analysis(const Game& game) {
  if (!game.progress.done("agr2_analyzer2"_key)) return "cutAgroAnalyzer2"_room;
  constexpr Room results[] = {"cutAgroAnalyzer2_1"_room, "cutAgroAnalyzer2_2"_room,
                              "cutAgroAnalyzer2_3"_room};
  // With all three families analysed there is no next one; flowers stand in so that the index
  // below stays valid.
  const Family family = nextFamily(game).value_or(Family::flowers);
  // Three is the number of samples that `samples` lists for each family. With the mosses analysed
  // and two ferns scanned, this gives `cutAgroAnalyzer2_0`; with the third fern,
  // `cutAgroAnalyzer2_2`.
  return game.progress[infoOf(family).count] == 3 ? results[static_cast<int>(family)]
                                                  : "cutAgroAnalyzer2_0"_room;
}

void addAnalyzerRooms(Rooms& rooms) {
  rooms.add("cutAgroAnalyzer1"_room, console);
  // `shown` is captured by value because each `Result` below is a temporary that is gone once its
  // call to `add` ends, while the room's setup function is kept.
  const auto add = [&rooms](const Result& shown) {
    rooms.add(
        shown.room, [shown](RoomSetup& room) { result(room, shown); }, "cutAgroAnalyzer2"_plan);
  };
  // First use sets stage 1, which opens the mosses. The three analyses set 4, 5 and 6, which match
  // no `asked` value, so nothing can be scanned until the mission moves the stage on.
  add({"cutAgroAnalyzer2"_room, "agr2_analyzer2"_key, "sprCutAnalyzeStart"_spr, asked(Family::mosses)});
  add({"cutAgroAnalyzer2_0"_room, "agr2_analyzer02_0"_key, "sprCutAnalyzeNotReady"_spr, {}, tooFew});
  add({"cutAgroAnalyzer2_1"_room, "agr2_analyzer02_1"_key, "sprCutAnalyzeBryo"_spr,
       analysed(Family::mosses)});
  add({"cutAgroAnalyzer2_2"_room, "agr2_analyzer02_2"_key, "sprCutAnalyzePtero"_spr,
       analysed(Family::ferns)});
  add({"cutAgroAnalyzer2_3"_room, "agr2_analyzer02_3"_key, "sprCutAnalyzeAngio"_spr,
       analysed(Family::flowers)});
}

}  // namespace vq::research
