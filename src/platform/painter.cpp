/*
 * Draws a picture in two passes: the world's commands go into a surface of their own, then that
 * surface and the overlay's commands go into the window. Before either pass, the pictures that the
 * commands name start decoding and some become textures, so that drawing seldom has to wait. Each
 * draw method takes a command's coordinates through the current target to pixels and then to
 * vertices, which gather in one batch. The target is shared state: a draw method works with
 * whichever one was aimed at last, and a pass returns to its own when it ends. At the end the
 * batch is flushed, or dropped if it would repeat the last frame.
 */
#include "platform/painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/files.h"
#include "runtime/error.h"
#include "runtime/letterbox.h"

namespace platform {
namespace {

using rt::Rect;
using rt::Vec;

constexpr Rect wholeTexture{0, 0, 1, 1};
constexpr int ellipseSegments = 32;
/// What one frame makes into textures as it readies them, beyond the first: a room's largest picture costs
/// less than a floor to upload.
constexpr std::size_t mostMadeAhead = 1 << 20;

// The doubled braces of the template come out as single ones. The body is put in as an argument,
// so braces of its own would need no doubling.
gl::Program programOf(std::string_view body) {
  return {"of the renderer", Batch::vertexShader,
          fmt::format(R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 tint;
out vec4 colour;
uniform sampler2D picture, palette;
void main() {{ {} }})",
                      body)};
}

/// Hard-edged texels, each edge blended over the one pixel that it runs through.
constexpr std::string_view evenEdges = R"(
  vec2 size = vec2(textureSize(picture, 0));
  vec2 texel = uv * size;
  vec2 edge = floor(texel + 0.5);
  colour = tint * textureLod(picture, (edge + clamp((texel - edge) / fwidth(texel), -0.5, 0.5)) / size, 0.0);
)";

/// The texel holds an index into the colours of a palette, a texel each.
constexpr std::string_view paletted = R"(
  colour = tint * texelFetch(palette, ivec2(int(texture(picture, uv).r * 255.0 + 0.5), 0), 0);
)";

Mix mixOf(const rt::Paint& paint) { return paint.blend == rt::Blend::multiply ? Mix::multiply : Mix::over; }

/// Added light is a colour that hides nothing, so it shares a batch with what is laid over.
Pixel tintOf(const rt::Paint& paint) {
  // Multiplying ignores alpha: its colour goes in at full strength whatever the paint's opacity.
  const double opacity = paint.blend == rt::Blend::multiply ? 1 : std::clamp(paint.alpha, 0.0, 1.0);
  // The colour is weighted by its opacity beforehand: red 200 at alpha 0.5 becomes 100, and the
  // tint's own alpha 128.
  const auto weighted = [&](int value) { return static_cast<std::uint8_t>(std::lround(value * opacity)); };
  return {weighted(paint.colour.red), weighted(paint.colour.green), weighted(paint.colour.blue),
          weighted(paint.blend == rt::Blend::add ? 0 : 255)};
}

// A command that would change no pixel can be skipped. Multiplying is left out of the test because
// its tint ignores alpha, so it marks the target even at alpha 0.
bool leavesNoMark(const rt::DrawCommand& command) {
  const auto clear = [](const auto& which) {
    // Commands without a paint, such as a change of target, count as leaving a mark and so are
    // still carried out.
    if constexpr (requires { which.paint; })
      return which.paint.blend != rt::Blend::multiply && !(which.paint.alpha > 0);
    return false;
  };
  return std::visit(clear, command);
}

// Turns texels into the 0 to 1 range of texture coordinates: in a sheet 128 wide, a source at x 32
// and 16 wide becomes x 0.25 and width 0.125.
Rect shareOf(const gl::Texture& sheet, Rect source) {
  const auto [width, height] = sheet.size;
  return {source.x / width, source.y / height, source.width / width, source.height / height};
}

Rect areaOf(rt::Size size, Vec corner = {}) {
  return {corner.x, corner.y, 1. * size.width, 1. * size.height};
}

/// Whether a cheaper way to fill it is worth the end of a batch.
bool isLarge(Rect area) { return area.width * area.height > 128 * 128; }

