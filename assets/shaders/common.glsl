// What every fragment shader starts with. Inputs that a shader does not use cost it nothing.

in vec2 uv;
// The renderer's colour times the vertex's, premultiplied.
in vec4 tint;
// From 0 to 1 over a sprite's frame, with y up.
in vec2 local;
in vec3 world;
in vec2 paper;
out vec4 colour;

uniform sampler2D _MainTex;
uniform sampler2D grainTexture;

// How much of a speck lies here: mostly 0, and up to 0.7.
float Grain() { return texture(grainTexture, paper).r; }

vec4 Premultiply(vec4 straight) { return vec4(straight.rgb * straight.a, straight.a); }

// Night takes a colour towards one shade of blue, keeping its value. The colour of `_Moonlight` is
// what white becomes, and its alpha how far things go: by day, and unless it is set, not at all.
uniform vec4 _Moonlight;
vec4 Moonlit(vec4 drawn) {
  float value = dot(drawn.rgb, vec3(0.3, 0.55, 0.15));
  vec3 night = vec3(0.01, 0.04, 0.15) * (drawn.a - value) +
               _Moonlight.rgb * value * (1.0 - 0.35 * (drawn.a - value));
  return vec4(mix(drawn.rgb, night, _Moonlight.a * vec3(1.12, 1.08, 1.0)), drawn.a);
}
