// Marching stripes between two heights of the world, for tuning a range by eye.
uniform float _TopLine;
uniform float _BottomLine;
uniform float _Timer;
uniform float _GlobalTime;

void main() {
  float inside = step(_BottomLine, world.y) * step(world.y, _TopLine);
  float stripe = smoothstep(-0.1, 0.1, sin((world.x + world.y) * 24.0 + _Timer));
  colour = texture(_MainTex, uv) * tint * inside * (0.5 + 0.3 * stripe + 0.1 * sin(_GlobalTime));
}