/// Whether nothing drawn before it can show through.
bool hidesAll(const rt::RectCommand& rect, Rect shown) {
  // Only an opaque, normally blended rectangle counts. One that falls short of any edge of the
  // shown area would leave a strip of the earlier drawing in sight.
  const Rect& area = rect.area;
  return rect.paint.blend == rt::Blend::normal && rect.paint.alpha >= 1 && area.x <= shown.x &&
         area.y <= shown.y && area.right() >= shown.right() && area.bottom() >= shown.bottom();
}

/// Whether the command draws that surface's picture, reading it.
bool drawsSurface(const rt::DrawCommand& command, const rt::Surface& surface) {
  const auto* drawn = std::get_if<rt::SurfaceCommand>(&command);
  return drawn && drawn->surface.id == surface.id;
}

}  // namespace

// The result counts from the viewport's own corner, not the window's. With 320 units shown from x
// 100 in a viewport 640 wide, x 110 becomes pixel 20.
Vec Painter::Target::toPixels(Vec point) const {
  return {(point.x - shown.x) * viewport.width / shown.width,
          (point.y - shown.y) * viewport.height / shown.height};
}

// Maps pixels to the range -1 to 1. Pixel row 0 becomes 1 in the window, which is its top, but -1
// in a surface, which is its first row.
Vertex Painter::Target::vertex(Vec pixel, Vec uv, Pixel tint) const {
  // The window's rows run upwards, a texture's downwards.
  const double y = (2 * pixel.y / viewport.height - 1) * (framebuffer == 0 ? -1 : 1);
  return {static_cast<float>(2 * pixel.x / viewport.width - 1), static_cast<float>(y),
          static_cast<float>(uv.x), static_cast<float>(uv.y), tint};
}

// Members are initialised in the order of their declaration, so the palette's uniform must stay
// declared after the program that it is looked up in. The samplers' order is the one that
// sampler() indexes: smooth adds 1, repeat adds 2.
Painter::Painter(const rt::Catalog& catalog)
    : catalog_(catalog),
      textures_(catalog.folder()),
      flat_(programOf("colour = tint;")),
      textured_(programOf("colour = tint * texture(picture, uv);")),
      evenEdged_(programOf(evenEdges)),
      paletted_(programOf(paletted)),
      paletteInput_(paletted_.uniform("palette")),
      samplers_{{{GL_NEAREST, GL_CLAMP_TO_EDGE},
                 {GL_LINEAR, GL_CLAMP_TO_EDGE},
                 {GL_NEAREST, GL_REPEAT},
                 {GL_LINEAR, GL_REPEAT}}} {
  // The callback holds this painter's address, so the painter has to stay where it was built for
  // as long as the cache may call it.
  textures_.whileWaiting = [this](const Sheet& waiting) { return workWhileWaiting(waiting); };
}

void Painter::warmUp(rt::Size screen) {
  const gl::Framebuffer surface({1, 1});
  const gl::Texture texel(Image({1, 1}));
  const gl::Texture indexed(UnpackedImage{{1, 1}, Pages(1), 1, {Pixel{}}});
  // Framebuffer 0 is the window. It is compared as a number here and in Target::vertex, which
  // turns the rows over for it.
  for (const GLuint framebuffer : {GLuint{surface}, GLuint{0}}) {
    const Rect viewport = framebuffer == 0 ? areaOf(screen) : areaOf(surface.texture.size);
    aimAt({framebuffer, viewport, viewport});
    // Each blend takes six quads: one flat, two textured, two with even edges and one with a
    // palette. That makes 18 for each target and 36 in all. A new built-in program or blend needs
    // its quad here too.
    for (const Mix mix : {Mix::replace, Mix::over, Mix::multiply}) {
      addQuad({.program = flat_, .mix = mix}, snapped(Rect{0, 0, 1, 1}), {}, {});
      for (const bool smooth : {false, true}) {
        addQuad({textured_, texel, sampler(smooth), mix}, snapped(Rect{0, 0, 1, 1}), wholeTexture, {});
        addQuad({evenEdged_, texel, sampler(smooth), mix}, snapped(Rect{0, 0, 1, 1}), wholeTexture, {});
      }
      addQuad(spriteMaterial(indexed, mix), snapped(Rect{0, 0, 1, 1}), wholeTexture, {});
    }
    batch_.clear(1);
  }
  batch_.flush();
  // Waits until the driver has carried out all of it, so that the cost falls here and not on the
  // first frame.
  glFinish();
}

