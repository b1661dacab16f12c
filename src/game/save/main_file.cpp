/*
 * Writes the game state to the text of the main save file and reads it back, using one list of
 * keys for both. MainFile::list walks the sections through a Fields visitor; WrittenFile adds keys
 * that are only written, and ReadFile turns picture numbers into sprites. A load first writes a
 * fresh State to text and parses it as the defaults, which serve both as fallback values and as
 * the list of known keys. Problems go to the FieldReader, whose first fault is the result of the
 * load.
 */
#include "game/save/main_file.h"

#include <limits>

#include "game/save/fields.h"

namespace vq {
namespace {

constexpr int lastLiftKind = 4;
constexpr int megaDates = 3;
constexpr Fields::Range coordinate{-100000, 100000};

// Indexed by the position in doorSlots, so the order must follow the slots. Back gives the keys
// whichBack, whereBackX and whereBackY, each behind the prefix that keyOf adds.
constexpr std::string_view wayNames[] = {"Back",   "BackR", "Right", "FrontR", "Front",
                                         "FrontL", "Left",  "BackL", "ElevUp", "ElevDown"};

/// The keys of the main file in their order, for writing and for reading.
class MainFile {
 public:
  MainFile(Fields& visitor, State& values) : fields(visitor), state(values) {}
  virtual ~MainFile() = default;

  void list() {
    defaults();
    fields.section("Localization");
    fields.whole("language", state.language, Language::english, Language::japanese);
    doors();
    area();
    quantities();
    time();
    trophies();
    mission();
    fields.section("Dates");
    for (std::size_t n = 0; n < megaDates; ++n) count(fmt::format("dateTrack[0,{}]", n), state.dateTrack[n]);
  }

 protected:
  /// The keys that close the first section and that no load reads.
  virtual void unreadKeys() {}
  virtual Sprite pictureNumbered(std::uint32_t, Sprite current) { return current; }

  /// Saves hold a room or a sound by its position in its list.
  template <typename Of>
  void id(std::string_view name, Of& value) {
    int position = positionOf(value);
    fields.whole(name, position, 0, countOf<Of>() - 1);
    value = idAt<Of>(position);
  }

  Fields& fields;
  State& state;

 private:
  void count(std::string_view name, int& value) { fields.whole(name, value, -largestCount, largestCount); }
  void partner(std::string_view name, Partner& value) {
    fields.whole(name, value, Partner::none, Partner::rizodu);
  }

  void picture(std::string_view name, Sprite& value) {
    std::uint32_t number = value.number();
    // The range admits every 32-bit number, which a double holds exactly, so an unknown picture is
    // caught by pictureNumbered and not here.
    fields.whole(name, number, 0u, std::numeric_limits<std::uint32_t>::max());
    value = pictureNumbered(number, value);
  }

  void layers(std::string_view name, State::Layers& sounds) {
    // The first layer has the bare name and the rest count from 2, so sounds[1] of currentMusic is
    // stored as currentMusic2.
    id(name, sounds[0]);
    for (std::size_t i = 1; i < sounds.size(); ++i) id(fmt::format("{}{}", name, i + 1), sounds[i]);
  }

  void destination(std::string_view name, Destination& value) {
    id(fmt::format("which{}", name), value.room);
    fields.number(fmt::format("where{}X", name), value.point.x, coordinate);
    fields.number(fmt::format("where{}Y", name), value.point.y, coordinate);
  }

  void defaults() {
    fields.section("Defaults");
    fields.text("currentPass", state.currentPass);
    fields.text("playerName", state.playerName);
    fields.whole("checkPoint", state.checkPoint, Checkpoint::none, Checkpoint::afterDate);
    fields.whole("checkSave", state.checkSave, Checkpoint::noSave, Checkpoint::afterDate);
    count("saveInit", state.saveInit);
    count("gameSaved", state.gameSaved);
    fields.whole("gameLoaded", state.gameLoaded, GameLoaded::unknown, GameLoaded::resuming);
    layers("currentMusic", state.currentMusic);
    layers("currentAmb", state.currentAmb);
    destination("Mis", state.whichMis);
    destination("Check", state.whichCheck);
    picture("newEyesSprite", state.newEyesSprite);
    id("nextScene", state.nextScene);
    id("whichSync", state.whichSync);
    unreadKeys();
  }

