#pragma once

#include <functional>

#include "gallery/request.h"
#include "game/core/program.h"

namespace gallery {

/// A game of its own that has just entered a room.
class Visit {
 public:
  Visit(const rt::Catalog& catalog, const vq::Content& content, vq::Room room, const Request& request);

  vq::Game& game() { return program_.game(); }
  const rt::Picture& picture() const { return host_.picture; }

  void runFrame();
  /// Runs the frames and makes the presses that were requested, until `watch` says no after a frame.
  void play(const std::function<bool(int frame)>& watch);

 private:
  const Request& request_;
  rt::MemoryStore store_;
  rt::Host host_;
  vq::Program program_;
};

}  // namespace gallery