bool Painter::paint(const rt::Picture& picture, rt::Size screen, bool always) {
  // Read before anything can make a texture, since the comparison at the end must notice each one
  // that this frame makes.
  const std::uint64_t texturesBefore = gl::Texture::made();
  // Comes before any lookup, so that this frame takes no sheet that is about to go.
  if (picture.flushTextures) textures_.dropSheets();
  readsBeforeWriting_ = false;
  madeAhead_ = 0;
  written_.clear();
  const rt::Surface world = picture.worldSurface();
  // The overlay is shifted by moving what is shown the other way: an offset of 5 shows from x -5
  // on, so a command at x 0 lands 5 units to the right.
  const Rect canvas = areaOf(picture.canvas).moved(picture.overlayOffset * -1);
  const std::optional<std::size_t> overlayCover = cover(picture.overlay, canvas);
  // Under a covering rectangle the world can still be seen if a command after it draws the world's
  // surface as a picture.
  const bool worldSeen =
      !overlayCover ||
      std::any_of(picture.overlay.begin() + static_cast<std::ptrdiff_t>(*overlayCover), picture.overlay.end(),
                  [&](const rt::DrawCommand& command) { return drawsSurface(command, world); });
  // An unseen world gets its size as the first shown index, which skips all that it draws into its
  // own picture. What it draws into other surfaces still runs, as the overlay may read those.
  const std::size_t worldShown =
      worldSeen ? cover(picture.world, areaOf(world.size, picture.view.corner())).value_or(0)
                : picture.world.size();

  // Every picture that the frame names is decoded at once, side by side, and those that are named but
  // not seen are ready by the time that they are. What the frame shows goes first, the largest first, so
  // that it waits for no picture that it hides.
  startDecoding({{&picture.world, worldShown}, {&picture.overlay, overlayCover.value_or(0)}});
  // This runs over every command, covered or transparent ones included. It follows startDecoding,
  // so that what the frame shows is first in line.
  for (const auto* pass : {&picture.world, &picture.overlay})
    for (const rt::DrawCommand& command : *pass) ready(command);
  readyFonts();
  Rect viewport = rt::letterbox(picture.canvas, screen);
  // OpenGL counts the viewport's rows from the bottom. On a screen 1080 high, a viewport at y 60
  // with height 900 ends at 960, so its y becomes 120.
  viewport.y = screen.height - viewport.bottom();
  const bool presented = picture.presentWorld && worldSeen;
  const std::vector<rt::SpriteCommand> laidOnWorld = presented && !overlayCover
                                                         ? onWorldTexels(picture, viewport, canvas)
                                                         : std::vector<rt::SpriteCommand>{};

  // Aiming through targetOf marks the world as written, so that presenting it below does not count
  // as reading a surface left from an earlier frame.
  aimAt(targetOf(world, picture.view.corner()));
  batch_.clear(1);
  runPass(picture.world, worldShown);
  // The pass has ended on its own target, so these sprites land in the world's picture, on top of
  // everything that it drew.
  for (const rt::SpriteCommand& command : laidOnWorld)
    if (!leavesNoMark(command)) draw(command);

  // The world's quad is placed by the canvas without the overlay's offset, so that a shifted
  // overlay does not move the world.
  aimAt({0, viewport, areaOf(picture.canvas)});
  const Quad worldQuad = snapped(rt::letterbox(world.size, picture.canvas));
  // The world picture replaces all that lies under it, which may be the whole window.
  if (!presented || viewport != areaOf(screen) || worldQuad[0] != Vec{} ||
      worldQuad[2] != Vec{viewport.width, viewport.height})
    batch_.clear(1);
  if (presented)
    addQuad({textured_, *contentOf(world), sampler(false), Mix::replace}, worldQuad, wholeTexture,
            tintOf({}));
  // Only the coordinates change here. The framebuffer and viewport stay the same, so the batch
  // need not be aimed again.
  target_.shown = canvas;
  // The sprites moved into the world are the overlay's first commands, so their count is the index
  // to go on from. Starting at 0 would draw them twice.
  runPass(picture.overlay, overlayCover.value_or(laidOnWorld.size()));
  // It holds bare pointers into the texture cache, which must not outlast the frame.
  shown_.clear();
  textures_.endFrame();
  // A frame that reads a surface before drawing into it would not come out the same when drawn again,
  // and the name of a texture that is new may be one that the last frame drew with.
  if (!always && !picture.flushTextures && !readsBeforeWriting_ && gl::Texture::made() == texturesBefore &&
      batch_.repeatsLast()) {
    // The window keeps what it has, and false tells the caller that nothing was drawn.
    batch_.drop();
    return false;
  }
  batch_.flush();
  return true;
}

