#pragma once

#include <string>
#include <string_view>

#include "game/core/game.h"

namespace vq {

std::string iniOptions_save(const Game& game);
/// Sets every option: to the text's value, brought into range, or to its default when there is none.
void iniOptions_load(Game& game, std::string_view text);

/// Reads the options at launch, long before the saved game, so that the logo already has the right window.
class objOptLoader : public Object {
 public:
  explicit objOptLoader(Game& owner) : Object(owner) { persistent = true; }

  void gameStart() override;
  void saveNotice(const rt::SaveNotice& notice) override;

 private:
  std::optional<int> loadidOpt_;
};

}  // namespace vq
