#version 300 es
precision highp float;

// The three beams meet in the middle of the tube and drift apart towards its corners.

in vec2 uv;
out vec4 colour;
uniform sampler2D picture;
uniform sampler2D t_texChromatic;  // How far apart they are at each point.
uniform float f_magnetudeChromatic;

void main() {
  vec2 drift = (uv - 0.5) * texture(t_texChromatic, uv).r * 0.02 * sqrt(f_magnetudeChromatic);
  colour = vec4(texture(picture, uv + drift).r, texture(picture, uv).g, texture(picture, uv - drift).b, 1.0);
}
