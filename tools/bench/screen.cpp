/*
 * Draws frames on a headless display, either a given picture or a fixed scene that serves as the
 * floor for other times. The scene goes through two targets: sprites into a small world, then that
 * world stretched over the screen with a box on top. Both kinds of frame end in finishFrame, so
 * their times are comparable.
 */
#include "bench/screen.h"

#include "platform/batch.h"
#include "runtime/random.h"

namespace bench {
namespace {

using namespace platform;

// glFinish waits until the drawing is done; without it a time could cover little more than the
// queueing of commands.
void finishFrame(Display& display) {
  display.present();
  glFinish();
}

// The viewport has to follow the target, as the world and the screen are set up with their own
// sizes.
void aimAt(GLuint framebuffer, rt::Size size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.width, size.height);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// `area` is in shares of the target.
void addQuad(Batch& batch, const Material& material, rt::Rect area) {
  // Maps shares from 0 to 1 onto GL's -1 to 1: x = 0.1 with width 0.8 runs from -0.8 to 0.8.
  const auto corner = [&](float u, float v) {
    return Vertex{static_cast<float>(2 * (area.x + u * area.width) - 1),
                  static_cast<float>(2 * (area.y + v * area.height) - 1), u, v};
  };
  batch.add(material, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)});
}

}  // namespace

void Screen::show(const rt::Picture& picture) {
  renderer_.draw(picture);
  finishFrame(display_);
}

Times timeFloor(int frames) {
  constexpr int sprites = 300;
  constexpr rt::Size spriteSize{16, 16}, worldSize{320, 180};
  constexpr rt::Rect box{0.1, 0.05, 0.8, 0.25};

  // Comes before the other GL objects, which need its context, and so also outlives them.
  Display display = Display::headless(Screen::size);
  const gl::Program program("of the floor", Batch::vertexShader, R"(#version 300 es
precision mediump float;
in vec2 uv;
out vec4 colour;
uniform sampler2D picture;
void main() { colour = texture(picture, uv); })");
  const gl::Sampler sampler(GL_NEAREST, GL_CLAMP_TO_EDGE);
  const gl::Texture glass(Image(spriteSize, {40, 80, 120, 200}));
  const gl::Framebuffer world(worldSize);
  Batch batch;
  // The fixed seed gives every run the same sequence of positions, though they differ from frame
  // to frame.
  rt::Random random(1);

  return timesOf(frames, [&] {
    aimAt(world, worldSize);
    for (int sprite = 0; sprite < sprites; ++sprite)
      addQuad(batch, {program, glass, sampler},
              {random.real(0, 1), random.real(0, 1), 1. * spriteSize.width / worldSize.width,
               1. * spriteSize.height / worldSize.height});
    // Must come before the target changes, or the sprites still queued would be drawn to the
    // screen.
    batch.flush();
    aimAt(0, Screen::size);
    addQuad(batch, {program, world.texture, sampler, Mix::replace}, {0, 0, 1, 1});
    addQuad(batch, {program, glass, sampler}, box);
    batch.flush();
    finishFrame(display);
  });
}

}  // namespace bench
