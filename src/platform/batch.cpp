/*
 * Records a frame as a list of steps and one shared array of vertices; apart from the
 * constructor's setup, OpenGL is called only from flush. That uploads the vertices once, replays
 * the steps in order and keeps both lists, so that the next frame can be compared with them.
 */
#include "platform/batch.h"

#include <cstddef>
#include <utility>

namespace platform {

const char* const Batch::vertexShader = R"(#version 300 es
layout(location = 0) in vec2 place;
layout(location = 1) in vec2 source;
layout(location = 2) in vec4 paint;
out vec2 uv;
out vec4 tint;
void main() {
  uv = source;
  tint = paint;
  gl_Position = vec4(place, 0.0, 1.0);
})";

Batch::Batch() {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised: a tint byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
  attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
  glDisable(GL_DITHER);
}

void Batch::aim(GLuint framebuffer, rt::Rect viewport) {
  steps_.push_back({.kind = Step::Kind::aim, .framebuffer = framebuffer, .viewport = viewport});
}

void Batch::clear(float opacity) { steps_.push_back({.kind = Step::Kind::clear, .opacity = opacity}); }

void Batch::add(const Material& material, std::initializer_list<Vertex> triangles) {
  // Only neighbours merge, which keeps the drawing order. Two calls of six vertices with equal
  // materials make one step with first 0 and count 12; a clear between them makes two steps of 6.
  if (steps_.empty() || steps_.back().kind != Step::Kind::draw || steps_.back().material != material)
    steps_.push_back(
        {.kind = Step::Kind::draw, .material = material, .first = static_cast<GLint>(vertices_.size())});
  steps_.back().count += static_cast<GLsizei>(triangles.size());
  vertices_.insert(vertices_.end(), triangles);
}

void Batch::flush() {
  if (!vertices_.empty())
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * GLsizeiptr{sizeof(Vertex)}, vertices_.data(),
                 GL_STREAM_DRAW);
  for (const Step& step : steps_) run(step);
  // The swaps keep this frame for repeatsLast and bring back the older vectors, whose memory the
  // next frame reuses once drop has emptied them.
  drawn_.swap(steps_);
  drawnVertices_.swap(vertices_);
  drop();
}

void Batch::drop() {
  steps_.clear();
  vertices_.clear();
}

void Batch::run(const Step& step) const {
  switch (step.kind) {
    case Step::Kind::aim: {
      const rt::Rect& area = step.viewport;
      glBindFramebuffer(GL_FRAMEBUFFER, step.framebuffer);
      glViewport(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
                 static_cast<GLsizei>(area.height));
      return;
    }
    case Step::Kind::clear:
      glClearColor(0, 0, 0, step.opacity);
      glClear(GL_COLOR_BUFFER_BIT);
      return;
    case Step::Kind::draw: break;
  }
  const Material& material = step.material;
  glUseProgram(material.program);
  for (const auto& [location, values] : material.uniforms)
    (values.size() == 3 ? glUniform3fv : glUniform1fv)(location, 1, values.data());
  for (const TextureInput& input : material.inputs) {
    glActiveTexture(GL_TEXTURE0 + input.unit);
    glBindTexture(GL_TEXTURE_2D, input.texture);
    glBindSampler(input.unit, input.sampler);
    glUniform1i(input.location, static_cast<GLint>(input.unit));
  }
  // Unit 0 belongs to the material's own texture, so an input that named unit 0 would be replaced
  // here.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, material.texture);
  glBindSampler(0, material.sampler);
  if (material.mix == Mix::replace) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    // Both modes keep the target's share of one minus the source's opacity. At opacity 0.25, a
    // source of 0.1 over a target of 0.8 gives 0.1 + 0.6 = 0.7 with over, and 0.08 + 0.6 = 0.68
    // with multiply.
    glBlendFunc(material.mix == Mix::multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glDrawArrays(GL_TRIANGLES, step.first, step.count);
}

}  // namespace platform
