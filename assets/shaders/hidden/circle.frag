// Keeps a circle of the picture. At a radius of 1 it touches the corners.
// blend: off
uniform float _Radius;  // = 1.2
uniform float _Aspect;  // = 0.5625
uniform vec4 _Cover;    // = 0.055 0.153 0.184 1

void main() {
  vec2 shape = vec2(_Aspect, 1.0);
  float away = length((uv * 2.0 - 1.0) * shape) / length(shape);
  colour = mix(texture(_MainTex, uv), _Cover, smoothstep(_Radius - 0.004, _Radius, away));
}
