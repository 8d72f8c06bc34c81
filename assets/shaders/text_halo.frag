// A soft patch around a glyph, which dies away where its distance field ends.

void main() {
  float near = min(texture(_MainTex, uv).r * 1.8, 1.0);
  colour = tint * near * near;
}
