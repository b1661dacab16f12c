#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/catalog.h"
#include "runtime/geometry.h"
#include "runtime/name.h"

namespace rt {

enum class Blend {
  normal,
  add,       ///< The source, weighted by its opacity, is added.
  multiply,  ///< Each channel is multiplied by the source's, whatever the opacity.
};

enum class Align { start, centre, end };

struct Paint {
  Colour colour;
  double alpha = 1;
  Blend blend = Blend::normal;
};

/// An off-screen picture. The renderer makes it when it is first drawn into, and again if it is lost.
struct Surface {
  int id = 0;
  Size size;
};

struct SpriteCommand {
  Sprite sprite;
  int frame;
  Vec position;  ///< Of the sprite's origin.
  Vec scale;
  double angle;  ///< Degrees, counterclockwise about the origin.
  Paint paint;
};

struct RectCommand {
  Rect area;
  Paint paint;
};

struct LineCommand {
  Vec from;
  Vec to;
  double width;
  Paint paint;
};

/// Its colour runs from the paint's at the centre to `rim`.
struct EllipseCommand {
  Rect area;
  Colour rim;
  Paint paint;
};

struct TextStyle {
  Align horizontal = Align::start;
  Align vertical = Align::start;
  int lineHeight = 0;  ///< 0 takes the font's.
  int wrapWidth = 0;   ///< 0 never wraps.
  double scale = 1;
  /// Shows only so many characters, each where it stands in the whole text, so that a word being
  /// typed does not jump to the next line.
  std::optional<int> shown = {};
};

struct TextCommand {
  std::string text;
  Font font;
  Vec position;
  TextStyle style;
  Paint paint;
};

/// Sends what follows into a surface, which is cleared first, or with none back to the pass's picture.
struct TargetCommand {
  std::optional<Surface> surface;
};

struct Uniform {
  std::string_view name;
  std::vector<float> values;  ///< One float or three.
};

struct Sampler {
  std::string_view name;
  Sprite picture;
  bool repeat = false;
};

/// A fragment shader from `shaders/<name>.frag`. It is given `in vec2 uv` (0, 0 at the top left) and
/// `uniform sampler2D picture`, and writes `out vec4 colour`.
struct ShaderPass {
  Shader shader;
  std::vector<Uniform> uniforms = {};
  std::vector<Sampler> samplers = {};
};

struct SurfaceCommand {
  Surface surface;
  Rect area;
  bool smooth;
  std::optional<ShaderPass> pass;
  Paint paint;
};

using DrawCommand = std::variant<SpriteCommand, RectCommand, LineCommand, EllipseCommand, TextCommand,
                                 TargetCommand, SurfaceCommand>;

/// One frame, for the renderer. `world` is drawn in room coordinates into the world picture, which
/// starts black and is then shown opaque over the canvas; `overlay` is drawn over it in canvas
/// coordinates. The canvas is letterboxed into the window.
struct Picture {
  Rect view{0, 0, 320, 180};
  std::vector<DrawCommand> world;
  bool presentWorld = true;  ///< False while an object shows the world picture itself.
  Size canvas{1920, 1080};
  Vec overlayOffset;  ///< Displaces the whole overlay, for shakes.
  std::vector<DrawCommand> overlay;
  bool flushTextures = false;  ///< Drop every texture before drawing this frame.

  Surface worldSurface() const { return {0, {static_cast<int>(view.width), static_cast<int>(view.height)}}; }
};

/// The glyphs of a text, as the renderer draws them from the font's sheet.
struct PlacedGlyph {
  Rect source;
  Rect target;
};
std::vector<PlacedGlyph> placeGlyphs(const FontInfo& font, const TextCommand& command);

struct SpriteStyle {
  double frame = 0;  ///< Wraps around the sprite's frame count.
  Vec scale{1, 1};
  double angle = 0;
  Colour tint = white;
  std::optional<double> alpha = {};  ///< Unset takes the opacity in force.
};

/// What draw handlers draw with. Its public fields stay as they are set, from one handler to the next.
class Draw {
 public:
  Draw(const Catalog& catalog, Picture& picture) : catalog_(catalog), picture_(picture) {}

  Colour colour = white;  ///< Of shapes and text.
  double alpha = 1;
  Blend blend = Blend::normal;
  Font font;
  bool smooth = false;  ///< Whether surfaces are filtered. Sprites and text are always crisp.

  void sprite(Sprite sprite, Vec position, const SpriteStyle& style = {});
  /// Repeats a sprite over what is visible, along the chosen axes, with one copy at `anchor`.
  void tiled(Sprite sprite, Vec anchor, const SpriteStyle& style = {}, bool alongX = true,
             bool alongY = true);
  void rect(Rect area);
  /// A frame of the given thickness just inside `area`.
  void outline(Rect area, double thickness = 1);
  void line(Vec from, Vec to, double width = 1);
  void ellipse(Rect area, Colour centre, Colour rim);
  void text(std::string_view text, Vec position, const TextStyle& style = {});
  void target(std::optional<Surface> surface);
  void surface(Surface surface, Rect area, std::optional<ShaderPass> pass = {});

  /// In the font in force.
  int textWidth(std::string_view text, int wrapWidth = 0) const;
  /// How many lines the text takes when wrapped at `wrapWidth`, in the font in force.
  int lineCount(std::string_view text, int wrapWidth) const;
  /// The view in the world pass, the canvas in the overlay passes.
  Rect visibleArea() const { return visible_; }

  void beginWorld();
  void beginOverlay();

 private:
  Paint paint() const { return {colour, alpha, blend}; }

  const Catalog& catalog_;
  Picture& picture_;
  std::vector<DrawCommand>* list_ = &picture_.world;
  Rect visible_;
};

}  // namespace rt
