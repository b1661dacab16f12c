/*
 * Turns a drawing's SVG into palette colours. librsvg paints it through cairo, then each pixel is
 * divided by its opacity and snapped to one of two neighbouring palette entries, and three lamps
 * shift that entry in turn. The strength of each lamp comes from a second SVG, in its blue, green
 * and red. Soft drawings skip the palette and the lamps.
 */
#include "bake/raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <bit>
#include <memory>
#include <unordered_map>

namespace bake {
namespace {

/// The share of each band that is dithered; the rest is flat.
constexpr double paintSeam = 0.4;
constexpr double lightSeam = 0.16;
constexpr int lightSteps = 4;

// Gives -0.375, 0.125, 0.375 and -0.125 over each 2 by 2 block. These average zero, so dithering
// shifts no border as a whole.
double dither(int x, int y) {
  constexpr double bayer[2][2] = {{1, 5}, {7, 3}};
  return bayer[y % 2][x % 2] / 8 - 0.5;
}

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

/// The document's pixels inside the bleed, with colours multiplied by opacity.
Image render(const std::string& svg, const Drawing& drawing) {
  const int width = drawing.size.width + 2 * drawing.bleed, height = drawing.size.height + 2 * drawing.bleed;
  // Declared before the surface, which draws straight into it, so that it is freed later.
  std::vector<std::uint32_t> canvas(width * height);
  const std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4));
  const std::unique_ptr<cairo_t, Releaser<cairo_destroy>> context(cairo_create(surface.get()));

  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, Releaser<g_object_unref>> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  const RsvgRectangle viewport{0, 0, 1. * width, 1. * height};
  if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    // Frees the error once the exception has copied its message.
    const std::unique_ptr<GError, Releaser<g_error_free>> owned(error);
    throw SourceError(drawing.where, std::string("cannot be drawn: ") + (error ? error->message : ""));
  }
  cairo_surface_flush(surface.get());

  Image image(drawing.size);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const std::uint32_t argb = canvas[(y + drawing.bleed) * width + x + drawing.bleed];
      const auto byte = [&](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
      image.at(x, y) = {byte(16), byte(8), byte(0), byte(24)};
    }
  return image;
}

// Premultiplied 64 at opacity 128 gives (16320 + 64) / 128 = 128. Opacity 0 returns early, as it
// cannot divide.
Pixel straight(Pixel p) {
  if (p.alpha == 0 || p.alpha == 255) return p;
  const auto divide = [&](int value) {
    return static_cast<std::uint8_t>((value * 255 + p.alpha / 2) / p.alpha);
  };
  return {divide(p.red), divide(p.green), divide(p.blue), p.alpha};
}

int stepped(int colour, const Palette::Lamp& lamp, int strength, double dithering) {
  // Strength 128 gives level 2.01, which passes 0.5 and 1.5: two steps. At 160 the level is 2.51
  // and the dither decides, so half the pixels take a third.
  const double level = strength / 255. * lightSteps;
  for (int step = 0; step < lightSteps && level > step + 0.5 + dithering * lightSeam; ++step)
    colour = lamp[colour];
  return colour;
}

}  // namespace

Image rasterise(const Drawing& drawing, const Palette& palette) {
  Image image = render(drawing.paint, drawing);
  const Image light = drawing.light.empty() ? Image(drawing.size) : render(drawing.light, drawing);
  const auto &shadow = palette.lamp("shadow"), &second = palette.lamp(drawing.secondLamp),
             &key = palette.lamp(drawing.keyLamp);
  // Looks up the nearest entries once for each distinct colour.
  std::unordered_map<std::uint32_t, Palette::Between> snaps;

  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      Pixel& pixel = image.at(x, y);
      pixel = straight(pixel);
      if (drawing.soft) continue;
      if (pixel.alpha < 128) {
        pixel = {};
        continue;
      }
      const auto [snap, isNew] = snaps.try_emplace(std::bit_cast<std::uint32_t>(pixel));
      if (isNew) snap->second = palette.nearest(pixel);
      const double dithering = dither(x, y);
      // The cut lies between 0.35 and 0.65, depending on the pixel, so a share of 0.5 takes the
      // upper entry on half of them.
      int colour = snap->second.lower + (snap->second.share > 0.5 + dithering * paintSeam);
      // The order counts: each lamp starts from the entry that the one before it left.
      colour = stepped(colour, shadow, light.at(x, y).blue, dithering);
      colour = stepped(colour, second, light.at(x, y).green, dithering);
      colour = stepped(colour, key, light.at(x, y).red, dithering);
      pixel = palette[colour];
    }
  return image;
}

}  // namespace bake
