// A leaf with two sides, for a mesh that folds. `_TintStrength` lights it up.
uniform sampler2D _UnderTex;
uniform vec4 _FlashColour;  // = 1 0.98 0.72 1
uniform float _TintStrength;

void main() {
  // A pad is seen at a low angle, at which the usual level of detail would blur it.
  vec4 drawn = gl_FrontFacing ? texture(_MainTex, uv, -1.0) : texture(_UnderTex, uv, -1.0);
  drawn.rgb = mix(drawn.rgb, min(drawn.rgb * 1.4, drawn.a), Grain() * 0.6);
  drawn = Moonlit(drawn);
  // The ink line stays dark.
  float lit = _TintStrength * 0.7 * smoothstep(0.12, 0.3, drawn.g);
  colour = vec4(mix(drawn.rgb, _FlashColour.rgb * drawn.a, lit), drawn.a) * tint;
}
