/*
 * Holds helpers shared by several chains of scenes, for sound, sky and two-way questions.
 */
#include "game/scenes/staging.h"

#include "game/presentation/sound/room_sound.h"

namespace vq {

void heardHere(RoomSetup& room, Sound sound, double volume) {
  room.add<objSoundBGM>().loop({.useSound = sound, .vol = volume, .thisRoomSFX = true});
}

void skyOfTheDay(RoomSetup& room) {
  if (room.state.whichDay == lastDay) room.game.world.layerInSlot(0)->image = "bgMainIntroSky2"_spr;
}

Script eitherOr(TextName question, Option first, Option second) {
  // Copies the question and options, because the script runs after this call returns. The first
  // option goes to square, the second to triangle.
  return [=](Talk& talk) {
    talk.say(question).offer({first.answer, second.answer});
    talk.answer(Choice::square).reply = {talk.game.texts[first.reply]};
    talk.answer(Choice::triangle).reply = {talk.game.texts[second.reply]};
  };
}

}  // namespace vq
