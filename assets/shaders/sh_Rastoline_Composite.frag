#version 300 es
precision highp float;

// Brightness and colour sharing one wire: each leaks into the other along vertical edges.

in vec2 uv;
out vec4 colour;
uniform sampler2D picture;
uniform float f_screenWidth;  // The width of a world pixel, as a share of the picture.
uniform float f_screenHeight;
uniform float f_distortion;
uniform float f_artifact;
uniform float f_fringing;
uniform vec3 a_kernel;  // Finds the edges; its sign flips with the carrier's phase.

const vec3 lumaWeights = vec3(0.299, 0.587, 0.114);
const float tau = 6.2831853;

void main() {
  vec2 pixel = uv / vec2(f_screenWidth, f_screenHeight);
  float line = floor(pixel.y);
  float wobble = (mod(line, 2.0) - 0.5) * a_kernel.x * f_distortion * 0.5;
  vec2 at = uv + vec2(wobble * f_screenWidth, 0.0);
  vec2 reach = vec2(0.5 * f_screenWidth, 0.0);

  // Its columns are the left, middle and right samples.
  mat3 taps = mat3(texture(picture, at - reach).rgb, texture(picture, at).rgb, texture(picture, at + reach).rgb);
  vec3 lumas = lumaWeights * taps;
  vec3 chromaEdge = taps * a_kernel - dot(lumas, a_kernel);
  vec3 carrier = cos(tau * (pixel.x / 3.0 + line / 2.0 + vec3(0.0, 1.0, 2.0) / 3.0));

  vec3 rainbow = 0.3 * f_fringing * dot(lumas, a_kernel) * carrier;
  float crawl = 2.0 * f_artifact * dot(chromaEdge, carrier);
  colour = vec4(taps[1] + rainbow + crawl, 1.0);
}
