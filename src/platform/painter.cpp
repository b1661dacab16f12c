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

gl::Program programOf(std::string_view body) {
  return {"of the renderer", Batch::vertexShader,
          fmt::format(R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 tint;
out vec4 colour;
uniform sampler2D picture;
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

Mix mixOf(const rt::Paint& paint) { return paint.blend == rt::Blend::multiply ? Mix::multiply : Mix::over; }

/// Added light is a colour that hides nothing, so it shares a batch with what is laid over.
Pixel tintOf(const rt::Paint& paint) {
  const double opacity = paint.blend == rt::Blend::multiply ? 1 : std::clamp(paint.alpha, 0.0, 1.0);
  const auto weighted = [&](int value) { return static_cast<std::uint8_t>(std::lround(value * opacity)); };
  return {weighted(paint.colour.red), weighted(paint.colour.green), weighted(paint.colour.blue),
          weighted(paint.blend == rt::Blend::add ? 0 : 255)};
}

bool leavesNoMark(const rt::DrawCommand& command) {
  const auto clear = [](const auto& which) {
    if constexpr (requires { which.paint; })
      return which.paint.blend != rt::Blend::multiply && !(which.paint.alpha > 0);
    return false;
  };
  return std::visit(clear, command);
}

Rect shareOf(const gl::Texture& sheet, Rect source) {
  const auto [width, height] = sheet.size;
  return {source.x / width, source.y / height, source.width / width, source.height / height};
}

Rect areaOf(rt::Size size, Vec corner = {}) {
  return {corner.x, corner.y, 1. * size.width, 1. * size.height};
}

/// Whether a cheaper way to fill it is worth the end of a batch.
bool isLarge(Rect area) { return area.width * area.height > 128 * 128; }

void clear(float opacity) {
  glClearColor(0, 0, 0, opacity);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Vec Painter::Target::toPixels(Vec point) const {
  return {(point.x - shown.x) * viewport.width / shown.width,
          (point.y - shown.y) * viewport.height / shown.height};
}

Vertex Painter::Target::vertex(Vec pixel, Vec uv, Pixel tint) const {
  // The window's rows run upwards, a texture's downwards.
  const double y = (2 * pixel.y / viewport.height - 1) * (framebuffer == 0 ? -1 : 1);
  return {static_cast<float>(2 * pixel.x / viewport.width - 1), static_cast<float>(y),
          static_cast<float>(uv.x), static_cast<float>(uv.y), tint};
}

Painter::Painter(const rt::Catalog& catalog)
    : catalog_(catalog),
      textures_(catalog.folder()),
      flat_(programOf("colour = tint;")),
      textured_(programOf("colour = tint * texture(picture, uv);")),
      evenEdged_(programOf(evenEdges)),
      samplers_{{{GL_NEAREST, GL_CLAMP_TO_EDGE},
                 {GL_LINEAR, GL_CLAMP_TO_EDGE},
                 {GL_NEAREST, GL_REPEAT},
                 {GL_LINEAR, GL_REPEAT}}} {}

void Painter::paint(const rt::Picture& picture, rt::Size screen) {
  if (picture.flushTextures) textures_.dropSheets();
  const rt::Surface world = picture.worldSurface();
  aimAt(targetOf(world, picture.view.corner()));
  clear(1);
  runPass(picture.world);

  Rect viewport = rt::letterbox(picture.canvas, screen);
  viewport.y = screen.height - viewport.bottom();
  aimAt({0, viewport, areaOf(picture.canvas)});
  clear(1);
  if (picture.presentWorld)
    addQuad({textured_, *textures_.contentOf(world), sampler(false), Mix::replace},
            snapped(rt::letterbox(world.size, picture.canvas)), wholeTexture, tintOf({}));
  target_.shown = target_.shown.moved(picture.overlayOffset * -1);
  runPass(picture.overlay);
  textures_.endFrame();
}

Painter::Target Painter::targetOf(rt::Surface surface, Vec corner) {
  return {textures_.framebuffer(surface), areaOf(surface.size), areaOf(surface.size, corner)};
}

void Painter::aimAt(const Target& target) {
  target_ = target;
  const Rect& area = target.viewport;
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
             static_cast<GLsizei>(area.height));
}

void Painter::runPass(const std::vector<rt::DrawCommand>& commands) {
  pass_ = target_;
  for (const rt::DrawCommand& command : commands) {
    if (!leavesNoMark(command))
      std::visit([this](const auto& which) { draw(which); }, command);
    else if (const auto* unseen = std::get_if<rt::SpriteCommand>(&command))
      textures_.sheet(catalog_[unseen->sprite]);  // This is how a loading screen readies a picture.
  }
  draw(rt::TargetCommand{});
}

void Painter::draw(const rt::SpriteCommand& command) {
  const rt::SpriteInfo& sprite = catalog_[command.sprite];
  const Vec scale = command.scale;
  const Vec from{-sprite.origin.x * scale.x, -sprite.origin.y * scale.y};
  const Vec to = from + Vec{sprite.size.width * scale.x, sprite.size.height * scale.y};
  if (command.angle == 0) return drawUpright(command, command.position + from, command.position + to);

  const double turn = command.angle * std::numbers::pi / 180;
  const Vec across{std::cos(turn), -std::sin(turn)}, down{std::sin(turn), std::cos(turn)};
  Quad quad{from, {to.x, from.y}, to, {from.x, to.y}};
  for (Vec& corner : quad) corner = target_.toPixels(command.position + across * corner.x + down * corner.y);
  addQuad({textured_, textures_.sheet(sprite).frame(command.frame), sampler(false), mixOf(command.paint)},
          quad, wholeTexture, tintOf(command.paint));
}

void Painter::drawUpright(const rt::SpriteCommand& command, Vec from, Vec to) {
  const Rect area = Rect::between(from, to);
  if (!target_.shows(area)) return;
  const auto [texture, source, solid] = textures_.sheet(catalog_[command.sprite]).cell(command.frame);
  const Pixel tint = tintOf(command.paint);
  if (solid && tint == tintOf({}) && isLarge(area))
    return draw(rt::RectCommand{area, {solid->colour(), 1, command.paint.blend}});
  addQuad({textured_, texture, sampler(false), mixOf(command.paint)}, snapped(from, to),
          shareOf(texture, source), tint);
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
  if (length == 0) return;
  const Vec side = Vec{-way.y, way.x} * (command.width / 2 / length);
  Quad quad{command.from - side, command.to - side, command.to + side, command.from + side};
  for (Vec& corner : quad) corner = target_.toPixels(corner);
  addQuad({.program = flat_, .mix = mixOf(command.paint)}, quad, {}, tintOf(command.paint));
}

void Painter::draw(const rt::EllipseCommand& command) {
  const Rect& area = command.area;
  if (!target_.shows(area)) return;
  const Vertex centre = target_.vertex(target_.toPixels(area.centre()), {}, tintOf(command.paint));
  const Pixel rimTint = tintOf({command.rim, command.paint.alpha, command.paint.blend});
  const auto rim = [&](int segment) {
    const double turn = 2 * std::numbers::pi * (segment % ellipseSegments) / ellipseSegments;
    const Vec reach{std::cos(turn) * area.width / 2, std::sin(turn) * area.height / 2};
    return target_.vertex(target_.toPixels(area.centre() + reach), {}, rimTint);
  };
  for (int segment = 0; segment < ellipseSegments; ++segment)
    batch_.add({.program = flat_, .mix = mixOf(command.paint)}, {centre, rim(segment), rim(segment + 1)});
}

void Painter::draw(const rt::TextCommand& command) {
  const rt::FontInfo& font = catalog_[command.font];
  const gl::Texture& sheet = textures_.sheet(catalog_[font.sheet]).frame(0);
  const Pixel tint = tintOf(command.paint);
  for (const auto& [source, area] : rt::placeGlyphs(font, command)) {
    if (!target_.shows(area)) continue;
    const double texel = area.width / source.width;
    const double pixelsPerTexel = texel * target_.viewport.width / target_.shown.width;
    if (rt::equal(pixelsPerTexel, std::round(pixelsPerTexel))) {
      addQuad({textured_, sheet, sampler(false), mixOf(command.paint)}, snapped(area), shareOf(sheet, source),
              tint);
      continue;
    }
    // Unfiltered, the strokes of a letter would differ in width. The margin holds its blended rim.
    constexpr double margin = 0.5;
    const Vec corner = snapped(area)[0];
    const Rect box =
        Rect{corner.x, corner.y, source.width * pixelsPerTexel, source.height * pixelsPerTexel}.grown(
            margin * pixelsPerTexel);
    addQuad({evenEdged_, sheet, sampler(true), mixOf(command.paint)},
            {box.corner(), {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}},
            shareOf(sheet, source.grown(margin)), tint);
  }
}

void Painter::draw(const rt::TargetCommand& command) {
  batch_.flush();
  aimAt(command.surface ? targetOf(*command.surface) : pass_);
  if (command.surface) clear(0);
}

void Painter::draw(const rt::SurfaceCommand& command) {
  const gl::Texture* content = textures_.contentOf(command.surface);
  if (!content) return;
  const GLuint program = command.pass ? prepare(*command.pass, command.smooth) : textured_;
  addQuad({program, *content, sampler(command.smooth), mixOf(command.paint)}, snapped(command.area),
          wholeTexture, tintOf(command.paint));
}

Painter::Quad Painter::snapped(Vec from, Vec to) const {
  const auto whole = [this](Vec point) {
    const Vec pixel = target_.toPixels(point);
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
  batch_.add(material, {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

const gl::Program& Painter::prepare(const rt::ShaderPass& pass, bool smooth) {
  batch_.flush();
  if (!shaders_.contains(pass.shader.number())) {
    const std::string file = fmt::format("{}/shaders/{}.frag", catalog_.folder(), pass.shader.name());
    const std::optional<std::string> source = readFile(file);
    if (!source) throw rt::FatalError(fmt::format("The shader {} is missing.", file));
    shaders_.try_emplace(pass.shader.number(), file, Batch::vertexShader, *source);
  }
  const gl::Program& program = shaders_.at(pass.shader.number());
  glUseProgram(program);
  for (const auto& [name, values] : pass.uniforms)
    (values.size() == 3 ? glUniform3fv : glUniform1fv)(program.uniform(name), 1, values.data());
  GLuint unit = 0;
  for (const rt::Sampler& input : pass.samplers) {
    const GLuint sheet = textures_.sheet(catalog_[input.picture]).frame(0);
    glActiveTexture(GL_TEXTURE0 + ++unit);
    glBindTexture(GL_TEXTURE_2D, sheet);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(unit, sampler(smooth, input.repeat));
    glUniform1i(program.uniform(input.name), static_cast<GLint>(unit));
  }
  return program;
}

}  // namespace platform
