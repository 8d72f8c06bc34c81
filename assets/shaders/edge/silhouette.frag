// What the edge camera sees of a drawing: its shape alone.
void main() { colour = vec4(texture(_MainTex, uv).a * tint.a); }
