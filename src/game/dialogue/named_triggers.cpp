/*
 * Answers what a named trigger may say on this visit. The mission content is asked first; the
 * names it does not know are matched here against the hint, the reminder and the home base. An
 * empty list means that the trigger has no place in the room.
 */
#include "game/dialogue/named_triggers.h"

#include <utility>

#include "game/dialogue/hint.h"
#include "game/dialogue/home_talks.h"
#include "game/dialogue/named_talks.h"
#include "game/player/input.h"

namespace vq {
namespace {

using enum AiEmote;

}  // namespace

void explainControls(Talk& talk) { talk.block(1).pages({controlsColumn(talk.game)}, 2); }

// The input in use is asked before the build, so a PlayStation played with keys gets column 3 and
// not 0. The column numbers must match the tables: pad is 2, and 3, 4 and 5 follow from it. Column
// 1 is never returned.
int controlsColumn(const Game& game) {
  enum Column { playStation = 0, pad = 2, keyboard, switchConsole, touch };
  if (inputInUse(game) == PromptMode::touch) return touch;
  if (inputInUse(game) == PromptMode::keys) return keyboard;
  const Target target = game.build.target;
  if (target == Target::playStation4 || target == Target::playStation5) return playStation;
  return target == Target::switchConsole ? switchConsole : pad;
}

Talks talksOf(Game& game, NamedTrigger named) {
  if (const NamedTalk* talk = game.content.missions.talkNamed(named)) return talk->talks(game);
  const State& state = game.state;
  // clang-format off
  switch (named) {
    // The table named here is only a start, as writeHint names its own. The key stays unset so
    // that help can be asked for again.
    case objTrigHelpMe:     return one({.globSet = "help_tr1"_key, .table = "obj_help_done1"_txt, .first = writeHint, .dontSet = true});
    case objTrigLoadRemind: return onlyIf(static_cast<bool>(loadReminder(game)), {.globSet = loadReminder(game)});

    case objTrigColAPlayerRoom: return playerRoomTalks(state);
    case objTrigColAMission:    return missionRoomTalks(game);
    case objTrigColAhallF:      return hallFTalks();
    case objTrigColAtr1:        return onlyIf(state.whichDay >= firstDay, {.globSet = "cla_tr2"_key, .stopPlayer = false});
    case objTrigColAtrMess:     return messHallTalks(state);
    case objTrigColAtr26:       return one({.globSet = "cla_tr26"_key});
    case objTrigColAtr1501:     return one({.globSet = "cla_trDay15_01"_key,
                                            .emotes = {{hmmm, sad, dontUnderstand}, {curious, hmmm, sad}},
                                            .myDay = shipDay, .killIf = "cla_tr26"_key});
    case objTrigColAtr30:       return one(calmLastTalk());
    // The missions' own are in their folders.
    default: break;
  }
  // clang-format on
  return {};
}

}  // namespace vq
