/*
 * Types into the terminal by keyboard, mouse and pad, and checks what the entry holds, when a
 * password opens the lock and how the terminal closes. A small talker stands in for a locked door:
 * it supplies the password and notes when the entry is accepted. The fixture starts its dialogue,
 * opens the terminal over it and waits for the key entry to appear, since keys pressed earlier
 * would have no entry to go to. The last tests look at the key layout and the passcodes without a
 * terminal.
 */
#include "game/terminal/terminal.h"

#include <gmock/gmock.h>

#include "game/core/fade.h"
#include "game/dialogue/text_box.h"
#include "game/terminal/key_entry.h"
#include "support/reader.h"

namespace vq::test {
namespace {

using rt::keyOf;

class Lock : public Talker {
 public:
  using Talker::Talker;

  bool opened = false;

  std::string password() const override { return "GO 42"; }
  void entryAccepted() override { opened = true; }
};

class Keyboard : public testing::Test, public Stage {
 protected:
  // The dialogue has to be started before the terminal. The wait is compared exactly, so a change
  // to the 11-tick opening fails in each test that uses this.
  Lock& open(TerminalKind kind) {
    enter([](RoomSetup&) {});
    Lock& lock = game().spawn<Lock>();
    lock.globSet = "com3_dr4F"_key;
    lock.dontSet = true;
    lock.first = says("txt_dr_pwY"_txt);
    lock.diag_textbox();
    scrTerminal(game(), kind);
    EXPECT_EQ(runUntil([this] { return entry(); }), Frames(11_ticks).count);
    return lock;
  }

  objTermKeyEntry* entry() { return game().world.find<objTermKeyEntry>(); }

  /// The colour of the key under the cursor, once it has lit up in this frame's overlay.
  std::optional<Colour> litKey() {
    // With no key more than half lit the result is empty, which equals no colour, so a runUntil on
    // a colour simply keeps waiting.
    for (const rt::DrawCommand& command : host.picture.overlay)
      if (const auto* sprite = std::get_if<rt::SpriteCommand>(&command);
          sprite && sprite->sprite == "sprTermKeyLit"_spr && sprite->paint.alpha > 0.5)
        return sprite->paint.colour;
    return std::nullopt;
  }

