// The warm light behind a shrub that waits to be planted: a disc, with rays round it.
uniform float _Fade;  // = 1

void main() {
  vec2 from = uv * 2.0 - 1.0;
  float radius = length(from);
  float disc = 1.0 - smoothstep(0.66, 0.672, radius);
  float rays = smoothstep(0.1, 0.3, sin(atan(from.y, from.x) * 18.0));
  float glow = (1.0 - smoothstep(0.6, 1.0, radius)) * (0.3 + 0.3 * rays);
  vec3 light = mix(vec3(1.0, 0.98, 0.88), vec3(1.0, 0.88, 0.55), radius * radius + Grain() * 0.4);
  colour = Premultiply(vec4(light, max(disc * 0.92, glow) * _Fade)) * tint;
}
