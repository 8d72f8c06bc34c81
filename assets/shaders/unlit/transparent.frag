uniform vec4 _TintColor;  // = 1 1 1 1

void main() { colour = texture(_MainTex, uv) * tint * Premultiply(_TintColor); }
