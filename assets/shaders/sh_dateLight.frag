#version 300 es
precision highp float;

// Figures against a bright sky: dimmed to its colour, with a rim just inside their ink.

in vec2 uv;
out vec4 colour;
uniform sampler2D picture;  // The figures alone, on a clear ground.
uniform vec3 ambient;
uniform vec3 rim;

// 1 if there is open sky so many pixels away, and otherwise 0.
float sky(float across, float down) {
  return 1.0 - texture(picture, uv + vec2(across, down) / vec2(textureSize(picture, 0))).a;
}

float skyAround(float reach) { return max(sky(0.0, -reach), max(sky(-reach, 0.0), sky(reach, 0.0))); }

void main() {
  vec4 figure = texture(picture, uv);
  float ink = max(skyAround(1.0), sky(0.0, 1.0));
  // The light stands behind the middle of the picture, so it reaches further round the inner side.
  float inwards = uv.x < 0.5 ? 1.0 : -1.0;
  float wrap = max(0.4 * sky(3.0 * inwards, -1.0), 0.14 * sky(6.0 * inwards, -3.0));
  float lit = (1.0 - ink) * max(0.75 * skyAround(2.0), wrap);
  colour = vec4(mix(figure.rgb * ambient, rim * (0.7 + 0.4 * figure.rgb), lit), 1.0) * figure.a;
}
