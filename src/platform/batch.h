#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/gl.h"

namespace platform {

struct Vertex {
  float x, y;  ///< From -1 to 1 across the viewport.
  float u, v;
  Pixel tint;

  bool operator==(const Vertex&) const = default;
};

/// How a source whose colour is multiplied by its opacity meets what is there.
enum class Mix { replace, over, multiply };

/// A value that a shader pass gives its program.
struct UniformValue {
  GLint location = -1;
  std::vector<float> values;  ///< One float or three.

  bool operator==(const UniformValue&) const = default;
};

/// A further picture that a shader pass reads, on a texture unit of its own.
struct TextureInput {
  GLint location = -1;
  GLuint unit = 0;
  GLuint texture = 0;
  GLuint sampler = 0;

  bool operator==(const TextureInput&) const = default;
};

/// All that triangles must have in common to be drawn at once.
struct Material {
  GLuint program = 0;
  GLuint texture = 0;
  GLuint sampler = 0;
  Mix mix = Mix::over;
  std::vector<UniformValue> uniforms = {};
  std::vector<TextureInput> inputs = {};

  bool operator==(const Material&) const = default;
};

/// Gathers a frame's targets and triangles, and draws them all at once. A frame that would draw exactly
/// what the last one drew need not be drawn at all.
class Batch {
 public:
  /// For every program that draws a batch. It hands `uv` and `tint` on.
  static const char* const vertexShader;

  Batch();

  /// What follows goes into this framebuffer, within `viewport`, in pixels.
  void aim(GLuint framebuffer, rt::Rect viewport);
  /// Fills the target with black of this opacity.
  void clear(float opacity);
  /// Three vertices to a triangle.
  void add(const Material& material, std::initializer_list<Vertex> triangles);

  /// Whether what has gathered is the same as what was drawn last.
  bool repeatsLast() const { return steps_ == drawn_ && vertices_ == drawnVertices_; }
  /// Draws what has gathered, and starts a new frame.
  void flush();
  /// Starts a new frame without drawing what has gathered.
  void drop();

 private:
  struct Step {
    enum class Kind { aim, clear, draw } kind;
    GLuint framebuffer = 0;
    rt::Rect viewport = {};
    float opacity = 0;
    Material material = {};
    GLint first = 0;
    GLsizei count = 0;

    bool operator==(const Step&) const = default;
  };

  void run(const Step& step) const;

  gl::Buffer buffer_;
  std::vector<Step> steps_, drawn_;
  std::vector<Vertex> vertices_, drawnVertices_;
};

}  // namespace platform
