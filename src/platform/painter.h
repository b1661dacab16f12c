#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>

#include "platform/batch.h"
#include "platform/texture_cache.h"

namespace platform {

/// Turns draw commands into triangles.
class Painter {
 public:
  explicit Painter(const rt::Catalog& catalog);

  /// Draws into the window's framebuffer, which has the size `screen`, unless the picture would come out
  /// exactly as the one drawn last and `always` is false. Returns whether it drew.
  bool paint(const rt::Picture& picture, rt::Size screen, bool always = true);

  const TextureCache& textures() const { return textures_; }

  /// The driver readies each program for each way of blending and each target when it is first drawn
  /// with, which would fall on the first frames. This draws each of them once, into a corner of the
  /// window's framebuffer, which has the size `screen`, and clears that again.
  void warmUp(rt::Size screen);

 private:
  /// Where drawing goes.
  struct Target {
    GLuint framebuffer = 0;
    rt::Rect viewport;
    rt::Rect shown;  ///< The commands' coordinates that fill the viewport.

    rt::Vec toPixels(rt::Vec point) const;
    bool shows(rt::Rect area) const { return area.overlaps(shown); }
    Vertex vertex(rt::Vec pixel, rt::Vec uv, Pixel tint) const;
  };

  /// Corners in the order top left, top right, bottom right, bottom left of the source.
  using Quad = std::array<rt::Vec, 4>;

  Target targetOf(rt::Surface surface, rt::Vec corner = {});
  const gl::Texture* contentOf(rt::Surface surface);
  void aimAt(const Target& target);
  /// The last command that covers the whole of the pass's own picture, if any does. Nothing before it
  /// can be seen there.
  static std::optional<std::size_t> cover(const std::vector<rt::DrawCommand>& commands, rt::Rect shown);
  /// The sprites at the start of the overlay that fall on whole texels of the world picture, as it is shown
  /// at a whole number of pixels to the texel, moved into it: drawn there, they come out the same, and
  /// cost a fraction of the window's pixels. `viewport` and `canvas` are the overlay's.
  std::vector<rt::SpriteCommand> onWorldTexels(const rt::Picture& picture, rt::Rect viewport,
                                               rt::Rect canvas);
  /// Starts decoding the pictures that are new and will be drawn, the largest first: of each pass, those
  /// from its first shown command on, and all those drawn into a surface.
  void startDecoding(
      std::initializer_list<std::pair<const std::vector<rt::DrawCommand>*, std::size_t>> passes);
  /// Starts decoding the pictures that a command will need, and makes those that are decoded by now into
  /// textures, a few a frame, whether or not this frame shows them: so the frame that first shows a
  /// picture named ahead with no opacity, or hidden under a cover, only draws it.
  void ready(const rt::DrawCommand& command);
  /// Decodes every font's sheet, one after another and after what the frame itself shows, and makes
  /// those that are decoded by now into textures within what the frame may make ahead: so the first words
  /// in a font wait for nothing.
  void readyFonts();
  /// While the frame waits for a sheet's picture: makes a frame of another sheet that it shows, and that is
  /// decoded by now, into a texture, or else reads a picture that no thread has begun. Returns whether it
  /// did either.
  bool workWhileWaiting(const Sheet& waiting);
  /// Draws nothing before `firstShown` into the pass's own picture.
  void runPass(const std::vector<rt::DrawCommand>& commands, std::size_t firstShown);

  void draw(const rt::SpriteCommand& command);
  void drawUpright(const rt::SpriteCommand& command, rt::Vec from, rt::Vec to);
  void draw(const rt::RectCommand& command);
  void draw(const rt::LineCommand& command);
  void draw(const rt::EllipseCommand& command);
  void draw(const rt::TextCommand& command);
  void draw(const rt::TargetCommand& command);
  void draw(const rt::SurfaceCommand& command);

  /// An upright quad between two points, moved to whole pixels so that no texel is split.
  Quad snapped(rt::Vec from, rt::Vec to) const;
  Quad snapped(rt::Rect area) const { return snapped(area.corner(), {area.right(), area.bottom()}); }
  void addQuad(const Material& material, const Quad& pixels, rt::Rect uv, Pixel tint);
  GLuint sampler(bool smooth, bool repeat = false) const { return samplers_[smooth + 2u * repeat]; }
  /// For a sprite's texture, which may keep a palette.
  Material spriteMaterial(const gl::Texture& texture, Mix mix) const;
  /// Gives a material the shader, its values and its pictures.
  void prepare(Material& material, const rt::ShaderPass& pass, bool smooth);

  const rt::Catalog& catalog_;
  TextureCache textures_;
  Batch batch_;
  const gl::Program flat_;
  const gl::Program textured_;
  const gl::Program evenEdged_;
  const gl::Program paletted_;
  const GLint paletteInput_;
  const std::array<gl::Sampler, 4> samplers_;
  std::map<std::uint32_t, gl::Program> shaders_;
  Target pass_;
  Target target_;
  std::set<int> written_;  ///< The surfaces that this frame has drawn into so far.
  bool readsBeforeWriting_ = false;
  std::size_t madeAhead_ = 0;  ///< The bytes that this frame has made into textures as it readied them.
  bool fontsMade_ = false;     ///< Whether every font's sheet is a texture.
  std::vector<std::pair<Sheet*, int>> shown_;  ///< The frames of sheets that this frame shows.
};

}  // namespace platform
