/*
 * Gives OpenGL names to C++ objects, each paired with the call that deletes it, and needs a
 * current context throughout. A texture holds either four channels or a single one, which may
 * carry a palette as a second texture. Constructors leave what they make bound, and the uploads
 * that follow rely on it.
 */
#include "platform/gl.h"

#include <fmt/core.h>

#include <string>

#include "runtime/error.h"

namespace platform::gl {
namespace {

GLuint generate(void (*make)(GLsizei, GLuint*)) {
  GLuint name = 0;
  make(1, &name);
  return name;
}

std::string firstLineOfLog(GLuint object, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  // Starts empty, so a log that is never written reads as no complaint. Longer logs are cut to 255
  // characters.
  char log[256] = "";
  read(object, sizeof log, nullptr, log);
  const std::string all = log;
  return all.substr(0, all.find('\n'));
}

/// Returns what the compiler had to say.
std::string attach(GLuint program, GLenum stage, std::string_view source) {
  // Deleting an attached shader only marks it, so the program can still be linked after this
  // object has gone.
  const Object shader(glCreateShader(stage), [](GLuint name) { glDeleteShader(name); });
  const char* text = source.data();
  // The length is passed along because a string_view need not end in a null.
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  glAttachShader(program, shader);
  return firstLineOfLog(shader, glGetShaderInfoLog);
}

}  // namespace

Texture::Texture(rt::Size extent, int channels)
    : Object(generate(glGenTextures), [](GLuint name) { glDeleteTextures(1, &name); }),
      size(extent),
      channels(channels) {
  ++made_;
  glBindTexture(GL_TEXTURE_2D, *this);
  glTexStorage2D(GL_TEXTURE_2D, 1, channels == 1 ? GL_R8 : GL_RGBA8, size.width, size.height);
  // The one value is repeated in every channel, so a byte of 255 reads as 1.0 in red, green, blue
  // and alpha alike.
  if (channels == 1)
    for (const GLenum each : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      glTexParameteri(GL_TEXTURE_2D, each, GL_RED);
}

Texture::Texture(Image image) : Texture(image.size) {
  // Blending adds source colours as they are, so they must already be multiplied by their opacity.
  // The image is a copy, and the caller's pixels stay unchanged.
  premultiply(image);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
}

Texture::Texture(const UnpackedImage& image) : Texture(image.size, image.channels) {
  if (!image.palette.empty()) keepPalette(image.palette);
  if (channels == 1)
    fillChannel(image.pixels.data());
  else
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

Texture::Texture(rt::Size extent, const std::vector<std::uint8_t>& indices, const std::vector<Pixel>& colours)
    : Texture(extent, 1) {
  keepPalette(colours);
  fillChannel(indices.data());
}

void Texture::keepPalette(const std::vector<Pixel>& colours) {
  // The palette is one row with a pixel for each colour, so 16 colours make a texture of 16 by 1.
  // Making it also binds it, which is why the upload below reaches it.
  auto kept = std::make_unique<Texture>(rt::Size{static_cast<int>(colours.size()), 1});
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kept->size.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, colours.data());
  palette = std::move(kept);
  // The palette took over the binding; without this, fillChannel would write the indices into it.
  glBindTexture(GL_TEXTURE_2D, *this);
}

// Writes to whichever texture is bound, so this one has to be. With the usual alignment of 4,
// OpenGL would expect 8 bytes for a row that is 5 wide.
void Texture::fillChannel(const std::uint8_t* values) {
  // Its rows need not start on four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, GL_RED, GL_UNSIGNED_BYTE, values);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

Framebuffer::Framebuffer(rt::Size size)
    : Object(generate(glGenFramebuffers), [](GLuint name) { glDeleteFramebuffers(1, &name); }),
      texture(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, *this);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

Sampler::Sampler(GLint filter, GLint wrap)
    : Object(generate(glGenSamplers), [](GLuint name) { glDeleteSamplers(1, &name); }) {
  glSamplerParameteri(*this, GL_TEXTURE_MIN_FILTER, filter);
  glSamplerParameteri(*this, GL_TEXTURE_MAG_FILTER, filter);
  glSamplerParameteri(*this, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(*this, GL_TEXTURE_WRAP_T, wrap);
}

Buffer::Buffer() : Object(generate(glGenBuffers), [](GLuint name) { glDeleteBuffers(1, &name); }) {}

// What the compilers say counts only if linking fails, since a shader that works may still draw
// warnings. The linker's own log is read only when they said nothing.
Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : Object(glCreateProgram(), [](GLuint program) { glDeleteProgram(program); }) {
  std::string complaint = attach(*this, GL_VERTEX_SHADER, vertexSource);
  complaint += attach(*this, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(*this);
  GLint linked = GL_FALSE;
  glGetProgramiv(*this, GL_LINK_STATUS, &linked);
  if (linked) return;
  if (complaint.empty()) complaint = firstLineOfLog(*this, glGetProgramInfoLog);
  throw rt::FatalError(fmt::format("The shader {} is damaged: {}", name, complaint));
}

// The copy supplies the closing null. A name that the linked program does not use gives -1, which
// glUniform calls ignore.
GLint Program::uniform(std::string_view name) const {
  return glGetUniformLocation(*this, std::string(name).c_str());
}

}  // namespace platform::gl
