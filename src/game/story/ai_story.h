#pragma once

#include <array>
#include <optional>

#include "game/core/fade.h"
#include "game/dialogue/talker.h"

namespace vq {

/// What a scene room says, and where it leads.
struct Story {
  Key globSet = {};     ///< Unset: there is nothing to say, and the scene moves on.
  TextName table = {};  ///< Unset: `ttl_` and the key's name.
  Script first = {};    ///< Unset: the whole table.
  Script again = {};    ///< Unset: the first reading again.
  std::vector<Reactions> emotes = {};

  Room whichRoom = "cutVign01"_room;
  /// The next room after each answer, where it is not `whichRoom`.
  std::array<std::optional<Room>, 3> byAnswer = {};
  std::optional<Vec> whereTo = {};  ///< Unset leaves the player where they are.
  bool nextIsPlayable = false;

  bool trackAns = false;
  bool dontSet = false;
  bool fadeWhite = false;
  bool dontFade = false;
  /// With `dontFade`: the one answer that leads back into play, and so gets a fade after all.
  std::optional<Choice> specPlayable = {};

  bool hidePlayer = true;
  bool hideAI = false;
  bool nonPlayable = true;
  bool waitsForCall = false;  ///< Something else calls `open`.
};

/// A room that is one conversation: it talks, fades, and goes on.
class objAIStory : public Talker {
 public:
  enum class Stage { talking, closed, leaving };

  objAIStory(Game& owner, Story settings);

  Story story;
  Stage goNow = Stage::talking;

  void open();

  void create() override;
  void roomStart() override;
  void roomEnd() override;

 protected:
  void textClosing() override;
  void textClosed() override;

 private:
  void beginLeaving();
  void leave();
  void route();

  FadeCue fade_{this, game, [this] { route(); }};
};

}  // namespace vq
