/*
 * Holds the GLSL text of a vertex stage and a fragment stage, whose branches are picked by macros
 * such as SKINNED, LIT, SHADOWS and GLOSSY. The vertex stage places a vertex by the instance's
 * matrix, or by a weighted sum of bones read from a texture at three texels a bone. It hands on
 * the position relative to the eye, the normal, the colour and the shadow coordinates. The
 * fragment stage applies texture and holes, then light, tone curve and fog. Both use names such as
 * `worldToClip`, `eye` and `ToLinear` without declaring them, so their declarations must precede
 * this text when it is compiled.
 */
#pragma once

#include <string_view>

namespace quorvel::gl {

/// The one shader of meshes, lines and particles. `SurfacePrograms` switches its features on with macros.
inline constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBoneIndices;
layout(location = 5) in vec4 aBoneWeights;
layout(location = 6) in mat3x4 aToWorld;
layout(location = 9) in vec4 aTint;
layout(location = 10) in vec4 aEmissionAndDissolve;
layout(location = 11) in vec2 aFirstBoneAndReceivesShadows;

uniform sampler2D uBones;
uniform int uBonesPerVertex;
uniform vec2 uTextureScale;

out vec3 vFromEye, vNormal, vLocal;
out vec4 vColor, vShadow;
out vec2 vUv;
flat out vec4 vEmissionAndDissolve;

mat3x4 Bone(float index) {
  int bone = int(index + aFirstBoneAndReceivesShadows.x);
  ivec2 at = ivec2(bone % BONES_PER_ROW * 3, bone / BONES_PER_ROW);
  return mat3x4(texelFetch(uBones, at, 0), texelFetch(uBones, at + ivec2(1, 0), 0),
                texelFetch(uBones, at + ivec2(2, 0), 0));
}

void main() {
#ifdef SKINNED
  mat3x4 toWorld = mat3x4(0.0);
  vec4 indices = aBoneIndices, weights = aBoneWeights;
  for (int i = 0; i < uBonesPerVertex; ++i) {
    toWorld += Bone(indices.x) * weights.x;
    indices = indices.yzwx;
    weights = weights.yzwx;
  }
#else
  mat3x4 toWorld = aToWorld;
#endif
  vec3 world = vec4(aPosition, 1.0) * toWorld;
  gl_Position = worldToClip * vec4(world, 1.0);
  vFromEye = world - eye.xyz;
  vLocal = aPosition;
  vUv = aUv * uTextureScale;
  vEmissionAndDissolve = aEmissionAndDissolve;

#ifdef LIT
  mat3 rows = mat3(toWorld);
  vec3 scaleSquared = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
  vNormal = normalize(aNormal / max(scaleSquared, 1e-12) * rows);
  vColor = aColor * aTint;
#ifdef SHADOWS
  // Looking the shadow up a little above the surface keeps the surface from shadowing itself.
  float slant = 1.0 - abs(dot(vNormal, toSun.xyz));
  vec3 lifted = world + (vNormal * (0.6 + 1.6 * slant) + toSun.xyz) * shadowTexel.y;
  vShadow = vec4((worldToShadow * vec4(lifted, 1.0)).xyz, aFirstBoneAndReceivesShadows.y * sunLight.w);
#endif
#else
  vColor = vec4(ToSrgb(aColor.rgb), aColor.a) * aTint;
#endif
}
)";

// Lit colours are worked out in linear light and pass through `ToneCurve` before `ToSrgb`, while
// unlit ones arrive as sRGB. The curve leaves a peak up to 0.55 alone; a peak of 1.0 is shown as
// 0.55 + 0.45 * 0.45 / 0.9 = 0.775. The discards come before the DEPTH_ONLY branch, so a depth
// pass gets the same holes as the picture. Blended output is already multiplied by its alpha, and
// additive output has alpha 0, so both suit a blend that adds the source unscaled. Fog fades
// additive light to nothing, since mixing in the sky would add the sky twice.
inline constexpr std::string_view kSurfaceFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2DShadow uShadowMap;
uniform mediump samplerCube uProbe;
uniform vec2 uSmoothnessAndMetallic;
uniform float uAlphaCutoff;
uniform float uFog;
#ifdef LAMPS
uniform vec4 uLampPlaces[LAMPS], uLampLights[LAMPS];  // As `Lamp` has them.
#endif

in vec3 vFromEye, vNormal, vLocal;
in vec4 vColor, vShadow;
in vec2 vUv;
flat in vec4 vEmissionAndDissolve;
out vec4 fragment;

// Leaves dim and middle tones alone, and rolls bright ones off towards white without turning their hue.
vec3 ToneCurve(vec3 light) {
  const float kKnee = 0.55;
  float peak = max(max(light.r, light.g), max(light.b, 1e-5));
  float over = max(peak - kKnee, 0.0);
  float shown = min(peak, kKnee) + over * (1.0 - kKnee) / (over + 1.0 - kKnee);
  float lost = 0.12 * (peak - shown);
  return mix(light * (shown / peak), vec3(shown), lost / (lost + 1.0));
}

