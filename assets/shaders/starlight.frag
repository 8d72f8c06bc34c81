// Stars. The alpha of `_TintColor` is how far they have come out.
uniform vec4 _TintColor;  // = 1 1 1 0

void main() { colour = texture(_MainTex, uv) * tint * Premultiply(_TintColor); }