Painter::Target Painter::targetOf(rt::Surface surface, Vec corner) {
  // Noted when the target is taken, before its commands run, so that later reads in this frame
  // count as reads of this frame's own drawing.
  written_.insert(surface.id);
  return {textures_.framebuffer(surface), areaOf(surface.size), areaOf(surface.size, corner)};
}

const gl::Texture* Painter::contentOf(rt::Surface surface) {
  const gl::Texture* content = textures_.contentOf(surface);
  // Stays set for the rest of the frame once one surface is read before it is written. A surface
  // without content has nothing to read and does not set it.
  readsBeforeWriting_ |= content && !written_.contains(surface.id);
  return content;
}

void Painter::aimAt(const Target& target) {
  target_ = target;
  batch_.aim(target.framebuffer, target.viewport);
}

// Goes through all commands and keeps the last match: with covering rectangles at 2 and 7 it
// returns 7. Rectangles between a change to a surface and the change back are passed over, as they
// hide nothing in the pass's own picture.
std::optional<std::size_t> Painter::cover(const std::vector<rt::DrawCommand>& commands, Rect shown) {
  std::optional<std::size_t> first;
  bool intoSurface = false;
  for (std::size_t index = 0; index < commands.size(); ++index) {
    if (const auto* target = std::get_if<rt::TargetCommand>(&commands[index]))
      intoSurface = target->surface.has_value();
    else if (const auto* rect = std::get_if<rt::RectCommand>(&commands[index]);
             rect && !intoSurface && hidesAll(*rect, shown))
      first = index;
  }
  return first;
}

std::vector<rt::SpriteCommand> Painter::onWorldTexels(const rt::Picture& picture, Rect viewport,
                                                      Rect canvas) {
  std::vector<rt::SpriteCommand> laid;
  const rt::Surface world = picture.worldSurface();
  // If the overlay draws the world's surface itself, sprites added to that surface would show up
  // in this drawing as well, so none are moved.
  if (std::ranges::any_of(picture.overlay,
                          [&](const rt::DrawCommand& command) { return drawsSurface(command, world); }))
    return laid;
  const auto whole = [](double value) { return rt::equal(value, std::round(value)); };
  const Target before = target_;
  // The target is borrowed for its arithmetic alone, since snapped() reads it. The batch is not
  // aimed, so the old target must be put back before returning.
  target_ = {0, viewport, areaOf(picture.canvas)};
  const Quad worldQuad = snapped(rt::letterbox(world.size, picture.canvas));
  // The window's pixels that each texel of the world picture fills, across and down.
  const double texel = (worldQuad[2].x - worldQuad[0].x) / world.size.width;
  // A texel must fill the same whole number of pixels both ways. A world 320 wide shown over 1280
  // pixels gives 4, while 1200 pixels give 3.75 and nothing is moved.
  const bool even =
      texel >= 1 && whole(texel) && rt::equal(worldQuad[2].y - worldQuad[0].y, texel * world.size.height);
  target_.shown = canvas;
  for (const rt::DrawCommand& command : picture.overlay) {
    const auto* sprite = std::get_if<rt::SpriteCommand>(&command);
    // Stops at the first command that does not fit instead of skipping it: a later sprite moved
    // into the world would end up beneath it, and the caller relies on the moved ones being an
    // unbroken start of the list.
    if (!even || !sprite || sprite->angle != 0 || !(sprite->scale.x > 0 && sprite->scale.y > 0)) break;
    const rt::SpriteInfo& info = catalog_[sprite->sprite];
    const Vec from = sprite->position - Vec{info.origin.x * sprite->scale.x, info.origin.y * sprite->scale.y};
    const Quad quad =
        snapped(from, from + Vec{info.size.width * sprite->scale.x, info.size.height * sprite->scale.y});
    // At 4 pixels to the texel, a sprite 40 pixels right of the world's edge has offset 10. At 42
    // pixels it would be 10.5, which falls between texels and is refused below.
    const Vec offset = (quad[0] - worldQuad[0]) * (1 / texel);
    // Past the world picture's edge it would be cut off.
    const bool inside = !rt::less(quad[0].x, worldQuad[0].x) && !rt::less(quad[0].y, worldQuad[0].y) &&
                        !rt::greater(quad[2].x, worldQuad[2].x) && !rt::greater(quad[2].y, worldQuad[2].y);
    // The sprite must cover exactly one world texel for each of its own, so at 4 pixels to the
    // texel a sprite 16 wide has to span 64 pixels.
    if (!inside || !rt::equal(quad[2].x - quad[0].x, texel * info.size.width) ||
        !rt::equal(quad[2].y - quad[0].y, texel * info.size.height) || !whole(offset.x) || !whole(offset.y))
      break;
    rt::SpriteCommand onWorld = *sprite;
    onWorld.scale = {1, 1};
    // The origin is added back because drawing a sprite subtracts it again, now at scale 1.
    onWorld.position = picture.view.corner() + Vec{std::round(offset.x), std::round(offset.y)} +
                       Vec{info.origin.x, info.origin.y};
    laid.push_back(onWorld);
  }
  target_ = before;
  return laid;
}

