// A flat colour that, as it fades in, floods the edges of the screen first and its middle last, so
// that the egg is still seen to crack.
void main() {
  float away = smoothstep(0.1, 0.42, length((local - vec2(0.5, 0.48)) * vec2(0.6, 1.0)));
  colour = tint * pow(tint.a, mix(16.0, 0.001, away));
}
