// A ring on the water, which thins away as `_Fade` falls to 0.
uniform float _Fade;  // = 1

void main() { colour = Moonlit(texture(_MainTex, uv) * tint) * _Fade; }
