/*
 * Opens a font with FreeType and copies its glyphs, one bit a pixel, into images. The constructor
 * fixes the size on the face, and the other methods rely on it. Copies of a Typeface share one
 * face, whose single glyph slot each call of shape overwrites, so they must not draw from two
 * threads at once.
 */
#include "bake/typeface.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace bake {

Typeface::Typeface(std::string_view file, int pixels) {
  const fs::path path = fs::path("/usr/share/fonts") / file;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("error: FreeType does not start");
  // Owned at once, so that a throw further down releases it. The face is declared after the
  // library and so is released before it.
  library_.reset(library, FT_Done_FreeType);
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
    throw std::runtime_error(
        fmt::format("{}: error: the font is not installed; ./play installs it", path.string()));
  face_.reset(face, FT_Done_Face);
  if (FT_Set_Pixel_Sizes(face, 0, pixels) != 0)
    throw std::runtime_error(fmt::format("{}: error: the font has no size {}", path.string(), pixels));
}

// FreeType measures in 64ths of a pixel: 704 is 11 pixels.
int Typeface::ascent() const { return static_cast<int>(face_->size->metrics.ascender / 64); }

std::optional<Typeface::Shape> Typeface::shape(char32_t character) const {
  const FT_UInt index = FT_Get_Char_Index(face_.get(), character);
  // Index 0 means that the font lacks the character.
  if (index == 0 ||
      FT_Load_Glyph(face_.get(), index, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_NO_HINTING) != 0)
    return std::nullopt;
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  Image image({static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)});
  // The leftmost pixel is the highest bit: x = 10 is in byte 1, under 0x80 >> 2 = 0x20. Rows are
  // pitch bytes apart, which can be more than the width needs.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (bitmap.buffer[y * bitmap.pitch + x / 8] & (0x80 >> x % 8)) image.at(x, y) = {255, 255, 255, 255};
  // Adding 32 rounds to the nearest pixel: 420 / 64 is 6.56, and 452 / 64 gives 7.
  return Shape{image, slot->bitmap_left, slot->bitmap_top, static_cast<int>((slot->advance.x + 32) / 64)};
}

void Typeface::write(Image& image, int x, int baseline, std::string_view text) const {
  // A character without a shape draws nothing and leaves the pen where it is.
  for (const char letter : text)
    if (const auto drawn = shape(letter)) {
      image.draw(drawn->image, x + drawn->left, baseline - drawn->top);
      x += drawn->advance;
    }
}

}  // namespace bake
