#version 300 es
precision highp float;

// Colour has less bandwidth than brightness, so it trails to the right of what it belongs to.

in vec2 uv;
out vec4 colour;
uniform sampler2D picture;
uniform float f_screenWidth;  // The width of a world pixel, as a share of the picture.
uniform float f_screenHeight;
uniform float f_bleeding;

const vec3 lumaWeights = vec3(0.299, 0.587, 0.114);

void main() {
  vec2 trail = f_bleeding * vec2(f_screenWidth, 0.15 * f_screenHeight);
  vec3 sharp = texture(picture, uv).rgb;
  vec3 smeared = 0.4 * sharp + 0.35 * texture(picture, uv - 0.7 * trail).rgb +
                 0.25 * texture(picture, uv - 1.5 * trail).rgb;
  colour = vec4(smeared + dot(sharp - smeared, lumaWeights), 1.0);
}
