// Draws a glyph from its distance field, with an edge one pixel wide at any size.

// The sheet's 1024 texels, over the 14 texels of distance that the field's values span.
const float FIELD_PER_UV = 1024.0 / 14.0;

void main() {
  float depth = texture(_MainTex, uv).r - 0.5;
  float pixel = length(dFdx(uv)) * FIELD_PER_UV;
  // Below a few pixels the edge would be wider than the field, and the quad would show.
  colour = tint * clamp(depth / min(pixel, 1.0) + 0.5, 0.0, 1.0);
}
