// A mask: red is the paint, green the light, blue the accent and black the ink.
uniform vec4 _TopColour;     // = 1 1 1 1
uniform vec4 _BottomColour;  // = 1 1 1 1
uniform vec4 _GrainColour;   // = 1 1 1 1
uniform vec4 _LightColour;   // = 1 1 1 1
uniform vec4 _AccentColour;  // = 1 1 1 1
uniform vec4 _InkColour;     // = 0.208 0.129 0.11 1
uniform vec4 _TintColor;     // = 1 1 1 1

void main() {
  vec4 mask = texture(_MainTex, uv);
  vec3 paint = mix(_BottomColour.rgb, _TopColour.rgb, local.y);
  paint = mix(paint, _GrainColour.rgb, Grain() * _GrainColour.a);
  vec3 mixed = mask.r * paint + mask.g * _LightColour.rgb + mask.b * _AccentColour.rgb +
               (mask.a - mask.r - mask.g - mask.b) * _InkColour.rgb;
  colour = Moonlit(vec4(mixed, mask.a)) * tint * Premultiply(_TintColor);
}
