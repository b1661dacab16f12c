// The tool itself. The game is played through by the entries at the end of tests/CMakeLists.txt.

#include "playthrough/run.h"

#include <gmock/gmock.h>

#include "game/content.h"
#include "game/dialogue/item.h"
#include "game/player/doors.h"
#include "game/player/player.h"
#include "game/player/switch.h"
#include "rehearsal/occasion.h"
#include "support/folders.h"
#include "support/stage.h"

namespace {

using namespace vq;
using playthrough::InputKind;
using playthrough::Request;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Plays whole games with the tool in a temporary folder. Rooms are replaced before play() is
// called; each test loads its own content, so a replacement does not reach the next test. Two
// calls of play() in one test share the folder and the content, but each makes a new Run.
class Playing : public testing::Test {
 protected:
  /// Returns the transcript.
  std::string play(Request request) {
    request.transcript = folder / "transcript";
    {
      // The block ends the run before its transcript is read back, so nothing of it can still be
      // waiting in an open file. An exception from play() leaves outcome as it was.
      playthrough::Run run(request, test::bakedCatalog(), content);
      run.play();
      outcome = run.outcome();
    }
    return folder.read("transcript");
  }

  /// The first room that is played becomes this one.
  void beginIn(std::function<void(RoomSetup&)> setUp) {
    // The intro is cut down to a stub that spawns objPlayer and ends the scene before it goes on
    // to shuttleBay.
    content.rooms.replace("introCredits"_room, [](RoomSetup& room) {
      room.game.spawn<objPlayer>();
      room.state.endScene();
      room.game.goTo(shuttleBay);
    });
    content.rooms.replace(shuttleBay.room, std::move(setUp));
  }

  /// The game begins with the player home from the rift, beside the broken core.
  void beginAtTheBrokenCore(std::array<Partner, 3> partners) {
    // The partners are captured by value, since the room is set up during play(), after this
    // function has returned.
    content.rooms.replace("introCredits"_room, [partners](RoomSetup& room) {
      std::tie(room.state.whichMega1, room.state.whichMega2, room.state.whichMega3) =
          std::tuple(partners[0], partners[1], partners[2]);
      rehearsal::sendTo(room.game, "aiRoom_act4"_room, {.day = lastDay, .time = DayTime::back});
    });
  }

