uniform sampler2D _MainTex;
uniform float _Radius;
in vec2 vUv;
out vec4 fragment;

// Taps on a spiral, each turned from the last by the golden angle, cover a disc evenly.
void main() {
  const int kTaps = 20;
  const mat2 kTurn = mat2(-0.7374, 0.6755, -0.6755, -0.7374);
  vec2 size = vec2(textureSize(_MainTex, 0));
  vec2 reach = _Radius * vec2(size.y / size.x, 1.0);
  float start = 6.2832 * fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
  vec2 direction = vec2(cos(start), sin(start));
  vec3 sum = vec3(0.0);
  for (int i = 0; i < kTaps; ++i) {
    sum += texture(_MainTex, vUv + direction * reach * sqrt((float(i) + 0.5) / float(kTaps))).rgb;
    direction = kTurn * direction;
  }
  fragment = vec4(sum / float(kTaps), 1.0);
}
