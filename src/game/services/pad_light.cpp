/*
 * Colours the light bars and plays sounds on the pads' speakers in answer to dialogue, scanning
 * and changes of room. A mission's colour goes into col first; the adopt_ timer or a blink then
 * copies it to col_current, the colour that restore_ brings back. Sounds go through one emitter
 * per pad slot, set up in create. The connected pads are looked up at each use, so pads may come
 * and go.
 */
#include "game/services/pad_light.h"

#include <utility>
#include <vector>

#include "game/core/markers.h"
#include "game/story/loader.h"

namespace vq {
namespace {

constexpr Colour col_off = rt::black;
// Indexed by the mission's site, so the order must match that of Site. answerColours follows
// slotOf(choice) in the same way.
constexpr std::array<Colour, siteCount> col_mission{
    {{224, 96, 96}, {96, 64, 32}, {192, 96, 32}, {128, 160, 96}, {160, 128, 32}, {90, 108, 194}}};
constexpr std::array<Colour, allChoices.size()> answerColours{{{71, 121, 220}, {255, 175, 0}, {230, 5, 7}}};

// The slots come in ascending order, so with pads in slots 1 and 3 playOnFirstPad takes slot 1.
std::vector<int> connectedSlots(const rt::Input& input) {
  std::vector<int> slots;
  for (int slot = 0; slot < rt::Input::padSlots; ++slot)
    if (input.pad(slot).connected) slots.push_back(slot);
  return slots;
}

}  // namespace

void objCTRLPS4::create() {
  persistent = true;
  adopt_.arm(2_ticks);
  findSpeakers();
  if (!stays_) remove();
}

void objCTRLPS4::findSpeakers() {
  for (std::size_t slot = 0; slot < emit.size(); ++slot) {
    emit[slot] = {.listenerMask = 0, .gain = state.DS4sound};
    // Slots count from 0 but the listeners' names from 1: slot 1 looks for a name that starts with
    // "controller2" and contains "speaker". Without a match the mask stays 0.
    const std::string pad = fmt::format("controller{}", slot + 1);
    for (const rt::Listener& listener : game.mixer.listeners)
      if (listener.name.starts_with(pad) && listener.name.find("speaker") != std::string::npos)
        emit[slot].listenerMask = listener.mask;
  }
}

void objCTRLPS4::roomStart() {
  if (game.room() == "loadMission"_room)
    takeColourOf(state.missionIn(MissionState::underWay, Site::terraforming));
}

void objCTRLPS4::roomEnd() {
  if (const auto* loader = world.find<objAudMissCTRL>(); loader && loader->bringsADate())
    takeColourOf(state.missionIn(MissionState::synced, Site::domes));
}

void objCTRLPS4::takeColourOf(std::optional<Mission> mission) {
  // Without a mission the old colour stays and no timer is armed.
  if (!mission) return;
  col = col_mission[indexOf(mission->site)];
  adopt_.arm(4_ticks);
}

void objCTRLPS4::light(Colour colour) {
  for (const int slot : connectedSlots(game.input)) {
    rt::Pad& pad = game.input.pad(slot);
    pad.lit = true;
    pad.lightBar = colour;
  }
}

void objCTRLPS4::blink() {
  // A blink that comes before adopt_ has fired already takes over the new colour. The bar is dark
  // for 6 ticks, then restore_ lights it.
  col_current = col;
  light(col_off);
  restore_.arm(6_ticks);
}

void objCTRLPS4::pageShaken(Sound cry) {
  after(2_ticks, [this, cry] {
    for (const int slot : connectedSlots(game.input)) playOn(slot, cry);
  });
}

void objCTRLPS4::answerTaken(Choice choice, std::optional<AiEmote> emote) {
  // Leaves col_current alone, so that answersGone can bring back the colour from before the
  // answer.
  after(1_ticks, [this, choice] { light(answerColours[slotOf(choice)]); });
  if (!emote) return;
  after(10_ticks, [this, sound = AIemotes[indexOf(*emote)]] {
    // Checked when the sound is due, not when the answer is given: within those 10 ticks a date
    // may have begun or the text box gone.
    if (world.exists<DateMarker>() || state.textBox == TextBox::none) return;
    for (const int slot : connectedSlots(game.input)) playOn(slot, sound);
  });
}

void objCTRLPS4::step() {
  const bool scanning = state.scanning == Scan::running;
  // The exchange stores the new state and returns the old one, so the sound plays only on the step
  // where a scan begins. When scanning stops the flag falls back to false, ready for the next
  // scan.
  const bool heard = std::exchange(scanPlay, scanning);
  if (!scanning) return;
  if (!heard) playOnFirstPad("sndScan"_snd);
  for (const int slot : connectedSlots(game.input))
    if (game.input.pad(slot)[scanButton].released) return playOn(slot, "sndScanNo"_snd);
}

void objCTRLPS4::playOn(int slot, Sound sound) {
  // There are four emitters, for slots 0 to 3; a sound for slot 4 or above is dropped.
  if (indexOf(slot) < emit.size()) game.mixer.playOn(emit[indexOf(slot)], sound);
}

void objCTRLPS4::playOnFirstPad(Sound sound) {
  if (const std::vector<int> slots = connectedSlots(game.input); !slots.empty()) playOn(slots.front(), sound);
}

}  // namespace vq
