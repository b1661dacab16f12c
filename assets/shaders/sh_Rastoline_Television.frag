#version 300 es
precision highp float;

// The knobs on the set.

in vec2 uv;
out vec4 colour;
uniform sampler2D picture;
uniform float f_screenWidth;  // The width of a world pixel, as a share of the picture.
uniform float f_brightness;
uniform float f_contrast;    // A factor about mid grey.
uniform float f_saturation;  // 1 is grey, -1 full colour.
uniform float f_sharpness;   // -1 blurs, 0 leaves the edges, above 0 rings them.

const vec3 lumaWeights = vec3(0.299, 0.587, 0.114);

void main() {
  vec2 reach = vec2(0.35 * f_screenWidth, 0.0);
  vec3 signal = texture(picture, uv).rgb;
  vec3 blurred = (texture(picture, uv - reach).rgb + signal + texture(picture, uv + reach).rgb) / 3.0;
  signal += f_sharpness * (signal - blurred);
  signal = mix(signal, vec3(dot(signal, lumaWeights)), 0.5 * (f_saturation + 1.0));
  colour = vec4((signal - 0.5) * f_contrast + 0.5 + f_brightness, 1.0);
}
