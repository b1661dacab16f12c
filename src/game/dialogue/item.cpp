/*
 * Runs an item from the confirm press to its removal. touch opens the text, textClosing records
 * the reading, and textClosed starts what follows for a one-shot item: the counter, then either a
 * sound or the fade to the taking scene. The steps are spaced by short delays and depend on that
 * order.
 */
#include "game/dialogue/item.h"

#include <utility>

#include "game/presentation/sound/room_sound.h"

namespace vq {
namespace {

constexpr int readTooEarly = 2;

}  // namespace

objIntItem::objIntItem(Game& owner, ItemSettings settings)
    : Fixture(owner, settings), settings_(std::move(settings)) {}

std::string objIntItem::name() const {
  const bool ready = progress.done(settings_.allowItem) && !progress.done(globSet);
  return ready && game.texts.has(ownTable(), {0, 1}) ? otherName() : Fixture::name();
}

void objIntItem::touch() {
  if (disabled() || state.scanning != Scan::none) return;
  // Another thing that already holds the label keeps it, and the item then goes no further unless
  // the player is on it.
  if (!state.labelOn) claim(name(), Action::confirm);
  if (!onMe()) return;
  showTapButton();

  const bool free = state.textBox == TextBox::none && state.canText && !state.xPressed && !state.cc_control();
  if (!pushed() || !free || !globSet) return;
  diag_textbox();
  game.playEffect(rereading() ? settings_.againSound
                  : lacking() ? settings_.refusalSound
                              : settings_.useSound);
}

// With allowItem set, a reading that came too early has touched the key without making it done, so
// it does not count as read.
bool objIntItem::readBefore() const {
  return settings_.allowItem ? progress.done(globSet) : progress.touched(globSet);
}

void objIntItem::textClosing() {
  if (progress.done(globSet)) return;
  // A one-shot item records 1 even while allowItem is lacking.
  progress.set(globSet, lacking() && !settings_.oneShot ? readTooEarly : 1);
}

void objIntItem::textClosed() {
  if (!settings_.oneShot || rereading()) return;
  if (!settings_.animated) frame = 1;
  if (settings_.takeMe) state.holds.take(Hold::item, Span::rooms);
  after(2_ticks, [this] { afterUse(); });
}

void objIntItem::afterUse() {
  progress.add(settings_.trackCount);
  if (!settings_.takeMe) return game.playEffect(settings_.useSound);
  state.playerState = PlayerState::frozen;
  after(2_ticks, [this] { take_.start(); });
}

void objIntItem::carryOff() {
  for (objSoundVol* volume : world.all<objSoundVol>()) volume->taking = true;
  state.returnPoint = game.here();
  game.goTo({"cutTakeItem"_room, {160, 90}});
}

objIntItem& item(RoomSetup& room, Where where, ItemSettings settings) {
  return room.place<objIntItem>(where, std::move(settings));
}

}  // namespace vq
