/*
 * Turns the renderers that a view sees into batches of triangles and instances. Gather culls the
 * renderers and lets the rest submit themselves; AddMesh and EndShape lead to Add, which files an
 * item under a sort key. Once all are sorted, Pack merges neighbours of like state. The adding
 * methods rely on `bounds_`, which Gather sets just before a renderer submits.
 */
#include "engine/render/draw_list.h"

#include <bit>

#include "engine/graphics/color_space.h"
#include "engine/render/environment.h"
#include "engine/render/frustum.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace quorvel {
namespace {

bool HasHoles(const Material& material) { return material.alphaCutoff > 0 || material.dissolve > 0; }

/// Whether the material's shadow is just that of its triangles.
bool IsSolid(const Material& material) { return material.blend == BlendMode::Opaque && !HasHoles(material); }

bool IsDistantDetail(const Bounds& bounds, const std::optional<Vector3>& eye) {
  constexpr float kDetailSize = 1.5f;  // From corner to corner of the box.
  return eye && Length(bounds.Size()) < kDetailSize &&
         Distance(bounds.Center(), *eye) > RenderSettings::Current().detailDistance;
}

/// Mostly different for states that differ. A clash costs a draw call and nothing else.
uint64_t Hash(const SurfaceState& state, const SubMesh& range) {
  const uint64_t flags = state.lit | state.fog << 1 | state.skinned << 2 | state.dissolves << 3 |
                         state.doubleSided << 4 | state.mirrored << 5;
  const float numbers = state.smoothness + 3 * state.metallic + 7 * state.alphaCutoff + 11 * state.textureScale.x +
                        17 * state.textureScale.y;
  uint64_t hash = 0;
  for (const uint64_t part :
       {std::bit_cast<uintptr_t>(state.mesh), std::bit_cast<uintptr_t>(state.texture),
        std::bit_cast<uintptr_t>(state.probe), uintptr_t{range.firstIndex}, uintptr_t{range.indexCount},
        static_cast<uintptr_t>(flags), uintptr_t{std::bit_cast<uint32_t>(numbers)}}) {
    hash = std::rotl(hash ^ part, 23) * 0x9e3779b97f4a7c15;
  }
  return hash;
}

/// Transparent surfaces come last, from the back. Opaque ones come by kind, and so that few hidden pixels are shaded:
/// small meshes before large ones such as the ground, and within a kind from the front.
uint64_t SortKey(const SurfaceState& state, const SubMesh& range, float distance) {
  const uint64_t depth = std::bit_cast<uint32_t>(distance) >> 7;  // Positive floats sort as their bits do.
  // Inverting puts the farthest first and sets the top bit, which opaque keys leave clear, so
  // these follow all of them.
  if (state.blend != BlendMode::Opaque) return ~depth;
  const float size = state.mesh ? Length(state.mesh->bounds.Size()) : 0;
  const uint64_t sizeClass = size < 12 ? 0 : size < 50 ? 1 : 2;
  // The size class takes bits 61 and 62, the hash 36 bits from bit 25, the depth the lowest 25.
  // The hash stands above the depth so that equal kinds end up side by side for Pack.
  return sizeClass << 61 | Hash(state, range) >> 28 << 25 | depth;
}

}  // namespace

std::array<uint16_t, 4> SurfaceVertex::Pack(const Color& linear) {
  // Adding a half rounds to the nearest step: 0.5 becomes 32768.
  const auto pack = [](float channel) { return static_cast<uint16_t>(Clamp01(channel) * 65535 + 0.5f); };
  return {pack(linear.r), pack(linear.g), pack(linear.b), pack(linear.a)};
}

MatrixRows::MatrixRows(const Matrix4& m) {
  // Matrix4 is indexed by column first. The bottom row is dropped, so the matrix must be affine.
  for (int i = 0; i < 3; ++i) rows[i] = {m[0][i], m[1][i], m[2][i], m[3][i]};
}

void DrawList::Gather(const View& view, Purpose purpose, float smallest, const View& camera) {
  view_ = view;
  // The eye is the camera's even when gathering for shadows, so that a detail and its shadow
  // vanish together.
  detailEye_ = camera.IsOrthographic() ? std::nullopt : std::optional(camera.position);
  purpose_ = purpose;
  shapeStart_ = 0;
  [](auto&... lists) { (lists.clear(), ...); }(vertices, bones, opaque, transparent, instances, indices, items_, order_,
                                               shapeIndices_);

  const Frustum frustum(view.WorldToClip());
  // `smallest` is a share of the view's height, which is 2 / projection[1][1] per metre of
  // distance. With 0.01 and 60 degrees, a box 100 m away must measure 0.01 * 2 / 1.732 * 100 =
  // 1.15 m from corner to corner.
  const float smallestSize = smallest * 2 / view.projection[1][1];
  for (Renderer* renderer : Renderer::All()) {
    if (!view.layers.Contains(renderer->gameObject().Layer()) ||
        (purpose == Purpose::Shadows && !renderer->castShadows))
      continue;
    bounds_ = renderer->WorldBounds();
    if (!frustum.Touches(bounds_)) continue;
    // An orthographic view shows things equally large at any distance.
    const float distanceSquared = view.IsOrthographic() ? 1 : LengthSquared(bounds_.Center() - view.position);
    if (LengthSquared(bounds_.Size()) >= smallestSize * smallestSize * distanceSquared) renderer->Submit(*this);
  }

  // Equal keys fall back on the index, so such items keep their order of submission.
  std::sort(order_.begin(), order_.end());
  for (const auto& [key, index] : order_) Pack(items_[index]);
}