void Painter::startDecoding(
    std::initializer_list<std::pair<const std::vector<rt::DrawCommand>*, std::size_t>> passes) {
  // Run twice with the same filter: first to find what is not in the cache yet, then, when all of
  // it has been asked for, to list the frames shown.
  const auto eachShown = [&](auto&& use) {
    for (const auto& [commands, firstShown] : passes) {
      bool intoSurface = false;
      for (std::size_t index = 0; index < commands->size(); ++index) {
        const rt::DrawCommand& command = (*commands)[index];
        if (const auto* target = std::get_if<rt::TargetCommand>(&command))
          intoSurface = target->surface.has_value();
        const auto* sprite = std::get_if<rt::SpriteCommand>(&command);
        if (sprite && (index >= firstShown || intoSurface) && !leavesNoMark(command)) use(*sprite);
      }
    }
  };
  std::vector<const rt::SpriteInfo*> unseen;
  eachShown([&](const rt::SpriteCommand& sprite) {
    if (!textures_.has(catalog_[sprite.sprite])) unseen.push_back(&catalog_[sprite.sprite]);
  });
  // Sorted by the texels of all frames together: eight frames of 32 by 32 make 8192 and go before
  // a single one of 64 by 64 with 4096. Equal sizes keep the order of the commands.
  std::ranges::stable_sort(unseen, std::greater{}, [](const rt::SpriteInfo* sprite) {
    return static_cast<std::size_t>(sprite->size.width * sprite->size.height * sprite->frames);
  });
  for (const rt::SpriteInfo* sprite : unseen) textures_.sheet(*sprite);
  shown_.clear();
  // Listed before any drawing, so that a wait for one sheet can be spent on the others in the
  // list.
  eachShown([&](const rt::SpriteCommand& sprite) {
    shown_.emplace_back(&textures_.sheet(catalog_[sprite.sprite]), sprite.frame);
  });
}

void Painter::readyFonts() {
  if (fontsMade_) return;
  // One at a time: decoded all at once, they would take the cores from the first frames.
  bool waiting = false;
  for (const auto& [number, font] : catalog_.fonts()) {
    const rt::SpriteInfo& info = catalog_[font.sheet];
    // While one sheet is unfinished no further one is started, but those already in the cache
    // still get their turn.
    if (!textures_.has(info) && waiting) continue;
    Sheet& sheet = textures_.fontSheet(info);
    if (madeAhead_ < mostMadeAhead) madeAhead_ += sheet.prepare(0);
    waiting = waiting || sheet.unmade(0);
  }
  // Set once a round finds no unfinished sheet, after which later frames return at the top.
  fontsMade_ = !waiting;
}

