/*
 * Keeps two bits for each owner, one for a hold that is taken and one for a hold that may outlast
 * its room.
 */
#include "game/core/control_holds.h"

#include <array>
#include <string_view>

namespace vq {
namespace {

// In the order of Hold, as strays() looks names up by bit number.
constexpr std::array<std::string_view, ControlHolds::owners> names{
    "scene", "door", "text", "terminal", "menu", "device", "item", "camera", "developer"};

}  // namespace

void ControlHolds::take(Hold owner, Span span) {
  taken_.set(bit(owner));
  // Taking a hold again replaces its span, so the latest call decides.
  lasting_.set(bit(owner), span == Span::rooms);
}

void ControlHolds::release(Hold owner) {
  taken_.reset(bit(owner));
  lasting_.reset(bit(owner));
}

void ControlHolds::handBackAll() {
  taken_.reset();
  lasting_.reset();
}

std::string ControlHolds::strays() const {
  std::string found;
  for (std::size_t owner = 0; owner < owners; ++owner) {
    // With text taken for the room and door for several, the result is "text".
    if (!taken_.test(owner) || lasting_.test(owner)) continue;
    if (!found.empty()) found += ", ";
    found += names[owner];
  }
  return found;
}

}  // namespace vq
