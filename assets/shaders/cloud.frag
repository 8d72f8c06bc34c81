// Clouds, drawn from red at their tops to black at their feet. A drawing that repeats along x
// drifts by `_ScrollSpeed`, which CloudScroll keeps moving.
uniform vec4 _GradientTopColor;     // = 1 1 1 1
uniform vec4 _GradientBottomColor;  // = 1 1 1 1
uniform vec4 _GrainColor;           // = 1 1 1 1
uniform vec4 _Color;                // = 1 1 1 1
uniform float _ScrollSpeed;

void main() {
  vec4 mask = texture(_MainTex, uv + vec2(fract(_ScrollSpeed), 0.0));
  vec3 cloud = _GradientTopColor.rgb * mask.r + _GradientBottomColor.rgb * (mask.a - mask.r);
  cloud = mix(cloud, _GrainColor.rgb * mask.a, Grain() * 0.7 * _GrainColor.a);
  colour = vec4(cloud, mask.a) * tint * Premultiply(_Color);
}
