#version 300 es
precision highp float;

// The bulge of the glass, and the bezel around it.

in vec2 uv;
out vec4 colour;
uniform sampler2D picture;
uniform sampler2D t_texMask;
uniform float f_magnetudeTube;

void main() {
  vec2 fromCentre = uv - 0.5;
  vec2 onGlass = 0.5 + fromCentre * (1.0 + f_magnetudeTube * fromCentre.yx * fromCentre.yx);
  colour = vec4(texture(picture, onGlass).rgb * texture(t_texMask, onGlass).r, 1.0);
}
