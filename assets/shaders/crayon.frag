// One touch of a wax crayon. It presses hardest in the middle, and the wax catches only on the bumps
// of the paper that the pressure reaches, so a line has a crumbly edge and fills in when gone over.
uniform sampler2D _TileTex;
uniform vec4 _TileTex_ST;
uniform float _Pressure;  // = 0.98

void main() {
  float depth = texture(_TileTex, local * _TileTex_ST.xy + _TileTex_ST.zw).r;
  float pressure = _Pressure * (1.0 - smoothstep(0.3, 1.0, length(uv * 2.0 - 1.0)));
  float wax = smoothstep(0.0, 0.45, pressure - depth * 0.92);
  // A preview is drawn on the screen, where it must stop at the edge of the paper.
  vec2 onPaper = step(abs(local - 0.5), vec2(0.5));
  colour = vec4(tint.rgb * (0.95 + 0.12 * depth), tint.a) * wax * onPaper.x * onPaper.y;
}
