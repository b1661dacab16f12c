/*
 * Offers ready-made sound set-ups for the home base and the first domes mission, a random key
 * click and names for sound groups. The two home base helpers just fill in a controller, which
 * acts on its slots when its room starts, so call them before that.
 */
#include "game/presentation/sound/helpers.h"

#include <array>
#include <utility>

namespace vq {
namespace {

constexpr std::array keySound{"sndGenericButton1"_snd,  "sndGenericButton2"_snd, "sndGenericButton3"_snd,
                              "sndGenericButton4"_snd,  "sndGenericButton5"_snd, "sndGenericButton6"_snd,
                              "sndGenericButton7"_snd,  "sndGenericButton8"_snd, "sndGenericButton9"_snd,
                              "sndGenericButton10"_snd, "sndGenericButton11"_snd};

// The numbers have gaps: 7, for one, has no entry and is reported as "unused".
constexpr std::pair<int, std::string_view> groupNames[] = {
    {0, "always"},  {1, "home"},      {2, "colonyB1"},      {3, "colonyB3"}, {4, "comms1"},
    {5, "comms2"},  {6, "comms3"},    {8, "mines1"},        {9, "mines2"},   {10, "mines3"},
    {11, "domes1"}, {12, "domes2"},   {13, "domes3"},       {14, "radove"},  {15, "vozi"},
    {16, "vovera"}, {17, "rizodu"},   {18, "terraforming"}, {19, "shared"},  {20, "colonyB2"},
    {23, "boot"},   {24, "prologue"}, {27, "homeLastAct"},  {29, "rift"},
};

}  // namespace

void scr_keySound(Game& game) { game.playEffect(game.random.pick(keySound)); }

objSoundBGM& scr_colABGM(objSoundBGM& controller) {
  // Uses loop() because ambience() would put the sound on the effects channel. loop() doesn't
  // register anything, hence the next line.
  controller.loop({.useSound = "sndAmbColA1"_snd, .channel = Channel::music});
  controller.state.currentAmb[0] = "sndAmbColA1"_snd;
  // The hour is checked at this call alone, and nightfall later in the room doesn't take the theme
  // out.
  return afterDark(controller.state) ? controller : controller.theme("sndBGMColA"_snd);
}

objSoundStop& scr_colAstopBGM(objSoundStop& controller) {
  return controller.stop("sndBGMColA"_snd, StopFade::twoSeconds);
}

std::string_view AudioGroupNameSafe(std::optional<int> group) {
  if (!group) return "none";
  for (const auto& [number, name] : groupNames)
    if (number == *group) return name;
  return "unused";
}

void objSoundAgro1::create() {
  // Coming back while the theme plays neither restarts it nor resets its gain.
  if (game.mixer.playing("sndBGMagro1a"_snd)) return;
  game.mixer.loop("sndBGMagro1a"_snd, 2);
  game.mixer.setGain("sndBGMagro1a"_snd, game.options.musicVol);
  state.currentMusic[0] = "sndBGMagro1a"_snd;
}

}  // namespace vq
