/*
 * Starts talks with speak, turns their pages through readOn and input events, and checks the
 * pages, timings, recorded keys and the hold on the player. Called without choices, readOn stops
 * at a question and leaves the answer box open, which several tests need before they press or
 * click. The talks share one progress store and record com_tarp1 unless a test gives the talker
 * another globSet, so what one talk records decides what the next one says.
 */
#include "fixture.h"
#include "game/core/fade.h"
#include "game/dialogue/page_shake.h"

namespace vq::test {
namespace {

using TextBoxTest = Dialogue;

TEST_F(TextBoxTest, ReadsItsTableRecordsTheKeyAndThenGivesTheReminder) {
  Talker& talker = speak(plain);
  EXPECT_TRUE(state().cc_control());
  EXPECT_THAT(readOn(*this), ElementsAre("The first page.", "The second page."));
  EXPECT_TRUE(progress().done("com_tarp1"_key));
  EXPECT_FALSE(state().cc_control());

  // The key is recorded by now, so the same talker gives its reminder in place of the two pages.
  talker.diag_textbox();
  EXPECT_THAT(readOn(*this), ElementsAre("Still a crate."));
}

TEST_F(TextBoxTest, KeepsTheTimesThatOthersRelyOn) {
  speak(plain, [](Talker& talker) { talker.first = says("txt_dr_pw"_txt); });
  const auto listening = [this] { return box()->listening(); };
  EXPECT_EQ(runUntil(listening), Frames(10_ticks).count);

  // One press leaves the page fully typed and the next turns it; the box stays open because
  // another page follows.
  press(xKey);
  EXPECT_FALSE(box()->typing());
  press(xKey);
  EXPECT_EQ(state().textBox, TextBox::open);
  // The press that turned the page has already used a frame, which the added 1 accounts for.
  EXPECT_EQ(runUntil(listening) + 1, Frames(14_ticks).count);

  press(xKey);
  EXPECT_EQ(state().textBox, TextBox::closing);
  // The key is recorded as soon as the box starts to close, 8 frames before it is gone.
  EXPECT_TRUE(progress().done("com_tarp1"_key));
  EXPECT_EQ(runUntil([this] { return state().textBox == TextBox::none; }), 8);
  EXPECT_TRUE(state().xPressed);
  EXPECT_EQ(runUntil([this] { return state().canText; }), Frames(15_ticks).count);
  EXPECT_FALSE(state().xPressed);
}

TEST_F(TextBoxTest, ThePanelIsSolidBeforeItsWordsAreUp) {
  speak(plain);
  // Takes the highest alpha among the matching panel sprites in the overlay, and 0 if none is
  // drawn, so an absent panel cannot pass for a solid one.
  const auto panelOpacity = [this] {
    double opacity = 0;
    for (const rt::DrawCommand& command : host.picture.overlay)
      if (const auto* sprite = std::get_if<rt::SpriteCommand>(&command);
          sprite && sprite->sprite == "sprPanel"_spr && sprite->position.x == 301)
        opacity = std::max(opacity, sprite->paint.alpha);
    return opacity;
  };
  run(4_ticks);
  EXPECT_EQ(panelOpacity(), 1) << "the room is not seen through it";
  EXPECT_FALSE(box()->listening());

  // A fade to black takes the panel with it, ahead of the rest, so that no outline is left on the black.
  const objFadeOut& fade = game().spawn<objFadeOut>();
  EXPECT_GE(runUntil([&] { return fade.alpha > 0.5; }, 30_ticks), 0);
  // With the fade at 0.6, for example, the panel must be down to about 0.4.
  EXPECT_NEAR(panelOpacity(), 1 - fade.alpha, 0.01);
}

TEST_F(TextBoxTest, GivesBackOnlyItsOwnHoldWhenItEndsOrItsRoomDoes) {
  speak(plain);
  // A second hold taken while the text is up keeps cc_control true after the talk, although the
  // text's own hold has gone.
  state().holds.take(Hold::scene, Span::rooms);
  readOn(*this);
  EXPECT_TRUE(state().cc_control());
  EXPECT_FALSE(state().holds.holds(Hold::text));
  state().holds.release(Hold::scene);

  speak(plain);
  game().goTo(testRoom);
  run();
  EXPECT_FALSE(state().cc_control());
}

TEST_F(TextBoxTest, ASecondTextWaitsForTheFirst) {
  speak(plain);
  // A key of its own keeps this talk from finding com_tarp1 recorded by the first one and falling
  // back to its reminder.
  speak(asking, [](Talker& talker) { talker.globSet = "com_lamp1"_key; });
  EXPECT_EQ(game().world.all<objTextBox>().size(), 1);
  EXPECT_EQ(readOn(*this).size(), 2);
  EXPECT_THAT(readOn(*this, {square}), ElementsAre("Which one is it?", "You said one.", "And afterwards."));
}

TEST_F(TextBoxTest, AMissingTextStillEnds) {
  speak(TextName{"no such table"});
  EXPECT_THAT(readOn(*this), ElementsAre(""));
  EXPECT_TRUE(progress().done("com_tarp1"_key));
}

TEST_F(TextBoxTest, RecordsWhatItsOwnerAsksFor) {
  struct Case {
    TextName table;
    bool trackAns, dontSet;
    int value;
  };
  // Circle is answer 3, so trackAns records 3 where a finished talk otherwise records 1. dontSet
  // wins over trackAns and leaves 0, and a talk without a question records 1 even with trackAns.
  for (const Case& c : {Case{asking, false, false, 1}, Case{asking, true, false, 3},
                        Case{asking, true, true, 0}, Case{plain, true, false, 1}}) {
    // Without the reset, the second case would meet a finished talk.
    progress().set("com_tarp1"_key, 0);
    speak(c.table, [&](Talker& talker) {
      talker.trackAns = c.trackAns;
      talker.dontSet = c.dontSet;
    });
    // An answer recorded on the way leaves the rest of the talk as it was.
    EXPECT_EQ(readOn(*this, {circle}).size(), c.table == asking ? 3 : 2);
    EXPECT_EQ(progress()["com_tarp1"_key], c.value);
  }
}

TEST_F(TextBoxTest, AnswersCloseRanksAndOnlyThoseOnOfferCanBeTaken) {
  Talker& talker = speak(asking);
  readOn(*this);
  // Triangle is not on offer, so circle starts right where square ends, and the triangle key below
  // must do nothing.
  EXPECT_EQ(answers()->area(circle).y, answers()->area(square).bottom());
  press(trKey.first);
  press(xKey);

  // Pressing on one answer and releasing on another chooses neither.
  host.input.feed(rt::PointerMoved{answers()->area(square).centre()});
  host.input.feed(rt::PointerEvent{rt::PointerButton::primary, true});
  run();
  host.input.feed(rt::PointerMoved{answers()->area(circle).centre()});
  host.input.feed(rt::PointerEvent{rt::PointerButton::primary, false});
  run();
  EXPECT_FALSE(talker.whichAns);

  click(answers()->area(circle).centre());
  EXPECT_EQ(talker.whichAns, circle);
  EXPECT_NEAR(runUntil([this] { return !answers(); }), Frames(26_ticks).count, 1);
}

TEST_F(TextBoxTest, TheFirstQuestionSaysHowToAnswerUntilItIsAnswered) {
  speak(asking);
  readOn(*this);
  ASSERT_TRUE(answers());
  run(5_ticks);
  EXPECT_TRUE(shows("Press 1, 2 or 3, or click an answer."));
  readOn(*this, {square});
  EXPECT_FALSE(box());

  speak(asking, [](Talker& talker) { talker.globSet = "com_book1"_key; });
  readOn(*this);
  ASSERT_TRUE(answers());
  run(5_ticks);
  EXPECT_FALSE(shows("Press 1, 2 or 3"));
}

TEST_F(TextBoxTest, AHeardTopicKeepsItsPlaceAndAFindSoundsLikeOne) {
  Talker& talker = speak(asking, [](Talker& hub) {
    hub.emotes = {{.circle = AiEmote::ohNo}};
    hub.first = [](Talk& talk) {
      talk.block(1).answer(square).heard = true;
      talk.answer(circle).item = true;
    };
  });
  readOn(*this);
  // A heard answer is shown as dashes and refuses its key.
  press(sqKey.first);
  EXPECT_FALSE(talker.whichAns);
  EXPECT_TRUE(shows("---------"));

  press(crKey.second);
  EXPECT_TRUE(playing("sndScanDone"_snd));
  EXPECT_EQ(runUntil([this] { return playing("sndAIemote_ohno"_snd); }), Frames(10_ticks).count);
}

TEST_F(TextBoxTest, AnAnswerBoxThatOutlivesItsTextLeavesTheNextQuestionAlone) {
  speak(asking);
  readOn(*this);
  press(sqKey.first);
  // The answer box is still closing here; it must not take the circle meant for the next question.
  dropText(game());
  Talker& next = speak(asking);
  readOn(*this, {circle});
  EXPECT_EQ(next.whichAns, circle);
}

TEST_F(TextBoxTest, AShakePutsEverythingBackEvenWhenTheRoomEnds) {
  const auto displaced = [this] { return host.picture.overlayOffset != Vec{}; };
  for (const bool leave : {false, true}) {
    speak(plain, [](Talker& talker) { talker.first = pages({1}); });
    const Vec view = game().world.camera.position;
    // If the shake never began, the checks below would pass without testing anything.
    ASSERT_GT(runUntil(displaced, 30_ticks), 0);
    if (leave)
      visit([](RoomSetup&) {});
    else
      runUntil([this] { return !game().world.exists<objDiagFX_shake>(); });
    EXPECT_FALSE(displaced());
    EXPECT_EQ(game().world.camera.position, view);
    // The page outlasts its shake, so it is cleared before the next pass speaks.
    dropText(game());
  }
}

}  // namespace
}  // namespace vq::test
