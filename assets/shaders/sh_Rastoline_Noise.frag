#version 300 es
precision highp float;

// A weak aerial: grain, streaks of interference, and dirt on the glass.

in vec2 uv;
out vec4 colour;
uniform sampler2D picture;
uniform sampler2D t_texNoise;
uniform sampler2D t_texStatic;
uniform sampler2D t_texDirt;
uniform float f_magnetudeNoise;  // Negative grain darkens where positive grain lightens.
uniform float f_offsetNoise;
uniform float f_magnetudeStatic;
uniform float f_offsetStatic;
uniform float f_magnetudeDirt;

void main() {
  vec3 grain = texture(t_texNoise, uv * vec2(5.0, 2.8) + f_offsetNoise * vec2(1.0, 0.37)).rgb - 0.5;
  float streak = texture(t_texStatic, uv * vec2(1.0, 1.4) + vec2(f_offsetNoise, f_offsetStatic)).r - 0.5;
  float dirt = smoothstep(0.45, 0.9, texture(t_texDirt, uv * vec2(0.25, 0.14)).g);

  vec3 signal = texture(picture, uv).rgb;
  signal += 0.4 * f_magnetudeNoise * mix(grain, grain.rrr, 0.7) + 4.0 * f_magnetudeStatic * streak;
  colour = vec4(signal * (1.0 - f_magnetudeDirt * dirt), 1.0);
}
