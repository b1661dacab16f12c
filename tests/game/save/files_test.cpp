#include <gmock/gmock.h>

#include "game/save/options_file.h"
#include "game/save/save_text.h"
#include "launch.h"

namespace vq::test {
namespace {

using testing::HasSubstr;

std::string withValue(std::string file, const std::string& name, const std::string& value) {
  const std::size_t start = file.find('=', file.find("global." + name + "=")) + 1;
  return file.replace(start, file.find('\n', start) - start, value);
}

TEST(SaveFiles, ReadBackExactlyWhatWasWritten) {
  Launch launch;
  State& state = launch.state();
  state.playerName = " \"A\\b\"=[ü]\n; ";
  state.whichCheck = {Room::colAHallF_act2, {0.1 + 0.2, -1e-7}};
  state.doorSlot(Way::liftDown) = {Room::riftMain, {3, 4}};
  state.currentItem = "sprIcon"_spr;
  state.currentAmb[5] = sndButtonX;
  state.missions[{Site::rift}] = MissionState::dated;
  state.dateTrack = {1, 0, 2};
  state.hasMsg = true;
  launch.progress().set(com_trDone, 3);
  const rt::SaveFiles files = writeSaveSet(launch.game(), Checkpoint::afterDate);

  Launch next;
  const SavedGame saved = readSaveSet(next.game(), files);
  ASSERT_EQ(saved.damage, "");
  EXPECT_EQ(saved.state.playerName, state.playerName);
  EXPECT_EQ(saved.state.whichCheck.point, state.whichCheck.point);
  EXPECT_FALSE(saved.state.hasMsg) << "written, but never read";
  next.state() = saved.state;
  next.state().hasMsg = true;
  next.progress() = saved.progress;
  EXPECT_EQ(writeSaveSet(next.game(), Checkpoint::afterDate), files);
}

TEST(SaveFiles, KeepTheirSectionsAndKeys) {
  Launch launch;
  const std::string file = writeSaveSet(launch.game(), Checkpoint::home).at(mainFile);
  std::vector<std::pair<std::string, int>> sections;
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
  EXPECT_THAT(file, HasSubstr("global.checkPoint=4\nglobal.checkSave=4\nglobal.saveInit=2\n"));
  EXPECT_THAT(file, HasSubstr("global.whereElevUpX=512\n"));
  EXPECT_THAT(file, HasSubstr("global.missionItems[0,1]=4\n"));
}

TEST(SaveFiles, MissingKeysTakeTheirDefaults) {
  constexpr Mission first{Site::comms};
  Launch launch;
  launch.state().missionItems[first] = 1;
  launch.state().whichElev = 5;
  rt::SaveFiles files = writeSaveSet(launch.game(), Checkpoint::morning);
  for (const char* key : {"missionItems[0,0]", "whichElev="})
    files[mainFile][files[mainFile].find(key)] = 'x';
  files[itemFile] = fileOf(R"({ "com_conduit": 1.0, "from a later version": 7 })");

  const SavedGame saved = readSaveSet(launch.game(), files);
  ASSERT_TRUE(saved.resumable()) << saved.damage;
  EXPECT_EQ(saved.state.missionItems[first], 5);
  EXPECT_EQ(saved.state.whichElev, 0);
  EXPECT_TRUE(saved.progress.allDone({com_conduit, sys_permUnlock}));
  EXPECT_EQ(saved.progress.itemCheck().at("from a later version"), 7);
}

TEST(SaveFiles, ABadValueIsDamage) {
  Launch launch;
  const rt::SaveFiles good = writeSaveSet(launch.game(), Checkpoint::morning);
  const std::pair<const char*, const char*> faults[] = {
      {"whichRight", "60000"}, {"currentMusic3", "-1"}, {"currentItem", "12345"}, {"whereMisX", "nan"},
      {"currentY", "1e999"},   {"whichDay", "17"},      {"whoDate", "1.5"},       {"missions[4,1]", "1"},
      {"playerName", "\"Pl"},  {"checkPoint", "1"},     {"checkPoint", "5"},      {"checkSave", "-2"}};
  for (const auto& [name, value] : faults) {
    rt::SaveFiles files = good;
    files[mainFile] = withValue(files[mainFile], name, value);
    EXPECT_TRUE(readSaveSet(launch.game(), files).damaged()) << name << '=' << value;
  }
  for (const char* name : {mainFile, itemFile, triggerFile}) {
    rt::SaveFiles files = good;
    files.erase(name);
    EXPECT_TRUE(readSaveSet(launch.game(), files).damaged()) << "without " << name;
  }
}

TEST(SaveFiles, NoTruncationPassesForASave) {
  Launch launch;
  const rt::SaveFiles good = writeSaveSet(launch.game(), Checkpoint::morning);
  rt::SaveFiles files = good;
  const std::size_t lastValueEnd = good.at(mainFile).rfind('\n');
  for (std::size_t length = 0; length < good.at(mainFile).size(); ++length) {
    files[mainFile] = good.at(mainFile).substr(0, length);
    ASSERT_EQ(readSaveSet(launch.game(), files).damaged(), length < lastValueEnd) << "cut to " << length;
  }
  for (const char* name : {itemFile, triggerFile})
    for (std::string_view map = textIn(good, name); !map.empty();) {
      map.remove_suffix(1);
      ASSERT_FALSE(parseJson(map)) << name << " cut to " << map.size();
    }
}

TEST(OptionsFile, IsClampedAndFilledIn) {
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
  EXPECT_FALSE(options.crtFilter || options.allowRumble);
  EXPECT_EQ(launch.state().forceInputOR, InputOverride::switchPad);

  const std::string whole = iniOptions_save(launch.game());
  for (std::size_t length = 0; length <= whole.size(); ++length) {
    iniOptions_load(launch.game(), whole.substr(0, length));
    ASSERT_GE(options.winHH, 180) << length;
  }
  EXPECT_EQ(iniOptions_save(launch.game()), whole);
}

}  // namespace
}  // namespace vq::test
