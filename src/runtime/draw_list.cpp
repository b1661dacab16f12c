/*
 * Turns drawing calls into commands that a renderer carries out later, in the order they were
 * made. `beginWorld` or `beginOverlay` comes first: it picks and empties the list that the calls
 * append to, and sets the visible area that `tiled` fills. Each command takes a copy of the
 * colour, opacity and blend it needs, so changing those fields affects only later calls. Text is
 * stored as a string and becomes glyph rectangles in `placeGlyphs`.
 */
#include "runtime/draw_list.h"

#include <cmath>
#include <utility>

#include "runtime/text_layout.h"

namespace rt {
namespace {

// The part of a line or block that lies before the given position.
double shareOf(Align align) { return align == Align::start ? 0 : align == Align::centre ? 0.5 : 1; }

/// The places along one axis at which copies of a tile must stand to cover a stretch.
struct Run {
  double first;
  int count;
};

// A copy at p covers p - origin up to p - origin + tile. With anchor 0, origin 8, tile 32, from 40
// and length 100, the first copy stands at 32 and covers from 24; ceil(116 / 32) gives 4 copies,
// which reach 152, past the end at 140. `tile` must be above 0.
Run cover(double anchor, double origin, double tile, double from, double length) {
  const double first = anchor + std::floor((from - anchor + origin) / tile) * tile;
  return {first, static_cast<int>(std::ceil((from + length - first + origin) / tile))};
}

}  // namespace

std::vector<PlacedGlyph> placeGlyphs(const FontInfo& font, const TextCommand& command) {
  const TextStyle& style = command.style;
  const std::vector<TextLine> lines = breakLines(font, command.text, style.wrapWidth);
  const int lineHeight = style.lineHeight > 0 ? style.lineHeight : font.height;
  // The last line counts with the font's own height: three lines at 20 apart in a font 16 high
  // take 56.
  const int height = (static_cast<int>(lines.size()) - 1) * lineHeight + font.height;

  std::vector<PlacedGlyph> placed;
  Vec pen{0, std::floor(-height * shareOf(style.vertical))};
  for (const TextLine& line : lines) {
    pen.x = std::floor(-line.width * shareOf(style.horizontal));
    // Starting from the line's place in the whole text lets the limit of `shown` run on across
    // lines.
    int index = line.start;
    for (const char32_t character : line.characters) {
      if (style.shown && index++ >= *style.shown) return placed;
      const Glyph& glyph = font.glyph(character);
      // The pen moves in unscaled text pixels, and `style.scale` applies last. A pen at x 10 with
      // offset 1, glyph scale 2 and style scale 1.5 gives (10 + 2) * 1.5 = 18.
      const Vec corner = command.position + (pen + glyph.offset * glyph.scale) * style.scale;
      const double scale = glyph.scale * style.scale;
      // A glyph without a picture still advances the pen below.
      if (!glyph.source.empty())
        placed.push_back(
            {glyph.source, {corner.x, corner.y, glyph.source.width * scale, glyph.source.height * scale}});
      pen.x += glyph.advance * glyph.scale;
    }
    pen.y += lineHeight;
  }
  return placed;
}

void Draw::beginWorld() {
  list_ = &picture_.world;
  list_->clear();
  // A copy, so the view must be set before this call for `tiled` to cover the right area.
  visible_ = picture_.view;
}

void Draw::beginOverlay() {
  list_ = &picture_.overlay;
  list_->clear();
  visible_ = {0, 0, static_cast<double>(picture_.canvas.width), static_cast<double>(picture_.canvas.height)};
}

void Draw::sprite(Sprite sprite, Vec position, const SpriteStyle& style) {
  if (!sprite) return;
  const int frames = catalog_[sprite].frames;
  // The tolerance lets 2.999995 count as frame 3. Adding `frames` mends the negative remainder:
  // with 4 frames, -1 becomes 3.
  const int frame = (static_cast<int>(std::floor(style.frame + tolerance)) % frames + frames) % frames;
  const Paint look{style.tint, style.alpha.value_or(alpha), blend};
  list_->emplace_back(SpriteCommand{sprite, frame, position, style.scale, style.angle, look});
}

void Draw::tiled(Sprite picture, Vec anchor, const SpriteStyle& style, bool alongX, bool alongY) {
  if (!picture) return;
  const SpriteInfo& info = catalog_[picture];
  const Vec scale{std::abs(style.scale.x), std::abs(style.scale.y)};
  const Vec tile{info.size.width * scale.x, info.size.height * scale.y};
  // Also keeps a scale of 0 from dividing by zero in `cover`, and a tiny one from flooding the
  // list.
  if (tile.x < 1 || tile.y < 1) return;
  // A mirrored picture hangs on the other side of its origin.
  const Vec origin{style.scale.x < 0 ? tile.x - info.origin.x * scale.x : info.origin.x * scale.x,
                   style.scale.y < 0 ? tile.y - info.origin.y * scale.y : info.origin.y * scale.y};
  const Run across =
      alongX ? cover(anchor.x, origin.x, tile.x, visible_.x, visible_.width) : Run{anchor.x, 1};
  const Run down = alongY ? cover(anchor.y, origin.y, tile.y, visible_.y, visible_.height) : Run{anchor.y, 1};
  for (int row = 0; row < down.count; ++row)
    for (int column = 0; column < across.count; ++column)
      sprite(picture, {across.first + column * tile.x, down.first + row * tile.y}, style);
}

void Draw::rect(Rect area) { list_->emplace_back(RectCommand{area, paint()}); }

void Draw::outline(Rect area, double thickness) {
  // The sides stop short of the top and bottom strips, so no corner is painted twice, which would
  // show when translucent or added.
  const double side = area.height - 2 * thickness;
  rect({area.x, area.y, area.width, thickness});
  rect({area.x, area.bottom() - thickness, area.width, thickness});
  rect({area.x, area.y + thickness, thickness, side});
  rect({area.right() - thickness, area.y + thickness, thickness, side});
}

void Draw::line(Vec from, Vec to, double width) {
  list_->emplace_back(LineCommand{from, to, width, paint()});
}

void Draw::ellipse(Rect area, Colour centre, Colour rim) {
  list_->emplace_back(EllipseCommand{area, rim, {centre, alpha, blend}});
}

void Draw::text(std::string_view text, Vec position, const TextStyle& style) {
  if (!text.empty()) list_->emplace_back(TextCommand{std::string(text), font, position, style, paint()});
}

void Draw::target(std::optional<Surface> surface) { list_->emplace_back(TargetCommand{surface}); }

// White leaves the surface untinted. The names in the pass are views, so their text must last
// until the renderer has read them.
void Draw::surface(Surface surface, Rect area, std::optional<ShaderPass> pass) {
  list_->emplace_back(SurfaceCommand{surface, area, smooth, std::move(pass), {white, alpha, blend}});
}

int Draw::textWidth(std::string_view text, int wrapWidth) const {
  // The qualifier is needed, as the member hides the free function of the same name.
  return rt::textWidth(catalog_[font], text, wrapWidth);
}

int Draw::lineCount(std::string_view text, int wrapWidth) const {
  return static_cast<int>(rt::breakLines(catalog_[font], text, wrapWidth).size());
}

}  // namespace rt