  void doors() {
    fields.section("Doors");
    fields.whole("whichWay", state.whichWay, Way::back, Way::liftDown);
    count("whichElev", state.whichElev);
    fields.whole("elevType", state.elevType, 0, lastLiftKind);
    for (std::size_t way = 0; way < state.doorSlots.size(); ++way)
      destination(wayNames[way], state.doorSlots[way]);
  }

  void area() {
    fields.section("Area");
    fields.whole("aiStatus", state.aiStatus, AiStatus::available, AiStatus::away);
    fields.whole("currentArea", state.currentArea, Area::home, Area::rift);
    fields.whole("lastMission", state.lastMission, Site::comms, Site::rift);
    id("currentRoom", state.returnPoint.room);
    fields.number("currentX", state.returnPoint.point.x, coordinate);
    fields.number("currentY", state.returnPoint.point.y, coordinate);
    fields.text("areaCounter", state.areaCounter);
    fields.text("countMe", state.countMe);
  }

  void quantities() {
    fields.section("QTY");
    count("qtyPages", state.qtyPages);
    count("qtyBryo", state.qtyBryo);
    count("qtyPtero", state.qtyPtero);
    count("qtyAngio", state.qtyAngio);
    count("pagesFound", state.pagesFound);
    picture("currentItem", state.currentItem);
  }

  void time() {
    fields.section("Time");
    fields.whole("dayTime", state.dayTime, DayTime::waking, DayTime::afterDate);
    fields.whole("whichDay", state.whichDay, prologueDay, lastDay);
    fields.whole("whichAct", state.whichAct, 0, lastAct);
    count("whichMission", state.whichMission);
    id("whichDate", state.whichDate);
    fields.whole("whoDate", state.whoDate, Partner::radove, Partner::rizodu);
    partner("whichMega1", state.whichMega1);
    partner("whichMega2", state.whichMega2);
    partner("whichMega3", state.whichMega3);
    partner("whichComplete", state.whichComplete);
    fields.whole("whichEnd", state.whichEnd, Ending::vornal, Ending::quibri);
    fields.text("bestDateFormal", state.bestDateFormal);
  }

  void trophies() {
    fields.section("Trophies");
    for (std::size_t i = 0; i < state.trophies.size(); ++i)
      count(fmt::format("trophy{:03}", i), state.trophies[i]);
    count("bodyCount", state.bodyCount);
  }

  void mission() {
    fields.section("Mission");
    for (std::size_t m = 0; m < siteCount; ++m)
      for (std::size_t mm = 0; mm < missionColumns; ++mm) {
        // From terraforming on, a site has a single mission, in column 0. The other cells get a
        // range of notStarted alone, so a different number in a file is reset and rejected.
        const bool exists = m < indexOf(Site::terraforming) || mm == 0;
        fields.whole(fmt::format("missions[{},{}]", m, mm), state.missions.rows[m][mm],
                     MissionState::notStarted, exists ? MissionState::dated : MissionState::notStarted);
      }
    // The rift has no parts to find.
    for (std::size_t m = 0; m < indexOf(Site::rift); ++m)
      for (std::size_t mm = 0; mm < missionColumns; ++mm)
        count(fmt::format("missionItems[{},{}]", m, mm), state.missionItems.rows[m][mm]);
    count("subQuests[3,0]", state.subQuests);
  }
};

class WrittenFile : public MainFile {
 public:
  using MainFile::MainFile;

 private:
  // A load does not ask for these, so their values do not reach the state. They are still known
  // keys, and a file without one counts as missing a key in rejectRenamedKeys, because the
  // defaults are written through this class.
  void unreadKeys() override {
    id("whichMsg", state.whichMsg);
    fields.flag("hasMsg", state.hasMsg);
    fields.text("curDateFirst", state.curDateFirst);
    fields.text("curDateLast", state.curDateLast);
    fields.text("curDateHon", state.curDateHon);
    fields.text("curDatePro1", state.curDatePro1);
    fields.text("curDatePro1a", state.curDatePro1a);
    fields.text("curDatePro2", state.curDatePro2);
    fields.text("curDatePro2a", state.curDatePro2a);
    fields.number("DS4sound", state.DS4sound, {0, 1});
    fields.whole("scrn_num", state.scrn_num, 0, largestCount);
    // The visitor takes a reference that it may change, so the constant is copied into a local
    // string.
    std::string version(verNum);
    fields.text("verNum", version);
  }
};

class ReadFile : public MainFile {
 public:
  ReadFile(FieldReader& reader, State& values, const rt::Catalog& catalog)
      : MainFile(reader, values), reader_(reader), catalog_(catalog) {}

