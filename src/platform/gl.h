#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/image.h"

// Owners of OpenGL objects. They need a current context from their start to their end.

namespace platform::gl {

/// Owns one object, which `release` deletes.
class Object {
 public:
  Object(GLuint name, void (*release)(GLuint)) : name_(name), release_(release) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() { release_(name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_;
  void (*release_)(GLuint);
};

/// Its first row is the picture's top, and its colours are multiplied by their opacity.
class Texture : public Object {
 public:
  explicit Texture(rt::Size extent, int channels = 4);
  explicit Texture(Image image);
  /// One of a single channel is read as that value in all four. One with a palette keeps its indices,
  /// and its colours in a texture of their own, a texel for each.
  explicit Texture(const UnpackedImage& image);
  /// Of a part of a picture with a palette: a byte to the texel, as above.
  Texture(rt::Size extent, const std::vector<std::uint8_t>& indices, const std::vector<Pixel>& colours);

  /// How many have been made so far. A new one may take the name of one that has gone.
  static std::uint64_t made() { return made_; }

  std::size_t bytes() const {
    return static_cast<std::size_t>(size.width * size.height * channels) + (palette ? palette->bytes() : 0);
  }

  const rt::Size size;
  const int channels;
  /// The colours that the texels index, for a picture kept in its palette's indices.
  std::unique_ptr<const Texture> palette;

 private:
  void keepPalette(const std::vector<Pixel>& colours);
  void fillChannel(const std::uint8_t* values);

  static inline std::uint64_t made_ = 0;
};

/// A texture that can be drawn into.
class Framebuffer : public Object {
 public:
  explicit Framebuffer(rt::Size size);

  const Texture texture;
};

class Sampler : public Object {
 public:
  Sampler(GLint filter, GLint wrap);
};

class Buffer : public Object {
 public:
  Buffer();
};

class Program : public Object {
 public:
  /// Throws FatalError with `name` and the compiler's complaint.
  Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

  /// -1, which OpenGL ignores, when the program has no use for it.
  GLint uniform(std::string_view name) const;
};

}  // namespace platform::gl
