/*
 * Hands each picture to a Painter at the display's size in pixels, and reads the drawn frame back
 * from OpenGL.
 */
#include "platform/renderer.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/painter.h"

namespace platform {

Renderer::Renderer(const Display& display, const rt::Catalog& catalog)
    : display_(display), painter_(std::make_unique<Painter>(catalog)) {
  painter_->warmUp(display.pixels());
}

Renderer::~Renderer() = default;

bool Renderer::draw(const rt::Picture& picture, bool always) {
  return painter_->paint(picture, display_.pixels(), always);
}

Image Renderer::capture() const {
  Image image(display_.pixels());
  const auto [width, height] = image.size;
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // OpenGL gives the bottom row first, so rows trade places about the middle: with a height of 5,
  // rows 0 and 1 swap with 4 and 3, and row 2 stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
  for (Pixel& pixel : image.pixels) pixel.alpha = 255;
  return image;
}

std::size_t Renderer::sheetBytes() const { return painter_->textures().sheetBytes(); }

}  // namespace platform