bool Painter::workWhileWaiting(const Sheet& waiting) {
  // The waiting sheet is in the middle of its own work.
  const auto other = [&](const Sheet* sheet, int frame) { return sheet != &waiting && sheet->unmade(frame); };
  // Does one piece of work and returns, so that the sheet waited for can be looked at again soon.
  // Making textures from decoded pictures comes before reading new ones.
  for (const auto& [sheet, frame] : shown_)
    if (other(sheet, frame) && sheet->prepare(frame) > 0) return true;
  for (const auto& [sheet, frame] : shown_)
    if (other(sheet, frame) && sheet->readHere()) return true;
  return false;
}

void Painter::ready(const rt::DrawCommand& command) {
  if (const auto* sprite = std::get_if<rt::SpriteCommand>(&command)) {
    // The sheet is asked for even when the frame's allowance is spent, as asking is what starts
    // its decoding.
    Sheet& sheet = textures_.sheet(catalog_[sprite->sprite]);
    // The allowance is checked before the work, not after: a frame of any size still goes through
    // while the sum is below the limit, and may carry it past.
    if (madeAhead_ < mostMadeAhead) madeAhead_ += sheet.prepare(sprite->frame);
  } else if (const auto* text = std::get_if<rt::TextCommand>(&command)) {
    textures_.fontSheet(catalog_[catalog_[text->font].sheet]);
  } else if (const auto* surface = std::get_if<rt::SurfaceCommand>(&command); surface && surface->pass) {
    for (const rt::Sampler& input : surface->pass->samplers) textures_.sheet(catalog_[input.picture]);
  }
}

void Painter::runPass(const std::vector<rt::DrawCommand>& commands, std::size_t firstShown) {
  // Remembers the pass's own target, to which a target command without a surface returns.
  pass_ = target_;
  bool intoSurface = false;
  for (std::size_t index = 0; index < commands.size(); ++index) {
    const rt::DrawCommand& command = commands[index];
    if (const auto* target = std::get_if<rt::TargetCommand>(&command))
      intoSurface = target->surface.has_value();
    // Target commands run even below the first shown index, for otherwise the drawing meant for a
    // surface would land in the pass's own picture.
    const bool covered =
        index < firstShown && !intoSurface && !std::holds_alternative<rt::TargetCommand>(command);
    if (covered) {
      // What it shows must last until it is seen again.
      if (const auto* surface = std::get_if<rt::SurfaceCommand>(&command))
        textures_.contentOf(surface->surface);
    } else if (!leavesNoMark(command)) {
      std::visit([this](const auto& which) { draw(which); }, command);
    }
  }
  // Returns to the pass's own target even if the commands end inside a surface. The caller goes on
  // drawing there.
  draw(rt::TargetCommand{});
}

void Painter::draw(const rt::SpriteCommand& command) {
  const rt::SpriteInfo& sprite = catalog_[command.sprite];
  const Vec scale = command.scale;
  // The command's position is where the sprite's origin lands, so the corners are measured from
  // the origin, scaled.
  const Vec from{-sprite.origin.x * scale.x, -sprite.origin.y * scale.y};
  const Vec to = from + Vec{sprite.size.width * scale.x, sprite.size.height * scale.y};
  // An upright sprite can be moved to whole pixels and skipped when out of view. A turned one goes
  // on below and does neither.
  if (command.angle == 0) return drawUpright(command, command.position + from, command.position + to);

  const double turn = command.angle * std::numbers::pi / 180;
  // With y running down, a positive angle turns counterclockwise: at 90 degrees across is (0, -1),
  // so the sprite's right side points up.
  const Vec across{std::cos(turn), -std::sin(turn)}, down{std::sin(turn), std::cos(turn)};
  Quad quad{from, {to.x, from.y}, to, {from.x, to.y}};
  for (Vec& corner : quad) corner = target_.toPixels(command.position + across * corner.x + down * corner.y);
  addQuad(spriteMaterial(textures_.sheet(sprite).frame(command.frame), mixOf(command.paint)), quad,
          wholeTexture, tintOf(command.paint));
}

