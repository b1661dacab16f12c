#pragma once

#include <memory>

#include "platform/image.h"
#include "runtime/draw_list.h"

namespace platform {

class Display;
class Painter;

/// Draws the runtime's pictures on a display with OpenGL ES 3. The display must outlive it.
class Renderer {
 public:
  Renderer(const Display& display, const rt::Catalog& catalog);
  ~Renderer();

  /// Unless `always`, a picture that would come out exactly as the last one drawn is not drawn again.
  /// Returns whether it drew. Throws FatalError naming a picture or a shader that is missing or damaged.
  bool draw(const rt::Picture& picture, bool always = true);
  /// What was drawn last, until the display presents it.
  Image capture() const;

  /// The memory that sprite sheets take at present.
  std::size_t sheetBytes() const;

 private:
  const Display& display_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace platform