  // Control characters stand for keys here: \r is Enter and \b is Backspace.
  void type(std::string_view keys) {
    for (const char key : keys) press(keyOf(key));
  }
};

TEST_F(Keyboard, OnlyTheExactPasswordOpens) {
  const Lock& lock = open(TerminalKind::password);
  // One entry has a space too many, one is a character short and one is empty. After each the
  // entry is cleared, so the next attempt starts afresh.
  for (const std::string_view wrong : {"GO 42 \r", "GO 4\r", "\r"}) {
    type(wrong);
    EXPECT_GE(runUntil([this] { return litKey() == Colour{255, 0, 0}; }, 15_ticks), 0) << wrong;
    run(20_ticks);
    EXPECT_EQ(entry()->playerInput(), "");
    EXPECT_EQ(state().stringMe, game().texts["txt_dr_wrong"_txt]);
    EXPECT_FALSE(progress().touched("com3_dr4F"_key));
  }
  // The X is taken off again, which leaves GO 4, and the 2 from the number pad completes GO 42.
  // The pad's digits must therefore count as ordinary ones.
  type("GOX\b 4");
  press(rt::Key::numpad2);
  press(menuKey);
  EXPECT_EQ(runUntil([&] { return lock.opened; }), Frames(9_ticks).count);
  EXPECT_EQ(litKey(), (Colour{0, 128, 0}));
  EXPECT_TRUE(progress().done("com3_dr4F"_key));
  EXPECT_TRUE(anyFade(game()));
}

TEST_F(Keyboard, ARightPasswordCannotBeCancelledOrWalkedAwayFrom) {
  const Lock& lock = open(TerminalKind::password);
  type("GO 42\r");
  for (int frame = 0; frame < 17; ++frame) press(cancelKey);
  // Here -1 is the wanted result: control stays taken for 25 ticks in spite of the repeated
  // cancelling. Changing the room is what gives it back.
  EXPECT_EQ(runUntil([this] { return !state().cc_control(); }, 25_ticks), -1);
  EXPECT_TRUE(lock.opened);

  game().goTo(testRoom);
  run();
  EXPECT_FALSE(state().cc_control());
}

TEST_F(Keyboard, CancellingGivesControlBackAndDoesNotPause) {
  state().pauseReady = true;
  open(TerminalKind::password);
  // The cancel key could only open the pause menu once pausing is allowed, so the test waits for
  // that; otherwise the check of guiOn would prove nothing.
  ASSERT_GE(runUntil([this] { return state().canPause; }), 0);
  press(cancelKey);
  run(5_ticks);
  EXPECT_EQ(state().terminal, Terminal::closed);
  EXPECT_EQ(state().termType, TerminalKind::resting);
  EXPECT_EQ(state().textBox, TextBox::none);
  EXPECT_FALSE(state().cc_control() || state().guiOn || entry());
  EXPECT_FALSE(progress().touched("com3_dr4F"_key));
}

TEST_F(Keyboard, ANameIsTwelveLettersAtMostAndGoesIntoTheTexts) {
  content.texts.parse(Language::english, "greeting = 'Hello, {playerName}.'", "fixture");
  open(TerminalKind::name);
  // While a name is asked for, the exit key must do nothing, or the letters below would go
  // nowhere.
  click(exitKeyCap().area.centre());
  // The space and the 5 are ignored, and ROSAMUNDELLA fills the twelve places, so XYZ is dropped.
  // Backspace then removes the final A, which leaves Rosamundell.
  type("RO 5SAMUNDELLAXYZ\b\r");
  run(15_ticks);
  EXPECT_EQ(game().texts[TextName{"greeting"}], "Hello, Rosamundell.");
  EXPECT_EQ(state().terminal, Terminal::closed);
}

TEST_F(Keyboard, AMouseAloneTypesAndLeaves) {
  open(TerminalKind::password);
  for (const char key : {'G', ' ', '7', '7', '\b'}) {
    const Rect area = keyCapOf(keyOf(key))->area;
    // The far corner still belongs to the key, whereas the click five units outside the near
    // corner of G, further down, types nothing.
    click({area.right(), area.bottom()});
  }
  click(keyCapOf(keyOf('G'))->area.corner() - Vec{5, 5});
  EXPECT_EQ(entry()->playerInput(), "G 7");
  click(exitKeyCap().area.centre());
  EXPECT_EQ(state().terminal, Terminal::closing);
}

TEST_F(Keyboard, APadAloneTypesWhileTheMouseRestsOnAKey) {
  using enum rt::PadButton;
  host.input.feed(rt::PointerMoved{keyCapOf(keyOf('M'))->area.centre()});
  host.input.feed(rt::PadNotice{0, true, "Xbox Controller"});
  open(TerminalKind::password);
  // Down reaches Q and face1 types it; right and face1 add a W, which face3 deletes. The stick,
  // held for 20 frames, moves one key on to E and no further.
  for (const rt::PadButton button : {down, face1, right, face1, face3}) press(button);
  host.input.feed(rt::StickMoved{0, rt::PadAxis::horizontal, 1});
  run(20_frames);
  press(face1);
  EXPECT_EQ(entry()->playerInput(), "QE");
}

TEST(KeyLayout, TheCursorGoesRoundWideAndUnusedKeys) {
  using enum CursorMove;
  constexpr TerminalKind password = TerminalKind::password;
  constexpr TerminalKind name = TerminalKind::name;
  // The edges do not wrap: right of P is still P. For a name the digits and the space bar are out
  // of use, so Q has nothing above it and V leads straight to B.
  const std::tuple<TerminalKind, char, CursorMove, char> cases[] = {
      {password, 'J', down, ' '}, {password, ' ', right, 'B'},  {password, 'B', left, ' '},
      {password, ' ', up, 'G'},   {password, 'M', right, '\r'}, {password, '\r', left, '\b'},
      {password, '\r', up, '\r'}, {password, 'P', right, 'P'},  {password, 'Q', left, 'Q'},
      {password, 'Q', up, '1'},   {name, 'Q', up, 'Q'},         {name, 'V', right, 'B'},
      {name, 'B', left, 'V'},     {name, 'H', down, 'H'}};
  for (const auto& [kind, from, move, to] : cases)
    EXPECT_EQ(neighbourOf(*keyCapOf(keyOf(from)), move, kind).code, keyOf(to)) << from;
}

TEST(KeyLayout, WideKeysCoverTheirWholeFace) {
  const KeyCap& space = *keyCapOf(keyOf(' '));
  const KeyCap& enter = *keyCapOf(keyOf('\r'));
  EXPECT_EQ(std::pair(space.area.width, space.area.height), std::pair(306.0, 86.0));
  EXPECT_EQ(std::pair(enter.area.width, enter.area.height), std::pair(86.0, 194.0));
  // The results are compared as pointers: a point near either end must give the very same key, not
  // just one with the same code.
  EXPECT_EQ(keyCapAt({space.area.right() - 1, space.area.centre().y}, false), &space);
  EXPECT_EQ(keyCapAt({enter.area.centre().x, enter.area.y + 1}, false), &enter);
}

TEST(Passcodes, CanAllBeTyped) {
  Passcodes passcodes;
  // The pattern allows capitals and digits with single spaces between groups. An empty code, or a
  // space at either end, would fail.
  for (const auto& [name, code] : passcodes.named())
    EXPECT_THAT(*code, testing::MatchesRegex("[A-Z0-9]+( [A-Z0-9]+)*")) << name;
}

}  // namespace
}  // namespace vq::test