 private:
  Sprite pictureNumbered(std::uint32_t number, Sprite) override {
    const Sprite picture = catalog_.findSprite(number);
    // The catalogue's answer is compared with the number asked for. On a mismatch the fault is
    // noted and the state still receives the returned picture.
    if (picture.number() != number) reader_.reject(fmt::format("there is no picture {}", number));
    return picture;
  }

  FieldReader& reader_;
  const rt::Catalog& catalog_;
};

std::string write(State& state) {
  FieldWriter writer;
  WrittenFile(writer, state).list();
  return writer.written();
}

// Goes through the writer, so each listed key has a default without a second list to maintain. The
// counts of mission parts come from missions, as a fresh State does not take them from there
// itself.
std::string readerDefaults(const Missions& missions) {
  State start;
  missions.countParts(start.missionItems);
  start.whichElev = 0;
  start.countMe = "temp";
  return write(start);
}

/// A name that this build does not know, where one that it writes is missing, is that one misspelt. Either
/// alone is a file of another version.
void rejectRenamedKeys(const Ini& file, const Ini& written, FieldReader& reader) {
  // Two passes are needed, as an unknown key matters only if some written key is missing. With
  // whichElv in place of whichElev both hold, and the load is rejected. A file that just lacks
  // whichElev gets the default 0, and one with an extra key but nothing missing is accepted.
  // Passcodes are exempt, as the writer does not list them.
  bool missing = false;
  for (const auto& [section, keys] : written.sections())
    for (const auto& key : keys)
      if (!file.find(section, key.first)) missing = true;
  for (const auto& [section, keys] : file.sections())
    for (const auto& key : keys)
      if (missing && section != "Passcodes" && !written.find(section, key.first))
        return reader.reject(key.first + " is no key of this game");
}

/// No save holds these, so a load normally leaves the built-in codes.
void readPasscodes(FieldReader& reader, Passcodes& codes) {
  codes = {};
  reader.section("Passcodes");
  // A joined code is rebuilt from its parts just before its own entry is read. A part replaced
  // earlier in the loop therefore carries into it, and an entry for the joined code itself still
  // wins, so the order of named() matters.
  for (const auto& [name, code] : codes.named()) {
    if (code == &codes.zizadePass || code == &codes.zeduPass) *code = codes.agPass01b + codes.agPass01a;
    if (code == &codes.davaPass) *code = codes.agPass02a + codes.agPass02b;
    if (code == &codes.rizoduPass) *code = codes.agPass03a + codes.agPass03b;
    reader.text(name, *code);
  }
}

}  // namespace

// Works on its own copy of the state, so the values set below go into the file and not into the
// running game.
std::string inigame_save(State state) {
  state.saveInit = 2;
  state.gameSaved = 1;
  state.gameLoaded = state.checkSave == Checkpoint::noSave ? GameLoaded::unknown : GameLoaded::waiting;
  return write(state);
}

// Fills state and passcodes even when it returns a fault, so a caller must look at the result
// before using them. An empty result means that nothing was rejected.
std::string inigame_load(const Ini& file, const rt::Catalog& catalog, const Missions& missions, State& state,
                         Passcodes& passcodes) {
  const Ini defaults(readerDefaults(missions));
  FieldReader reader(file, defaults);
  if (!file.wellFormed()) reader.reject("a line cannot be read");
  ReadFile(reader, state, catalog).list();
  readPasscodes(reader, passcodes);
  // Comes last, since only the first fault is kept and one about an unreadable line or a bad value
  // should take precedence.
  rejectRenamedKeys(file, defaults, reader);
  return reader.fault();
}

}  // namespace vq