void DrawList::AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix4& toWorld,
                       std::optional<size_t> firstBone) {
  if (IsDistantDetail(bounds_, detailEye_)) return;

  Item item;
  item.state.mesh = &mesh;
  item.state.skinned = firstBone.has_value();
  // Negative when an odd number of axes is flipped: a scale of (-1, 1, 1) gives -1. Such a flip
  // reverses the winding of the triangles.
  item.state.mirrored = Dot(Cross(toWorld[0], toWorld[1]), Vector3(toWorld[2])) < 0;
  item.instance.toWorld = toWorld;
  item.instance.firstBone = static_cast<float>(firstBone.value_or(0));

  const std::vector<SubMesh>& parts = mesh.subMeshes;
  for (size_t i = 0; i < parts.size(); ++i) {
    const Material& material = renderer.MaterialAt(i);
    item.range = parts[i];
    // Solid neighbours cast their shadow as one.
    while (purpose_ == Purpose::Shadows && IsSolid(material) && i + 1 < parts.size() &&
           IsSolid(renderer.MaterialAt(i + 1)) &&
           parts[i + 1].firstIndex == item.range.firstIndex + item.range.indexCount) {
      // Parts 0-299 and 300-449 become one range of 450 indices, and `i` moves on so that the
      // second isn't added again.
      item.range.indexCount += parts[++i].indexCount;
    }
    Add(renderer, material, item);
  }
}

void DrawList::AddTriangle(size_t a, size_t b, size_t c) {
  for (const size_t index : {a, b, c}) shapeIndices_.push_back(static_cast<uint32_t>(index));
}

void DrawList::AddQuad(size_t a, size_t b, size_t c, size_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void DrawList::EndShape(const Renderer& renderer, bool softSpot) {
  const auto end = static_cast<uint32_t>(shapeIndices_.size());
  Item item;
  item.state.doubleSided = true;
  item.state.softSpot = softSpot;
  // Takes the indices added since the last shape. The mesh stays null, by which Pack knows a
  // shape.
  item.range = {shapeStart_, end - shapeStart_};
  shapeStart_ = end;
  Add(renderer, renderer.MaterialAt(0), item);
}

// Takes the item by copy, since AddMesh reuses its own for the next part and one material's state
// must not leak into another.
void DrawList::Add(const Renderer& renderer, const Material& material, Item item) {
  const bool shadow = purpose_ == Purpose::Shadows;
  if (item.range.indexCount == 0 || (shadow && material.blend != BlendMode::Opaque)) return;

  SurfaceState& state = item.state;
  SurfaceInstance& instance = item.instance;
  state.doubleSided |= material.doubleSided;
  state.alphaCutoff = material.alphaCutoff;
  state.dissolves = material.dissolve > 0;
  instance.dissolve = material.dissolve;
  instance.color = Rgba(material.color);
  // A shadow needs the texture just for its holes; without it, more items share a state.
  if (material.mainTexture && (!shadow || material.alphaCutoff > 0)) {
    state.texture = material.mainTexture.Get();
    state.textureScale = material.textureScale;
  }
  // Shadows leave these at their defaults, so that differing looks can still merge.
  if (!shadow) {
    state.blend = material.blend;
    state.fog = material.fog;
    state.lit = material.shading == Shading::Lit;
    if (state.lit) instance.color = Rgba(ToLinear(material.color));
    instance.emission = Rgb(state.lit ? ToLinear(material.emission) : material.emission) * material.emissionIntensity;
    instance.receivesShadows = renderer.receiveShadows;
    if (state.lit && material.smoothness > 0) {
      state.smoothness = Clamp01(material.smoothness);
      state.metallic = Clamp01(material.metallic);
      state.probe = ReflectionProbe::At(bounds_.Center());
    }
  }

  item.bounds = bounds_;
  order_.emplace_back(SortKey(state, item.range, Distance(bounds_.Center(), view_.position)), items_.size());
  items_.push_back(item);
}

void DrawList::Pack(const Item& item) {
  std::vector<DrawBatch>& batches = item.state.blend == BlendMode::Opaque ? opaque : transparent;
  DrawBatch* last = !batches.empty() && batches.back().state == item.state ? &batches.back() : nullptr;

  SubMesh range = item.range;
  if (!item.state.mesh) {
    const auto first = shapeIndices_.begin() + range.firstIndex;
    range.firstIndex = static_cast<uint32_t>(indices.size());
    // Copied in sorted order, so that shapes merged into one batch lie end to end.
    indices.insert(indices.end(), first, first + range.indexCount);
    // Transparent items come after all opaque ones, so the newest instance belongs to `last`
    // although both lists share `instances`.
    if (last && instances.back() == item.instance) {
      last->range.indexCount += range.indexCount;
      last->bounds.Encapsulate(item.bounds);
      return;
    }
  }

  // The same mesh part again is one more instance, stored right after the others. A copied shape
  // starts at a fresh index, so it never matches.
  if (last && last->range == range) {
    ++last->instanceCount;
    last->bounds.Encapsulate(item.bounds);
  } else {
    batches.push_back({item.state, item.bounds, range, static_cast<uint32_t>(instances.size()), 1});
  }
  instances.push_back(item.instance);
}

}  // namespace quorvel
