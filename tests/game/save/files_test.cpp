/*
 * Checks the text of the save files and of the options file: what is written reads back the same,
 * older sets get defaults, and damage is noticed. The usual path is writeSaveSet from a prepared
 * game, a change to the resulting map of files, then readSaveSet, whose damage text is empty for a
 * whole set. A manifest seals the set, while sets without one are judged by their values alone, so
 * many cases are tried both ways. Hand-edited options are treated differently from saves: they are
 * clamped, not refused.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "game/save/options_file.h"
#include "game/save/save_text.h"
#include "launch.h"
#include "support/folders.h"

namespace vq::test {
namespace {

using testing::HasSubstr;

// Swaps the text between the equals sign and the end of the line. The name must be in the file: a
// failed search gives npos, npos + 1 is 0, and the first line would be replaced. The equals sign
// in the search keeps a name from matching a longer one that starts with it.
std::string withValue(std::string file, const std::string& name, const std::string& value) {
  const std::size_t start = file.find('=', file.find("global." + name + "=")) + 1;
  return file.replace(start, file.find('\n', start) - start, value);
}

TEST(SaveFiles, ReadBackExactlyWhatWasWritten) {
  Launch launch;
  State& state = launch.state();
  // Holds what could break a line of the format: a leading space, quotes, a backslash, an equals
  // sign, brackets, a line break, a semicolon and a letter outside ASCII.
  state.playerName = " \"A\\b\"=[ü]\n; ";
  // As a double, 0.1 + 0.2 is 0.30000000000000004, so the point survives only if all 17 digits are
  // written. The second number needs an exponent or many decimals.
  state.whichCheck = {"colAHallF_act2"_room, {0.1 + 0.2, -1e-7}};
  state.doorSlot(Way::liftDown) = {"riftMain"_room, {3, 4}};
  state.currentItem = "sprIcon"_spr;
  state.currentAmb[5] = "sndButtonX"_snd;
  state.missions[{Site::rift}] = MissionState::dated;
  state.dateTrack = {1, 0, 2};
  state.hasMsg = true;
  launch.progress().set("com_trDone"_key, 3);
  const rt::SaveFiles files = writeSaveSet(launch.game(), Checkpoint::afterDate);

  Launch next;
  const SavedGame saved = readSaveSet(next.game(), files);
  ASSERT_EQ(saved.damage, "");
  EXPECT_EQ(saved.state.playerName, state.playerName);
  EXPECT_EQ(saved.state.whichCheck.point, state.whichCheck.point);
  EXPECT_FALSE(saved.state.hasMsg) << "written, but never read";
  next.state() = saved.state;
  // Has to be set again by hand, because reading leaves it false and the files would differ in
  // that line.
  next.state().hasMsg = true;
  next.progress() = saved.progress;
  // Comparing the rewritten files covers the fields that are not checked one by one above.
  EXPECT_EQ(writeSaveSet(next.game(), Checkpoint::afterDate), files);
}

TEST(SaveFiles, KeepTheirSectionsAndKeys) {
  Launch launch;
  const std::string file = writeSaveSet(launch.game(), Checkpoint::home).at(mainFile);
  std::vector<std::pair<std::string, int>> sections;
  // Steps from line start to line start and stops at the NUL after the last line. A bracket opens
  // a section with a count of 0, and any other line adds one to the latest section, so the file
  // has to begin with a section.
  for (std::size_t at = 0; file[at] != '\0'; at = file.find('\n', at) + 1) {
    if (file[at] == '[')
      sections.emplace_back(file.substr(at + 1, file.find(']', at) - at - 1), 0);
    else
      ++sections.back().second;
  }
  EXPECT_EQ(sections, (decltype(sections){{"Defaults", 40},
                                          {"Localization", 1},
                                          {"Doors", 33},
                                          {"Area", 8},
                                          {"QTY", 6},
                                          {"Time", 12},
                                          {"Trophies", 26},
                                          {"Mission", 34},
                                          {"Dates", 3}}));
  // The kind passed to writeSaveSet ends up in both keys, here as 4 for home.
  EXPECT_THAT(file, HasSubstr("global.checkPoint=4\nglobal.checkSave=4\nglobal.saveInit=2\n"));
  EXPECT_THAT(file, HasSubstr("global.whereElevUpX=512\n"));
  EXPECT_THAT(file, HasSubstr("global.missionItems[0,1]=4\n"));
}

/// As an older version of the game wrote it: without the lines of `keys`, and with no manifest.
rt::SaveFiles olderSet(const Game& game, std::initializer_list<const char*> keys) {
  rt::SaveFiles files = writeSaveSet(game, Checkpoint::morning);
  files.erase(manifestFile);
  for (const char* key : keys) {
    std::string& main = files[mainFile];
    const std::size_t line = main.find(std::string("global.") + key);
    // The + 1 takes the line break along, so no empty line is left behind.
    main.erase(line, main.find('\n', line) + 1 - line);
  }
  return files;
}

TEST(SaveFiles, MissingKeysTakeTheirDefaults) {
  constexpr Mission first{Site::comms};
  Launch launch;
  // Neither value is the default, so the 5 and the 0 below can only come from the reader and not
  // from a leftover line.
  launch.state().missionItems[first] = 1;
  launch.state().whichElev = 5;
  rt::SaveFiles files = olderSet(launch.game(), {"missionItems[0,0]", "whichElev="});
  // A map of an older version lacks keys, one of a later version has more.
  files[itemFile] = fileOf(R"({ "com_conduit": 1.0 })");
  // Position 1 is just behind the opening brace. The comma at the end is valid because the map has
  // further entries after it.
  files[triggerFile].insert(1, R"("from a later version":7,)");

  const SavedGame saved = readSaveSet(launch.game(), files);
  ASSERT_TRUE(saved.resumable()) << saved.damage;
  EXPECT_EQ(saved.state.missionItems[first], 5);
  EXPECT_EQ(saved.state.whichElev, 0);
  EXPECT_TRUE(saved.progress.allDone({"com_conduit"_key, "sys_permUnlock"_key}));
  EXPECT_EQ(saved.progress.triggerCheck().at("from a later version"), 7);
}

/// Replaces the first `from` in a file, which must hold it.
void change(rt::SaveFiles& files, const char* name, const std::string& from, const std::string& to) {
  std::string& file = files.at(name);
  const std::size_t at = file.find(from);
  // Stops only this function, before the replace. The test that called it goes on with the file
  // unchanged.
  ASSERT_NE(at, file.npos) << from;
  file.replace(at, from.size(), to);
}

TEST(SaveFiles, DamageIsFoundWithOrWithoutTheManifest) {
  Launch launch;
  launch.saveMorningOf(2);
  const rt::SaveFiles good = writeSaveSet(launch.game(), Checkpoint::morning);
  // Set after the first set was written, so the two differ in this one progress value and each is
  // whole in itself.
  launch.progress().set("com_trDone"_key);
  const rt::SaveFiles otherGame = writeSaveSet(launch.game(), Checkpoint::morning);

  using Damage = std::function<void(rt::SaveFiles&)>;
  const auto value = [](const char* name, const char* to) {
    return [=](rt::SaveFiles& files) { files[mainFile] = withValue(files[mainFile], name, to); };
  };
  const auto entry = [](const char* file, const std::string& from, const std::string& to) {
    // Captures by value, which copies the strings themselves. The references would be gone by the
    // time the returned function runs.
    return [=](rt::SaveFiles& files) { change(files, file, from, to); };
  };
  // The rows marked false leave only legal values behind, for example a progress value of 1 in
  // place of 0, so nothing but the manifest can tell. The others break a rule of the values: a
  // range, a missing key, or an act that does not fit the day.
  const struct {
    const char* what;
    Damage damage;
    bool seenInTheValues;  ///< Found in a set without a manifest too.
  } cases[] = {
      {"a room out of range", value("whichRight", "60000"), true},
      {"a sound out of range", value("currentMusic3", "-1"), true},
      {"no such picture", value("currentItem", "12345"), true},
      {"not a number", value("whereMisX", "nan"), true},
      {"too large a number", value("currentY", "1e999"), true},
      {"a day after the last", value("whichDay", "17"), true},
      {"half a partner", value("whoDate", "1.5"), true},
      {"a mission that does not exist", value("missions[4,1]", "1"), true},
      {"a broken quote", value("playerName", "\"Pl"), true},
      {"a checkpoint of the wrong kind", value("checkPoint", "1"), true},
      {"no checkpoint", value("checkSave", "-2"), true},
      {"a renamed day", entry(mainFile, "global.whichDay=", "global.whichDax="), true},
      {"a renamed time of day", entry(mainFile, "global.dayTime=", "global.dayTimd="), true},
      {"a NUL before the last line",
       entry(mainFile, "global.dateTrack[0,2]", std::string(1, '\0') + "lobal.dateTrack[0,2]"), true},
      {"an act of another day", value("whichAct", "3"), true},
      {"a mission of a later act", value("missions[1,2]", "1"), true},
      {"two missions under way",
       [](rt::SaveFiles& files) {
         files[mainFile] = withValue(withValue(files[mainFile], "missions[0,0]", "1"), "missions[1,0]", "1");
       },
       true},
      {"a huge progress value", entry(triggerFile, "\"cav_trDone1\":0", "\"cav_trDone1\":1e308"), true},
      {"a negative progress value", entry(triggerFile, "\"cav_trDone1\":0", "\"cav_trDone1\":-1"), true},
      {"half a progress value", entry(triggerFile, "\"cav_trDone1\":0", "\"cav_trDone1\":2.5"), true},
      {"a renamed progress key", entry(itemFile, "\"sys_permUnlock\"", "\"sys_permUnlocj\""), true},
      {"a flipped bit in a name", entry(mainFile, "=\"Player\"", "=\"Plazer\""), false},
      {"a flipped bit in a progress value", entry(triggerFile, "\"cav_trDone1\":0", "\"cav_trDone1\":1"),
       false},
      {"the maps of another game",
       [&](rt::SaveFiles& files) { files[triggerFile] = otherGame.at(triggerFile); }, false},
      {"a damaged manifest", entry(manifestFile, "id=", "id=0"), false},
  };
  Launch before;
  before.saveMorningOf(1);
  for (const auto& [what, damage, seenInTheValues] : cases) {
    SCOPED_TRACE(what);
    // A fresh copy for each row, so that one damage does not carry over to the next.
    rt::SaveFiles files = good;
    damage(files);
    EXPECT_TRUE(readSaveSet(launch.game(), files).damaged());

    // The boot takes the set before it, and moves nothing.
    Launch boot(files);
    // The older set holds day 1 and the damaged one day 2, so the day tells which of them was
    // loaded.
    boot.store.previous = before.store.files;
    ASSERT_TRUE(boot.bootToTitle());
    EXPECT_EQ(boot.state().whichDay, 1);
    EXPECT_EQ(boot.store.files, files);

    // Comes after the comparison with the store, since it changes the files. With the seal gone,
    // only damage that shows in the values may still be found.
    if (files.erase(manifestFile) > 0) {
      EXPECT_EQ(readSaveSet(launch.game(), files).damaged(), seenInTheValues);
    }
  }
  // The manifest is still there in this loop and names files that are missing.
  for (const char* name : {mainFile, itemFile, triggerFile}) {
    rt::SaveFiles files = good;
    files.erase(name);
    EXPECT_TRUE(readSaveSet(launch.game(), files).damaged()) << "without " << name;
  }

  // What a player may change by hand.
  rt::SaveFiles edited = good;
  // The manifest stays in place here too, so neither a changed language, even with spaces around
  // the equals sign, nor an added options file may count as damage.
  change(edited, mainFile, "global.language=0", "global.language = 2");
  edited[optionsFile] = fileOf("[Defaults]\nglobal.musicVol=0\n");
  const SavedGame saved = readSaveSet(launch.game(), edited);
  EXPECT_FALSE(saved.damaged()) << saved.damage;
  EXPECT_EQ(saved.state.language, Language::french);
}

TEST(SaveFiles, NoTruncationPassesForASave) {
  Launch launch;
  const rt::SaveFiles good = writeSaveSet(launch.game(), Checkpoint::morning);
  // The size counts the closing NUL, which may be lost without harm. For a file of the five bytes
  // "a=1", line break and NUL, textEnd is 4 and lastValueEnd is 3.
  const std::size_t textEnd = good.at(mainFile).size() - 1;
  const std::size_t lastValueEnd = good.at(mainFile).rfind('\n');
  for (const bool sealed : {true, false}) {
    rt::SaveFiles files = good;
    if (!sealed) files.erase(manifestFile);
    // Without the manifest, the last line may lose its end of line.
    const std::size_t whole = sealed ? textEnd : lastValueEnd;
    for (std::size_t length = 0; length < good.at(mainFile).size(); ++length) {
      files[mainFile] = good.at(mainFile).substr(0, length);
      // With the manifest, a cut to 4 of those five bytes passes and a cut to 3 is damage. Without
      // it, 3 passes as well, as the value is still complete, and 2 does not.
      ASSERT_EQ(readSaveSet(launch.game(), files).damaged(), length < whole)
          << sealed << " cut to " << length;
    }
  }
  for (const char* name : {itemFile, triggerFile})
    for (std::string_view map = textIn(good, name); !map.empty();) {
      map.remove_suffix(1);
      ASSERT_FALSE(parseJson(map)) << name << " cut to " << map.size();
    }
}

TEST(OptionsFile, IsClampedAndFilledIn) {
  // Mixes line ends, quotes, values out of range, one that is not finite and a line that is no
  // setting. None of them may keep the good values from being read.
  Launch launch(
      {{optionsFile, fileOf("[Defaults]\r\nglobal.musicVol=\"0.25\"\r\nglobal.SFXvol=9\nglobal.winWW=-5\n"
                            "global.winHH=inf\nglobal.winSize=1e30\nglobal.forceInputOR=0\nrubbish")}},
      {.target = Target::switchConsole});
  const Options& options = launch.game().options;
  EXPECT_EQ(options.musicVol, 0.25);
  EXPECT_EQ(options.SFXvol, 1);
  EXPECT_EQ(options.winWW, 320);
  EXPECT_EQ(options.winHH, 1080);
  EXPECT_EQ(options.winSize, 2);
  // Neither key is in the file, and both end up false.
  EXPECT_FALSE(options.crtFilter || options.allowRumble);
  // On this target the 0 in the file does not stand: the override becomes the Switch pad.
  EXPECT_EQ(launch.state().forceInputOR, InputOverride::switchPad);

  const std::string whole = iniOptions_save(launch.game());
  // A cut can leave part of a number: 1080 may arrive as 1, 10 or 108, all below the least height
  // of 180, and must be raised. The last round loads the whole text, so the final comparison
  // starts from complete options.
  for (std::size_t length = 0; length <= whole.size(); ++length) {
    iniOptions_load(launch.game(), whole.substr(0, length));
    ASSERT_GE(options.winHH, 180) << length;
  }
  EXPECT_EQ(iniOptions_save(launch.game()), whole);
}

/// Saves hold rooms and sounds by their places in the game's lists; if a place moved, old saves would
/// wake in the wrong room. This set was written by an earlier build, on the morning of day 3.
TEST(SaveFiles, ASetWrittenByAnEarlierBuildLoadsWhole) {
  const std::filesystem::path folder = support::sourceFolder() / "tests/game/save/earlier";
  rt::SaveFiles files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Opened as binary so that the bytes reach the reader untouched, with no line ends translated.
    // The file names become the keys of the map, as in a set from writeSaveSet.
    std::ifstream file(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(file), {}};
  }
  Launch launch;
  const SavedGame saved = readSaveSet(launch.game(), files);
  ASSERT_EQ(saved.damage, "");
  EXPECT_EQ(saved.state.whichDay, 3);
  // Rooms and sounds from different parts of the lists are compared by name, so a shift in the
  // numbering shows up here even if the set still loads without damage.
  EXPECT_EQ(saved.state.returnPoint.room, "aiRoom"_room);
  EXPECT_EQ(saved.state.whichMis.room, "colAMission"_room);
  EXPECT_EQ(saved.state.whichCheck.room, "colAHallF"_room);
  EXPECT_EQ(saved.state.whichDate, "dateVovera01_00"_room);
  EXPECT_EQ(saved.state.currentMusic[0], "sndBGMColA"_snd);
  EXPECT_EQ(saved.state.currentAmb[1], "sndAMBholosim"_snd);
  EXPECT_EQ(saved.progress["cla_myBed"_key], 1);
  EXPECT_EQ(saved.progress["cav3_holoTableD"_key], 4);
  EXPECT_EQ(saved.progress["clb_serv3Done"_key], 1);
}

}  // namespace
}  // namespace vq::test