  const support::TempFolder folder;
  Content content = loadContent(support::bakedFolder());
  std::string outcome;
};

TEST(Clues, ACodeIsKnownOnceItOrAllOfItsPiecesHaveBeenShown) {
  playthrough::Clues clues;
  clues.read("Dome 40, week 17.#The first word is SOUP; a gannet ate 16308 CARROTS FOR tea.");
  // 4017 is put together from 40 and 17, and SOUP FOR from two words in capitals.
  for (const char* code : {"CARROTS", "4017", "SOUP FOR"}) EXPECT_TRUE(clues.spell(code)) << code;
  // SEVEN was not shown, 6308 is only the tail of 16308, and the gannet was not in capitals. An
  // empty code does not count as known.
  for (const char* code : {"SOUP FOR SEVEN", "6308", "GANNET", ""}) EXPECT_FALSE(clues.spell(code)) << code;
  clues.forget();
  clues.read("Room 5, bed 2.");
  // Only 52, from 5 and 2, fits the new text: forget() has dropped the earlier pieces. The
  // std::string makes == compare characters, not pointers.
  for (const char* code : {"CARROTS", "4017", "52"})
    EXPECT_EQ(clues.spell(code), code == std::string("52")) << code;
}

TEST(Clues, ANameWrittenWithItsCapitalIsKnownInTheCapitalsThatAKeypadTypes) {
  playthrough::Clues clues;
  clues.read("« Pour William, qui réparait le câble. » Seven books. For SOUP.");
  for (const char* code : {"WILLIAM", "William", "POUR", "SOUP"}) EXPECT_TRUE(clues.spell(code)) << code;
  // Any word may start a sentence, so a capital makes no piece of a longer code.
  for (const char* code : {"QUI", "CABLE", "WILLIAMS", "POUR WILLIAM", "SOUP FOR SEVEN"})
    EXPECT_FALSE(clues.spell(code)) << code;
}

TEST(Request, NamesTheEndingsAndThePartnersAsTheGameDoes) {
  const auto parse = [](std::vector<std::string> words) {
    std::vector<char*> argv;
    // The pointers lead into words, which lives until the lambda returns. No program name stands
    // in front of them.
    for (std::string& word : words) argv.push_back(word.data());
    return Request::parse(argv);
  };
  const std::pair<const char*, Partner> partners[] = {{"radove", Partner::radove},
                                                      {"vozi", Partner::vozi},
                                                      {"vovera", Partner::vovera},
                                                      {"rizodu", Partner::rizodu}};
  for (const auto& [name, partner] : partners) EXPECT_EQ(parse({"--partner", name}).partner, partner) << name;
  const Request both = parse({"--ending", "quibri", "--aim"});
  EXPECT_EQ(both.ending, Ending::quibri);
  EXPECT_TRUE(both.aim);
  EXPECT_EQ(parse({"--ending", "vornal"}).ending, Ending::vornal);
  EXPECT_FALSE(parse({}).ending || parse({}).partner || parse({}).aim) << "the seed decides";
  EXPECT_THROW(parse({"--partner", "tally"}), std::invalid_argument);
}

TEST_F(Playing, TheSameSeedGivesTheSameRunEvenInChaos) {
  const std::string first = play({.seed = 7, .untilDay = 0, .chaos = true});
  EXPECT_EQ(play({.seed = 7, .untilDay = 0, .chaos = true}), first);
  // Without this, a tool that ignored its seed would pass.
  EXPECT_NE(play({.seed = 8, .untilDay = 0, .chaos = true}), first);
}

TEST_F(Playing, ASavedGameOnDiskIsContinued) {
  EXPECT_THAT(play({.untilDay = 1, .saves = folder / "saves"}), HasSubstr("== cutNameEntry"));
  // The second run finds the saves of the first in the same folder, so it wakes on day 1 without
  // passing through cutNameEntry.
  EXPECT_THAT(play({.untilDay = 1, .saves = folder / "saves"}),
              AllOf(Not(HasSubstr("== cutNameEntry")), HasSubstr("== colAPlayerRoom (day 1, waking)")));
}

TEST_F(Playing, ASoftLockIsReportedWithTheRoomTheClockAndTheSeed) {
  // An empty room has no exit and nothing to use, so the run cannot get on. The seed in the
  // message lets the same run be repeated.
  beginIn([](RoomSetup&) {});
  EXPECT_THAT([&] { play({.seed = 12}); },
              ThrowsMessage<std::runtime_error>(
                  AllOf(HasSubstr("in colAMission"), HasSubstr("day -1, mission"), HasSubstr("seed 12"))));
}

TEST_F(Playing, EveryInputBacksOutOfALockAndTypesItsCodeOnlyAfterReadingIt) {
  // The note with the code is there for one setting of two dials in the next room.
  beginIn([](RoomSetup& room) {
    passwordExit(room, Vec{200, 110}, {Way::back, {"commsA2F"_room, "stairs-down"}, "txt_com_drA2"_txt},
                 {.globSet = "com3_dr4F"_key, .pwLock = "7 GANNETS"});
    openExit(room, "hall-door", {Way::back, {"commsA1F"_room, "way-out"}, "txt_com_drA1"_txt});
    const Script words = [](Talk& talk) { talk.say("The code is GANNETS, after a 7."); };
    // Of the four settings of the two switches, only clb_server01 not done with clb_server02 done
    // brings out the note. That is decided when the room is set up, so the player has to throw a
    // switch next door and come back.
    if (room.done("clb_server01"_key) || !room.done("clb_server02"_key)) return;
    item(room, Vec{170, 150},
         {.globSet = "com_book1"_key, .myLabel = "txt_locked"_txt, .first = words, .again = words});
  });
  content.rooms.replace("commsA1F"_room, [](RoomSetup& room) {
    openExit(room, "way-out", {Way::front, shuttleBay, "txt_com_dr0e"_txt});
    switchAt(room, "books", {.globSet = "clb_server01"_key, .toggle = Switch::onOff});
    switchAt(room, "wrappers", {.globSet = "clb_server02"_key, .toggle = Switch::onOff});
  });
  // Reaching this room sets day 1, which meets untilDay and so ends the run.
  content.rooms.replace("commsA2F"_room, [](RoomSetup& room) { room.state.whichDay = 1; });

  for (const InputKind input : {InputKind::keyboard, InputKind::mouse, InputKind::pad, InputKind::touch}) {
    const std::string transcript = play({.input = input, .untilDay = 1});
    // find() gives npos, the largest value, for a missing text, so a run that does not show the
    // code fails too.
    EXPECT_LT(transcript.find("GANNETS"), transcript.find("== commsA2F")) << transcript;
  }
}

TEST_F(Playing, TheLastDayEndsOnATitleThatOffersOnlyANewGame) {
  using enum Partner;
  beginAtTheBrokenCore({radove, vozi, radove});
  struct Case {
    InputKind input;
    bool restart;
    Ending ending;
    const char* granted;  ///< A touch build has no store.
  };
  for (const auto [input, restart, ending, granted] : {
           Case{InputKind::keyboard, false, Ending::quibri, "20, 21, 23 (3)"},
           Case{InputKind::touch, false, Ending::quibri, "none (0)"},
           Case{InputKind::pad, true, Ending::quibri, "20, 21, 23 (3)"},
           Case{InputKind::keyboard, false, Ending::vornal, "20, 22 (2)"},
           Case{InputKind::mouse, true, Ending::vornal, "20, 22 (2)"},
       }) {
    // The limit lies one day past the last, so the run is not stopped before the ending.
    const std::string transcript =
        play({.input = input, .untilDay = lastDay + 1, .restart = restart, .ending = ending});
    const bool alone = ending == Ending::vornal;
    std::vector<std::size_t> order;
    for (const char* room : {"== cut_day16_end02", alone ? "== cutEndVornal10" : "== cutEndQuibri04",
                             "== titleEndCredits", "== titleTheEnd", "== saveReset"})
      order.push_back(transcript.find(room));
    // Searched from the back, so that an earlier visit to the same title does not count.
    order.push_back(transcript.rfind("== titleNew"));
    EXPECT_TRUE(std::ranges::is_sorted(order) && order.front() != transcript.npos) << transcript;
    // The evening in the AI room is resumed with the ending that was chosen, and its theme.
    const std::size_t relaunch = transcript.find("launched again", order.front());
    EXPECT_EQ(relaunch < order[1], restart) << transcript;
    EXPECT_THAT(outcome, HasSubstr(fmt::format("the {} ending\nmega dates with Radove, Vozi and Radove",
                                               alone ? "Vornal" : "Quibri")));
    EXPECT_THAT(outcome, HasSubstr(fmt::format("granted: {}", granted)));
  }
}

TEST_F(Playing, AGameQuitOnTheGoodbyeCardIsContinuedUntilTheCardIsAnswered) {
  beginAtTheBrokenCore({Partner::radove, Partner::vozi, Partner::radove});
  // A copy of the real set-up, taken before the room is replaced, so that the card still works as
  // usual underneath.
  const auto card = content.rooms["titleTheEnd"_room].setUp;
  bool quit = false;
  content.rooms.replace("titleTheEnd"_room, [card, &quit](RoomSetup& room) {
    card(room);
    // The first time, the player quits from the card's pause menu before starting over.
    if (!std::exchange(quit, true)) room.game.exit = Game::Exit::quit;
  });
  const std::string transcript = play({.untilDay = lastDay + 1, .ending = Ending::quibri});
  // If titleTheEnd is missing, the inner find gives npos, and the outer search starts there and
  // finds nothing either.
  const std::size_t relaunch = transcript.find("launched again", transcript.find("== titleTheEnd"));
  ASSERT_NE(relaunch, transcript.npos) << transcript;
  EXPECT_NE(transcript.find("== saveReset", relaunch), transcript.npos) << transcript;
  EXPECT_THAT(outcome, HasSubstr("the Quibri ending\nmega dates with Radove, Vozi and Radove"));
}

}  // namespace
