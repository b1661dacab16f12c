/*
 * Waits until a view, a room together with a kind of moment, has stayed the same for long enough,
 * and then saves one picture of it.
 */
#include "playthrough/photographer.h"

#include "game/core/fade.h"
#include "game/dialogue/text_box.h"

namespace playthrough {
namespace {

using namespace vq;

/// Time for a panel to fade in.
constexpr int framesToSettle = 12;

/// Empty while there is nothing worth a picture.
std::string_view momentIn(Game& game) {
  if (anyFade(game)) return {};
  if (game.state.keyboardUp()) return game.state.terminal == Terminal::open ? "keyboard" : "";
  if (const auto* box = game.world.find<objTextBox>()) return box->pageComplete() ? "page" : "";
  return "room";
}

}  // namespace

Photographer::Photographer(std::filesystem::path folder, const rt::Catalog& catalog)
    : folder_(std::move(folder)), renderer_(display_, catalog) {
  std::filesystem::create_directories(folder_);
}

void Photographer::watch(Game& game) {
  const std::pair view{game.room(), momentIn(game)};
  // The first frame of a view counts as 0, so the picture falls on its thirteenth frame in a row.
  framesInView_ = std::exchange(view_, view) == view ? framesInView_ + 1 : 0;
  // The insertion comes last, so a view is marked as taken only when it is about to be shot.
  if (framesInView_ == framesToSettle && !view.second.empty() && taken_.insert(view).second)
    shoot(game, view.second);
}

void Photographer::shoot(const Game& game, std::string_view moment) {
  renderer_.draw(game.host.picture);
  renderer_.capture().save(folder_ / fmt::format("{:04}-{}-{}.png", ++count_, nameOf(game.room()), moment));
}

}  // namespace playthrough
