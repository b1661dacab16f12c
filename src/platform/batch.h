#pragma once

#include <initializer_list>
#include <vector>

#include "platform/gl.h"

namespace platform {

struct Vertex {
  float x, y;  ///< From -1 to 1 across the viewport.
  float u, v;
  Pixel tint;
};

/// How a source whose colour is multiplied by its opacity meets what is there.
enum class Mix { replace, over, multiply };

/// All that triangles must have in common to be drawn at once.
struct Material {
  GLuint program = 0;
  GLuint texture = 0;
  GLuint sampler = 0;
  Mix mix = Mix::over;

  bool operator==(const Material&) const = default;
};

/// Gathers triangles for as long as their material stays the same.
class Batch {
 public:
  /// For every program that draws a batch. It hands `uv` and `tint` on.
  static const char* const vertexShader;

  Batch();

  /// Three vertices to a triangle.
  void add(const Material& material, std::initializer_list<Vertex> triangles);
  /// Draws what has gathered. Call it before changing the target or a uniform.
  void flush();

 private:
  gl::Buffer buffer_;
  Material material_;
  std::vector<Vertex> vertices_;
};

}  // namespace platform
