// A drawing in its own colours, with specks of a paler shade.
uniform vec4 _TintColour;   // = 1 1 1 1
uniform vec4 _GrainColour;  // = 0.96 0.91 0.8 0.8

void main() {
  vec4 drawn = texture(_MainTex, uv);
  vec3 speck = min(drawn.rgb * 1.4 + 0.04 * drawn.a, _GrainColour.rgb * drawn.a);
  drawn.rgb = mix(drawn.rgb, speck, Grain() * _GrainColour.a);
  colour = Moonlit(drawn) * tint * Premultiply(_TintColour);
}