#ifdef SHADOWS
float Sunlit() {
#ifdef SOFT_SHADOWS
  vec2 a = vec2(1.1, 0.45) * shadowTexel.x, b = vec2(-a.y, a.x);
  float lit = 0.25 * (texture(uShadowMap, vShadow.xyz + vec3(a, 0.0)) + texture(uShadowMap, vShadow.xyz - vec3(a, 0.0)) +
                      texture(uShadowMap, vShadow.xyz + vec3(b, 0.0)) + texture(uShadowMap, vShadow.xyz - vec3(b, 0.0)));
#else
  float lit = smoothstep(0.35, 0.65, texture(uShadowMap, vShadow.xyz));
#endif
  vec3 fromMiddle = abs(vShadow.xyz - 0.5);
  float inMap = clamp((0.5 - max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z))) * 14.0, 0.0, 1.0);
  return mix(1.0, lit, inMap * vShadow.w);
}
#else
float Sunlit() { return 1.0; }
#endif

vec3 Lamplight(vec3 normal) {
  vec3 light = vec3(0.0);
#ifdef LAMPS
  vec3 world = vFromEye + eye.xyz;
  for (int i = 0; i < LAMPS; ++i) {
    vec3 toLamp = uLampPlaces[i].xyz - world;
    float distanceSquared = dot(toLamp, toLamp) + 1e-4;
    float reach = max(1.0 - distanceSquared * uLampPlaces[i].w, 0.0);
    reach *= reach;
    // A little of a lamp's light wraps round, as it would after bouncing.
    float facing = max(dot(normal, toLamp) * inversesqrt(distanceSquared) * 0.75 + 0.25, 0.0);
    light += uLampLights[i].rgb * (reach * reach * facing);
  }
#endif
  return light;
}

vec3 Shade(vec3 albedo, vec3 viewRay) {
  vec3 normal = normalize(vNormal);
#ifdef DOUBLE_SIDED
  normal = faceforward(normal, viewRay, normal);
#endif
  vec3 sun = sunLight.rgb * (max(dot(normal, toSun.xyz), 0.0) * Sunlit());
  vec3 ambient = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5);
  // The side towards the sun is the brighter half of the sky: without this, walls in shade would all look alike.
  ambient *= 1.0 + 0.18 * (dot(normal.xz, toSun.xz) + 0.4 * normal.x);
  vec3 light = albedo * (ambient + sun + Lamplight(normal));

#ifdef GLOSSY
  float smoothness = uSmoothnessAndMetallic.x, metallic = uSmoothnessAndMetallic.y;
  vec3 mirrored = reflect(viewRay, normal);
#ifdef PROBE
  vec3 around = ToLinear(textureLod(uProbe, mirrored * vec3(1.0, -1.0, 1.0), (1.0 - smoothness) * 6.0).rgb);
#else
  vec3 around = mix(groundLight.rgb, ToLinear(Sky(mirrored)), smoothstep(-0.3, 0.0, mirrored.y));
#endif
  float grazing = pow(1.0 - min(abs(dot(normal, viewRay)), 1.0), 5.0) * smoothness * smoothness;
  vec3 reflectance = mix(mix(vec3(0.05 * smoothness), albedo, metallic), vec3(1.0), grazing);
  float sharpness = exp2(2.0 + 7.0 * smoothness);
  float highlight = pow(max(dot(mirrored, toSun.xyz), 0.0), sharpness) * (1.0 + sharpness * 0.1);
  light = light * (1.0 - max(metallic * smoothness, grazing)) + reflectance * (around * smoothness + sun * highlight);
#endif
  return light;
}

// Blotches from 0 to 1 that stick to the mesh.
float Blotches(vec3 p) {
  vec3 waves = sin(p * 7.0 + 1.7 * sin(p.yzx * 5.3 + p.zxy * 3.1));
  return 0.5 + (waves.x + waves.y + waves.z) * 0.166;
}

void main() {
  vec4 color = vColor;
  vec3 emission = vEmissionAndDissolve.rgb;
#ifdef TEXTURED
  vec4 texel = texture(_MainTex, vUv);
#ifdef LIT
  texel.rgb = ToLinear(texel.rgb);
#endif
  color *= texel;
#endif
#ifdef SOFT_SPOT
  vec2 fromMiddle = vUv * 2.0 - 1.0;
  float inside = max(1.0 - dot(fromMiddle, fromMiddle), 0.0);
  color.a *= inside * inside;
#endif
#ifdef CUTOUT
  if (color.a < uAlphaCutoff) discard;
#endif
#ifdef DISSOLVES
  float remaining = Blotches(vLocal) - vEmissionAndDissolve.w;
  if (remaining < 0.0) discard;
  emission += vec3(4.0, 1.2, 0.2) * step(remaining, 0.05);
#endif

#ifdef DEPTH_ONLY
  fragment = vec4(0.0);
#else
  float perMetre = inversesqrt(dot(vFromEye, vFromEye) + 1e-8);
  vec3 viewRay = vFromEye * perMetre;
#ifdef LIT
  color.rgb = ToSrgb(ToneCurve(Shade(color.rgb, viewRay) + emission));
#else
  color.rgb += emission;
#endif
  color = clamp(color, 0.0, 1.0);
  vec2 ramps = clamp(fogRamp.xz / perMetre + fogRamp.yw, 0.0, 1.0);
  float fog = (1.0 - (1.0 - ramps.x) * (1.0 - ramps.y * ramps.y)) * uFog;
#if defined(ADDITIVE)
  fragment = vec4(color.rgb * color.a * (1.0 - fog), 0.0);
#elif defined(BLENDED)
  fragment = vec4(mix(color.rgb, Sky(viewRay), fog), 1.0) * color.a;
#else
  fragment = vec4(mix(color.rgb, Sky(viewRay), fog), 1.0);
#endif
#endif
}
)";

}  // namespace quorvel::gl
