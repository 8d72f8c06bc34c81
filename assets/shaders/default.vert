layout(location = 0) in vec3 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
layout(location = 3) in vec2 cornerLocal;
layout(location = 4) in vec2 cornerPaper;

out vec2 uv;
out vec4 tint;
out vec2 local;
out vec3 world;
out vec2 paper;

uniform mat4 viewProjection;
uniform float paperScale;
uniform vec4 _MainTex_ST;

void main() {
  gl_Position = viewProjection * vec4(cornerPosition, 1.0);
  uv = cornerUv * _MainTex_ST.xy + _MainTex_ST.zw;
  tint = vec4(cornerTint.rgb * cornerTint.a, cornerTint.a);
  local = cornerLocal;
  world = cornerPosition;
  // Dividing by the distance keeps the specks one size on the screen.
  paper = cornerPaper * paperScale / gl_Position.w;
}