void Painter::drawUpright(const rt::SpriteCommand& command, Vec from, Vec to) {
  // A negative scale puts the second point before the first, so the area is put in order for the
  // test of what is shown.
  const Rect area = Rect::between(from, to);
  if (!target_.shows(area)) return;
  const auto [texture, source, solid] = textures_.sheet(catalog_[command.sprite]).cell(command.frame);
  const Pixel tint = tintOf(command.paint);
  // A large cell of one colour with the default tint becomes a rectangle, which needs no picture
  // and may replace what lies beneath instead of blending.
  if (solid && tint == tintOf({}) && isLarge(area))
    return draw(rt::RectCommand{area, {solid->colour(), 1, command.paint.blend}});
  // Takes the two points and not the ordered area, so that a mirrored sprite stays mirrored.
  addQuad(spriteMaterial(texture, mixOf(command.paint)), snapped(from, to), shareOf(texture, source), tint);
}

Material Painter::spriteMaterial(const gl::Texture& texture, Mix mix) const {
  if (!texture.palette) return {textured_, texture, sampler(false), mix};
  // Indices must be read unfiltered, since a blend of two indices would name an unrelated colour.
  return {.program = paletted_,
          .texture = texture,
          .sampler = sampler(false),
          .mix = mix,
          .inputs = {{paletteInput_, 1, *texture.palette, sampler(false)}}};
}

void Painter::draw(const rt::RectCommand& command) {
  if (!target_.shows(command.area)) return;
  const Pixel tint = tintOf(command.paint);
  // Told that nothing shows through, a software driver leaves out all that lies beneath.
  const bool hides = command.paint.blend == rt::Blend::normal && tint.alpha == 255 && isLarge(command.area);
  addQuad({.program = flat_, .mix = hides ? Mix::replace : mixOf(command.paint)}, snapped(command.area), {},
          tint);
}

void Painter::draw(const rt::LineCommand& command) {
  const Vec way = command.to - command.from;
  const double length = std::hypot(way.x, way.y);
  // Without a length the line has no direction, and the next step would divide by zero.
  if (length == 0) return;
  // Half the width, at right angles to the line: from (0, 0) to (10, 0) with width 2 this is (0,
  // 1), so the quad reaches from y -1 to 1.
  const Vec side = Vec{-way.y, way.x} * (command.width / 2 / length);
  Quad quad{command.from - side, command.to - side, command.to + side, command.from + side};
  for (Vec& corner : quad) corner = target_.toPixels(corner);
  addQuad({.program = flat_, .mix = mixOf(command.paint)}, quad, {}, tintOf(command.paint));
}

void Painter::draw(const rt::EllipseCommand& command) {
  const Rect& area = command.area;
  if (!target_.shows(area)) return;
  const Vertex centre = target_.vertex(target_.toPixels(area.centre()), {}, tintOf(command.paint));
  // The rim has its own colour but shares the fill's opacity and blend, and the tint runs evenly
  // from the centre to it.
  const Pixel rimTint = tintOf({command.rim, command.paint.alpha, command.paint.blend});
  const auto rim = [&](int segment) {
    // The remainder brings segment 32 back to 0, so the last triangle ends on exactly the point
    // where the first began.
    const double turn = 2 * std::numbers::pi * (segment % ellipseSegments) / ellipseSegments;
    const Vec reach{std::cos(turn) * area.width / 2, std::sin(turn) * area.height / 2};
    return target_.vertex(target_.toPixels(area.centre() + reach), {}, rimTint);
  };
  for (int segment = 0; segment < ellipseSegments; ++segment)
    batch_.add({.program = flat_, .mix = mixOf(command.paint)}, {centre, rim(segment), rim(segment + 1)});
}

