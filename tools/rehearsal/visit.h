#pragma once

#include "game/core/program.h"
#include "rehearsal/occasion.h"

namespace rehearsal {

/// A game of its own, which enters a room in its next frame.
class Visit {
 public:
  Visit(const rt::Catalog& catalog, const vq::Content& content, vq::Room room,
        const Situation& situation = {}, vq::Target target = vq::Target::desktop,
        rt::Size screen = {1920, 1080});

  vq::Game& game() { return program_.game(); }
  const rt::Picture& picture() const { return host_.picture; }

  void run(rt::Frames frames = {1});
  /// The key goes down and up before the next frame.
  void tap(rt::Key key);

 private:
  rt::MemoryStore store_;
  rt::Host host_;
  vq::Program program_;
};

}  // namespace rehearsal
