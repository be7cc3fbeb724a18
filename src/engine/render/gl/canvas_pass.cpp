/*
 * Uploads a canvas's vertices and indices, then draws its batches in order, each with its own
 * texture and clip rectangle. Clipping happens in the fragment shader, and batches without a
 * texture sample a single white texel, so one program serves them all. The caller binds the target
 * and sets the blend function; culling is left off and blending on.
 */
#include "engine/render/gl/canvas_pass.h"

#include "engine/render/gl/device_assets.h"

namespace quorvel::gl {
namespace {

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
out vec2 vPlace, vUv;
out vec4 vColor;
void main() {
  gl_Position = uToClip * vec4(aPosition, 1.0);
  vPlace = aPosition.xy;
  vUv = aUv;
  vColor = clamp(aColor, 0.0, 1.0);
}
)";

// Outside the clip rectangle the factor is 0: with a right edge of 100, a fragment at 120 gets
// step(120, 100) = 0. Colour and alpha both vanish, which under premultiplied blending leaves the
// target as it was.
constexpr std::string_view kFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 uClip;
in vec2 vPlace, vUv;
in vec4 vColor;
out vec4 fragment;
void main() {
  vec4 color = texture(_MainTex, vUv) * vColor;
  vec2 inside = step(uClip.xy, vPlace) * step(vPlace, uClip.zw);
  fragment = vec4(color.rgb, 1.0) * (color.a * inside.x * inside.y);
}
)";

constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

}  // namespace

CanvasPass::CanvasPass() : program_("canvas", {kVertex}, {kFragment}) {
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  SetAttribute(0, 3, GL_FLOAT, sizeof(CanvasVertex), offsetof(CanvasVertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(CanvasVertex), offsetof(CanvasVertex, uv));
  SetAttribute(2, 4, GL_FLOAT, sizeof(CanvasVertex), offsetof(CanvasVertex, color));

  constexpr uint32_t kWhiteTexel = 0xffffffff;
  BindTexture(kMainUnit, GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kWhiteTexel);
  SetSampling(GL_TEXTURE_2D, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
}

void CanvasPass::Draw(const CanvasDrawing& drawing, const Matrix4& toClip) const {
  const CanvasGeometry& geometry = *drawing.geometry;
  if (geometry.batches.empty() || !program_.Use()) return;
  glBindVertexArray(array_);
  Fill(GL_ARRAY_BUFFER, vertices_, geometry.vertices);
  // The index buffer's binding belongs to the vertex array, so the array has to be bound before
  // this.
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, geometry.indices);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);

  const Matrix4 matrix = toClip * drawing.matrix;
  glUniformMatrix4fv(program_.Uniform("uToClip"), 1, GL_FALSE, &matrix[0].x);
  const GLint clipUniform = program_.Uniform("uClip");
  for (const CanvasBatch& batch : geometry.batches) {
    if (batch.texture) {
      BindMainTexture(*batch.texture, TextureUse::Canvas);
    } else {
      BindTexture(kMainUnit, GL_TEXTURE_2D, white_);
    }
    const Rect clip = batch.clip.value_or(kEverywhere);
    // The shader compares these edges with positions from before the matrix, so the rectangle is
    // in the canvas's own units and tilts along with it.
    glUniform4f(clipUniform, clip.x, clip.y, clip.Max().x, clip.Max().y);
    DrawTriangles(batch.firstIndex, batch.indexCount);
  }
}

}  // namespace quorvel::gl
