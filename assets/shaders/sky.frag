// The sky. Its drawing is a mask: red is the sun, and green the glow along the horizon.
// blend: off
uniform vec4 _GradientTopColor;
uniform vec4 _GradientBottomColor;
uniform vec4 _GrainColor;
uniform vec4 _SunColor;
uniform vec4 _HorizonColor;

void main() {
  vec2 mask = texture(_MainTex, uv).rg;
  vec3 sky = mix(_GradientBottomColor.rgb, _GradientTopColor.rgb, min(local.y * 1.3, 1.0));
  sky = mix(sky, _HorizonColor.rgb, mask.g * _HorizonColor.a);
  sky = mix(sky, _SunColor.rgb, mask.r * _SunColor.a);
  colour = vec4(mix(sky, _GrainColor.rgb, Grain() * 0.4), 1.0);
}
