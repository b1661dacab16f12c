/*
 * Turns taps, pad buttons and typed keys into a password or a name, and judges it on Enter. The
 * devices all lead to press, which drops keys while an answer is pending and lets the rest close
 * the terminal, start the check or edit the text. Two timers carry a submission on: check after 2
 * ticks, then, if it passes, accept after 7 more. A refusal empties the text and typing resumes.
 */
#include "game/terminal/key_entry.h"

#include <cctype>

#include "game/core/fade.h"
#include "game/dialogue/text_box.h"
#include "game/player/input.h"
#include "game/presentation/sound/helpers.h"
#include "game/terminal/terminal.h"
#include "game/text/language.h"

namespace vq {
namespace {

// Keeps the first character and lowers the rest, so "ADA" becomes "Ada"; an empty text stays
// empty.
std::string capitalised(std::string capitals) {
  for (std::size_t i = 1; i < capitals.size(); ++i)
    capitals[i] = static_cast<char>(std::tolower(capitals[i]));
  return capitals;
}

}  // namespace

objTermKeyEntry::objTermKeyEntry(Game& owner, objTermKeyHilight& cursor)
    : TerminalPiece(owner), cursor_(cursor) {}

void objTermKeyEntry::create() {
  if (const auto* box = world.find<objTextBox>()) asker_ = box->curObj();
  // The password belongs to the talker behind the text box; without one, currentPass keeps its
  // value.
  if (!naming() && asker_) state.currentPass = asker_->password();
}

void objTermKeyEntry::work() {
  if (!game.host.window.focused || state.guiOn) return;
  if (!game.build.console()) readPointer();
  if (padAllowed(state)) readPad();
  if (!game.build.console() && keysAllowed(state)) readKeys();
}

void objTermKeyEntry::readPointer() {
  const rt::Pointer& pointer = game.input.pointer();
  if (!pointer.primary().pressed) return;
  const bool withExit = game.build.touch() || inputInUse(game) == PromptMode::touch;
  if (const KeyCap* key = keyCapAt(pointer.position, withExit)) choose(*key);
}

void objTermKeyEntry::readPad() {
  const rt::Pad& pad = game.pad();
  if (pad[state.xButton].pressed) choose(cursor_->key());
  if (pad[sqButton].pressed) press(backKey);
  if (pad[scanButton].pressed) press(menuKey);
  if (pad[state.crButton].pressed) press(cancelKey);
}

void objTermKeyEntry::readKeys() {
  // The cancel key has its cap off the grid, where keyCapOf does not look.
  for (const rt::Key code : game.input.keysPressed())
    if (const KeyCap* key = code == cancelKey ? &exitKeyCap() : keyCapOf(code)) choose(*key);
}

void objTermKeyEntry::choose(const KeyCap& key) {
  if (listening()) cursor_->moveTo(key);
  press(key.code);
}

void objTermKeyEntry::press(rt::Key code) {
  // With a name, keyAccepted refuses cancelKey, so the cancel branch below serves the other
  // keyboards.
  if (!listening() || !keyAccepted(code, state.termType)) return;
  if (code == cancelKey)
    scrTerminalClose(game, TerminalClose::cancel);
  else if (code == menuKey)
    check_.arm(2_ticks);
  else
    scrKeyInput(code);
}

void objTermKeyEntry::scrKeyInput(rt::Key code) {
  game.log("scrKeyInput({}) is being called; termType={}; playerInput='{}'; inputAmount={}/{}", indexOf(code),
           indexOf(state.termType), playerInput_, playerInput_.size(), inputMax());
  // Erasing an empty text passes both branches and does nothing, as does a character beyond
  // inputMax.
  if (code == backKey && !playerInput_.empty()) {
    playerInput_.pop_back();
    game.playEffect("sndTermNo"_snd);
  } else if (code != backKey && playerInput_.size() < inputMax()) {
    playerInput_ += static_cast<char>(code);
    scr_keySound(game);
  }
}

void objTermKeyEntry::check() {
  if (!naming() && playerInput_ != state.currentPass) return refuse();
  if (naming()) state.playerName = capitalised(playerInput_);
  game.playEffect("sndDoorLock_open"_snd);
  cursor_->show(Verdict::accepted);
  // While this timer runs, listening is false, and the green mark can be seen before the terminal
  // closes.
  accept_.arm(7_ticks);
}

void objTermKeyEntry::refuse() {
  game.playEffect("sndDoorLock_closed"_snd);
  cursor_->show(Verdict::refused);
  playerInput_.clear();
  if (auto* box = world.find<objTextBox>()) box->interject(game.texts.line("txt_dr_wrong"_txt, {0, 0}));
}

void objTermKeyEntry::accept() {
  // Building the texts again embeds the new name, which check has just stored.
  if (naming())
    buildTexts(game);
  else if (asker_)
    progress.set(asker_->globSet);
  startFade(game);
  scrTerminalClose(game, TerminalClose::done);
  // asker_ was taken at creation, so it can still be told after the call above has closed the
  // text.
  if (asker_) asker_->entryAccepted();
}

void objTermKeyEntry::drawOverlay(Draw& draw) {
  draw.alpha = alpha;
  draw.font = state.diag_font;
  draw.colour = cMain1;
  draw.text(playerInput_, {(State::guiTL + State::guiTTR) / 2, state.guiBL - 58.0},
            {.horizontal = rt::Align::centre, .vertical = rt::Align::centre});
  draw.alpha = 1;
}

}  // namespace vq
