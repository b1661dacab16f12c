/*
 * Gives the dialogue tests an empty room with the player at a known place, two short text tables,
 * and ways to open a text and find its boxes.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/dialogue/answer_box.h"
#include "game/player/player.h"
#include "support/reader.h"

namespace vq::test {

using enum Choice;
using testing::ElementsAre;

/// The player stands in `here` of an empty room, and a few short tables are at hand.
class Dialogue : public testing::Test, public Stage {
 protected:
  static constexpr Rect here{140, 100, 40, 30};
  static constexpr Vec elsewhere{40, 150};
  static constexpr TextName plain{"plain"};
  static constexpr TextName asking{"asking"};

  Dialogue() {
    // The empty strings hold their slots open, so that "Still a crate." stays the fourth head and
    // "Three" the third answer.
    content.texts.parse(Language::english, R"(
      [plain]
      head = ["Crate", "Open crate", "", "Still a crate."]
      pages = ["The first page.", "[sad shake] The second page."]
      [asking]
      head = ["Notes"]
      pages = ["Which one is it?"]
      answers = ["One", "", "Three"]
      replies = ["You said one.", "", "You said three."]
      pages2 = ["And afterwards."]
    )",
                        "fixture");
  }

  void visit(std::function<void(RoomSetup&)> setUp) {
    enter([setUp](RoomSetup& room) {
      // The player is placed first, so that what setUp adds finds them already at the centre, 160,
      // 115.
      room.game.ensure<objPlayer>().placeAt(here.centre());
      setUp(room);
    });
  }

  /// Something that has just opened its text.
  Talker& speak(
      TextName table, const std::function<void(Talker&)>& prepare = [](Talker&) {}) {
    if (game().room() != testRoom) visit([](RoomSetup&) {});
    Talker& talker = game().spawn<Talker>();
    talker.globSet = "com_tarp1"_key;
    talker.table = table;
    // Runs after the defaults and before the text opens, so a test can still replace the key and
    // the table.
    prepare(talker);
    talker.diag_textbox();
    return talker;
  }

  objTextBox* box() { return game().world.find<objTextBox>(); }
  objAnswers* answers() { return game().world.find<objAnswers>(); }
};

}  // namespace vq::test
