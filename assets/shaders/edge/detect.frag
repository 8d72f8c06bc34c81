// Inks the places where a picture changes, over that picture faded to `_BgColor` by `_BgFade`.
// blend: off
uniform float _Sensitivity;
uniform float _SampleDistance;
uniform float _BgFade;
uniform vec4 _BgColor;
uniform vec4 _EdgeColour;

void main() {
  vec2 reach = _SampleDistance / vec2(textureSize(_MainTex, 0));
  vec2 across = vec2(reach.x, -reach.y);
  vec4 corner = texture(_MainTex, uv + reach);
  vec2 slope = vec2(corner.r - texture(_MainTex, uv - reach).r,
                    texture(_MainTex, uv + across).r - texture(_MainTex, uv - across).r);
  float edge = min(length(slope) * _Sensitivity, 1.0);
  colour = vec4(mix(mix(corner.rgb, _BgColor.rgb, _BgFade), _EdgeColour.rgb, edge * _EdgeColour.a), 1.0);
}
