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
