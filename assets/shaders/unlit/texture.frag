// blend: off
void main() { colour = texture(_MainTex, uv); }
