uniform sampler2D _MainTex;
uniform float _Brightness;
uniform float _Contrast;
in vec2 vUv;
out vec4 fragment;

void main() {
  vec3 color = texture(_MainTex, vUv).rgb * _Brightness;
  fragment = vec4((color - 0.5) * _Contrast + 0.5, 1.0);
}