void Painter::draw(const rt::TextCommand& command) {
  const rt::FontInfo& font = catalog_[command.font];
  const gl::Texture& sheet = textures_.fontSheet(catalog_[font.sheet]).frame(0);
  const Pixel tint = tintOf(command.paint);
  for (const auto& [source, area] : rt::placeGlyphs(font, command)) {
    if (!target_.shows(area)) continue;
    const double texel = area.width / source.width;
    // A glyph 8 texels wide over an area of 12 has 1.5 units to the texel. If the window shows 2
    // pixels to the unit, that is 3 pixels, a whole number, and plain sampling keeps its strokes
    // even.
    const double pixelsPerTexel = texel * target_.viewport.width / target_.shown.width;
    if (rt::equal(pixelsPerTexel, std::round(pixelsPerTexel))) {
      addQuad({textured_, sheet, sampler(false), mixOf(command.paint)}, snapped(area), shareOf(sheet, source),
              tint);
      continue;
    }
    // Unfiltered, the strokes of a letter would differ in width. The margin holds its blended rim.
    constexpr double margin = 0.5;
    // Only the corner moves to a whole pixel. Snapping the far corner as well would stretch the
    // glyph by a fraction of a texel.
    const Vec corner = snapped(area)[0];
    const Rect box =
        Rect{corner.x, corner.y, source.width * pixelsPerTexel, source.height * pixelsPerTexel}.grown(
            margin * pixelsPerTexel);
    // Box and source grow by the same half texel, so the scale holds: 8 texels at 2.5 pixels are
    // 20 wide, and grown they are 9 texels over 22.5. The shader blends its edges by sampling
    // between texels, which needs the smooth sampler.
    addQuad({evenEdged_, sheet, sampler(true), mixOf(command.paint)},
            {box.corner(), {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}},
            shareOf(sheet, source.grown(margin)), tint);
  }
}

void Painter::draw(const rt::TargetCommand& command) {
  // Entering a surface clears it, so each change to it starts its picture anew. Going back to the
  // pass keeps what the pass has drawn.
  aimAt(command.surface ? targetOf(*command.surface) : pass_);
  if (command.surface) batch_.clear(0);
}

void Painter::draw(const rt::SurfaceCommand& command) {
  const gl::Texture* content = contentOf(command.surface);
  // A surface without content draws nothing, and its shader is not loaded either.
  if (!content) return;
  Material material{textured_, *content, sampler(command.smooth), mixOf(command.paint)};
  if (command.pass) prepare(material, *command.pass, command.smooth);
  addQuad(material, snapped(command.area), wholeTexture, tintOf(command.paint));
}

Painter::Quad Painter::snapped(Vec from, Vec to) const {
  const auto whole = [this](Vec point) {
    const Vec pixel = target_.toPixels(point);
    // Halves go up, and the tolerance lets a value just short of a half through rounding go up
    // too. Areas that share an edge therefore get the same pixel for it, with no gap or overlap.
    return Vec{std::floor(pixel.x + 0.5 + rt::tolerance), std::floor(pixel.y + 0.5 + rt::tolerance)};
  };
  const Vec first = whole(from), last = whole(to);
  return {first, {last.x, first.y}, last, {first.x, last.y}};
}

void Painter::addQuad(const Material& material, const Quad& pixels, Rect uv, Pixel tint) {
  const Vertex topLeft = target_.vertex(pixels[0], uv.corner(), tint);
  const Vertex topRight = target_.vertex(pixels[1], {uv.right(), uv.y}, tint);
  const Vertex bottomRight = target_.vertex(pixels[2], {uv.right(), uv.bottom()}, tint);
  const Vertex bottomLeft = target_.vertex(pixels[3], {uv.x, uv.bottom()}, tint);
  // Two triangles that share the diagonal from top left to bottom right.
  batch_.add(material, {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void Painter::prepare(Material& material, const rt::ShaderPass& pass, bool smooth) {
  // A shader is read and built when first used, then kept under its number. A missing file throws
  // before anything is stored.
  if (!shaders_.contains(pass.shader.number())) {
    const std::string file = fmt::format("{}/shaders/{}.frag", catalog_.folder(), pass.shader.name());
    const std::optional<std::string> source = readFile(file);
    if (!source) throw rt::FatalError(fmt::format("The shader {} is missing.", file));
    shaders_.try_emplace(pass.shader.number(), file, Batch::vertexShader, *source);
  }
  const gl::Program& program = shaders_.at(pass.shader.number());
  material.program = program;
  for (const auto& [name, values] : pass.uniforms)
    material.uniforms.push_back({program.uniform(name), values});
  GLuint unit = 0;
  // Texture units are counted from 1, as for the palette, which leaves 0 out of the shader's own
  // inputs. Each input chooses for itself whether it repeats, while smoothness comes from the
  // command.
  for (const rt::Sampler& input : pass.samplers)
    material.inputs.push_back({program.uniform(input.name), ++unit,
                               textures_.sheet(catalog_[input.picture]).frame(0, true),
                               sampler(smooth, input.repeat)});
}

}  // namespace platform
