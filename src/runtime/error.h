#pragma once

#include <stdexcept>

namespace rt {

/// The game cannot go on: an asset is missing or damaged, or a room does not exist. The message is
/// for the player. Only `main` catches it.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rt
