#version 300 es
precision highp float;

// The dark between the beam's lines. A bright beam is wider, and closes the gap.

in vec2 uv;
out vec4 colour;
uniform sampler2D picture;
uniform sampler2D t_texScanline;  // The profile of one line.
uniform float f_screenWidth;      // Repeats of the profile across the picture...
uniform float f_screenHeight;     // ...and down it.
uniform float f_magnetude;        // The share of the picture that the gaps let through.

void main() {
  vec3 signal = texture(picture, uv).rgb;
  float beam = texture(t_texScanline, uv * vec2(f_screenWidth, f_screenHeight)).r;
  vec3 lit = mix(vec3(beam), vec3(1.0), 0.4 * signal);
  // The gain gives back the light that the gaps take.
  colour = vec4(signal * mix(1.25 * lit, vec3(1.0), f_magnetude), 1.0);
}
