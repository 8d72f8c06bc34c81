// Falling water: two layers of streaks slide down a sheet at different speeds. Red streaks are
// light and green ones shadow. WaterfallHelper keeps `_FlowSpeed` moving.
uniform vec4 _TopColour;
uniform vec4 _BottomColour;
uniform vec4 _GrainColour;
uniform sampler2D _DetailTex;
uniform vec4 _DetailTex_ST;
uniform float _FlowSpeed;

void main() {
  vec2 at = uv * _DetailTex_ST.xy;
  vec2 back = texture(_DetailTex, at * vec2(0.8, 0.7) + vec2(0.37, fract(_FlowSpeed * 0.45))).rg;
  vec2 front = texture(_DetailTex, at + vec2(0.0, fract(_FlowSpeed))).rg;

  vec3 water = mix(_BottomColour.rgb, _TopColour.rgb, local.y);
  vec3 shadow = _TopColour.rgb * vec3(0.66, 0.84, 0.9);
  water = mix(water, shadow, min(back.g * 0.5 + front.g * 0.85, 1.0));
  water = mix(water, _GrainColour.rgb, min(back.r * 0.3 + front.r + Grain() * 0.5, 1.0));

  float side = min(local.x, 1.0 - local.x);
  colour = Moonlit(vec4(water, 1.0)) * min(side * 110.0, 1.0);
}
