// A drawing that blooms outwards from its middle as _Fade rises.
uniform float _Fade;  // = 1

void main() {
  float edge = smoothstep(0.0, 0.6, 1.6 * _Fade - length(local * 2.0 - 1.0));
  colour = texture(_MainTex, uv) * tint * edge * _Fade;
}
