#pragma once

#include <optional>
#include <vector>

#include "game/core/room_setup.h"
#include "game/dialogue/named_triggers.h"
#include "game/dialogue/talker.h"

namespace vq {

/// Where a trigger drops rubble: between two columns, on a row.
struct RubbleSpan {
  int fxX1 = 0;
  int fxX2 = 0;
  int fxY = 32;
};

struct TriggerSettings {
  Key globSet = {};
  TextName table = {};  ///< Unset: `obj_` and the key's name.
  Script first = {};    ///< Unset: the whole table.
  std::vector<Reactions> emotes = {};
  bool trackAns = false;
  bool dontSet = false;  ///< It comes back on every visit.
  bool stopPlayer = true;

  std::optional<int> myDay = {};
  std::optional<DayTime> myDayTime = {};
  Key killIf = {};  ///< It is there only if this key is not 0 as the room starts.

  bool fxShake = false;
  std::optional<RubbleSpan> fxRubble = {};
  bool doneTrig = false;  ///< It sounds the end of a mission.
};

/// An invisible zone that speaks once when the player walks into it, and is then gone.
class objTriggerVert1 : public Talker {
 public:
  objTriggerVert1(Game& owner, TriggerSettings settings);
  objTriggerVert1(Game& owner, NamedTrigger named);

  const std::optional<NamedTrigger> name;
  bool followsPlayer = false;

  void create() override;
  void step() override;
  void draw(Draw& draw) override;
  void roomEnd() override;

 private:
  friend class Inspector;

  bool readBefore() const override { return false; }
  void textClosed() override { remove(); }

  void checkGates();
  bool due(const TriggerSettings& talk) const;
  void fire(const TriggerSettings& talk);

  std::vector<TriggerSettings> talks_;  ///< It gives the first of these that is due.
  bool fired_ = false;
  Timer gates_{this, [this] { checkGates(); }};
  Timer arming_{this};
};

/// `trigger(room, "gate", {.globSet = "com_tr1"_key});`
objTriggerVert1& trigger(RoomSetup& room, Where where, TriggerSettings settings);
/// `trigger(room, "stairs", objTrigComTr5);`
objTriggerVert1& trigger(RoomSetup& room, Where where, NamedTrigger named);

/// Puts a trigger on the player, where it stays until it fires. Does nothing while there is one.
void spawnTrigger(Game& game, NamedTrigger named);
bool triggerExists(Game& game, NamedTrigger named);

}  // namespace vq
