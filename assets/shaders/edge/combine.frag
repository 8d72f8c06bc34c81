// Lays the outlines over the frame.
// blend: multiply
uniform sampler2D _EdgeTexture;

void main() { colour = texture(_EdgeTexture, uv); }
