/*
 * Paints the sky, the sun's disc and the clouds by turning each pixel into a ray. The constructor
 * makes a tiling noise texture once, and `Draw` passes the view's axes, scaled by its lens, from
 * which the shader builds the directions. The colours come from the `Scene` block, which has to be
 * bound beforehand.
 */
#include "engine/render/gl/sky_pass.h"

#include <vector>

#include "engine/math/random.h"
#include "engine/render/gl/scene_block.h"

namespace quorvel::gl {
namespace {

constexpr std::string_view kFragment = R"(
uniform sampler2D _MainTex;
uniform mat3 uScreenToRay;
uniform float uDrift;
in vec2 vUv;
out vec4 fragment;

void main() {
  vec3 direction = normalize(uScreenToRay * vec3(vUv * 2.0 - 1.0, 1.0));
  vec3 color = Sky(direction);
  float toward = dot(direction, toSun.xyz);
  float aboveHaze = smoothstep(0.0, 0.06, direction.y);
  color = mix(color, min(glowColor.rgb * 1.5, 1.0),
              smoothstep(0.99935, 0.9995, toward) * min(toSun.w * 2.0, 1.0) * aboveHaze);

  vec2 overhead = direction.xz / (max(direction.y, 0.0) + 0.16) * 0.19 + vec2(uDrift, 0.0);
  float depth = texture(_MainTex, overhead).r - mix(0.85, 0.2, horizonColor.w);
  vec3 bright = mix(min(horizonColor.rgb * 1.25, 1.0), glowColor.rgb, 0.45 * toSun.w * max(toward * 0.5 + 0.5, 0.0));
  vec3 cloud = mix(bright, mix(bright, zenithColor.rgb, 0.3), smoothstep(0.04, 0.22, depth));
  float cover = smoothstep(0.0, 0.07, depth) * smoothstep(0.02, 0.22, direction.y) * sign(horizonColor.w);
  color = mix(color, cloud, cover * 0.85);

  // Half a step of noise hides the bands of so slow a gradient.
  float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
  fragment = vec4(color + dither / 255.0, 1.0);
}
)";

constexpr int kNoiseSide = 256;

/// Smooth noise that tiles, in layers of ever finer grain.
std::vector<float> CloudNoise() {
  std::vector<float> noise(kNoiseSide * kNoiseSide);
  RandomStream chance(7);
  float weight = 0.52f;
  // The counts of cells divide 256 evenly, into cells of 32, 16, 8 and 4 pixels. The weights add
  // up to 0.975.
  for (int cells = 8; cells <= 64; cells *= 2, weight /= 2) {
    std::vector<float> corners(cells * cells);
    for (float& corner : corners) corner = chance.Value();
    const int size = kNoiseSide / cells;
    const auto along = [&](int x, int row) {
      const float* line = &corners[row % cells * cells];
      // Corners wrap in both directions so that the edges of the tile meet: with 8 cells, x 250
      // lies in cell 7, 26/32 of the way to corner 0.
      return SmoothStep(line[x / size], line[(x / size + 1) % cells], static_cast<float>(x % size) / size);
    };
    for (int y = 0; y < kNoiseSide; ++y) {
      for (int x = 0; x < kNoiseSide; ++x) {
        noise[y * kNoiseSide + x] +=
            weight * SmoothStep(along(x, y / size), along(x, y / size + 1), static_cast<float>(y % size) / size);
      }
    }
  }
  return noise;
}

}  // namespace

SkyPass::SkyPass() : program_("sky", {kFullScreenVertex}, {kSceneSource, kFragment}) {
  BindTexture(kMainUnit, GL_TEXTURE_2D, noise_);
  // Half floats are used because OpenGL ES 3.0 filters them without an extension, which it does
  // not do for 32-bit ones.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, kNoiseSide, kNoiseSide, 0, GL_RED, GL_FLOAT, CloudNoise().data());
  SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_REPEAT);
}

void SkyPass::Draw(const View& view, float time) const {
  if (!program_.Use()) return;
  // An orthographic view would see a single point of the sky, so it is given an ordinary lens.
  const float height = view.IsOrthographic() ? 0.6f : 1 / view.projection[1][1];
  // The inverse of `projection[1][1]` is the tangent of half the vertical angle, about 0.577 for
  // 60 degrees, and the ratio of the two entries is the aspect.
  const float width = height * view.projection[1][1] / view.projection[0][0];
  const Vector3 axes[] = {view.rotation * kRight * width, view.rotation * kUp * height, view.Forward()};
  glUniformMatrix3fv(program_.Uniform("uScreenToRay"), 1, GL_FALSE, &axes[0].x);
  // The texture repeats, so the drift can jump from 1 back to 0 unseen.
  glUniform1f(program_.Uniform("uDrift"), Repeat(time * 0.0012f, 1));
  BindTexture(kMainUnit, GL_TEXTURE_2D, noise_);
  DrawFullScreen();
}

}  // namespace quorvel::gl
