#include "platform/batch.h"

#include <cstddef>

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
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
  attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
  glDisable(GL_DITHER);
}

void Batch::add(const Material& material, std::initializer_list<Vertex> triangles) {
  if (material != material_) flush();
  material_ = material;
  vertices_.insert(vertices_.end(), triangles);
}

void Batch::flush() {
  if (vertices_.empty()) return;
  glUseProgram(material_.program);
  glBindTexture(GL_TEXTURE_2D, material_.texture);
  glBindSampler(0, material_.sampler);
  if (material_.mix == Mix::replace) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(material_.mix == Mix::multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * GLsizeiptr{sizeof(Vertex)}, vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

}  // namespace platform
