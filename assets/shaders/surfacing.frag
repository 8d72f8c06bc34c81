// A drawing that comes up out of the pond: whatever is under water fades away.
uniform float _WaterLevel;

void main() {
  colour = texture(_MainTex, uv) * tint * smoothstep(-0.12, 0.02, world.y - _WaterLevel);
}
