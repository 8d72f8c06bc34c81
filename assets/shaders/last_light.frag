// A flat colour that, as it fades in, floods the edges of the screen first and its middle last, so
// that the egg is still seen to crack. It is golden while it is thin, or the winter would turn it grey.
void main() {
  float away = smoothstep(0.1, 0.42, length((local - vec2(0.5, 0.48)) * vec2(0.6, 1.0)));
  vec4 gold = mix(vec4(1.14, 1.02, 0.7, 1.0), vec4(1.0), pow(tint.a, 8.0));
  colour = gold * tint * pow(tint.a, mix(16.0, 0.001, away));
}
