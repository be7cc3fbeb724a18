#pragma once

#include <memory>
#include <span>

#include "engine/render/camera.h"
#include "engine/ui/geometry.h"
#include "engine/ui/ui_behaviour.h"

namespace quorvel {

struct CanvasContents;

enum class RenderMode {
  ScreenSpaceOverlay,
  ScreenSpaceCamera,  ///< Fills the screen too, but as part of `worldCamera`'s picture, under its image effects.
  WorldSpace,         ///< A flat thing in the scene, as large as its `RectTransform` and placed by its `Transform`.
};

/// The root of a tree of interface objects, which are drawn in hierarchy order. Disabling it hides them. Inside
/// another canvas it is a part of that one, and a `sortingOrder` above 0 lifts it over the rest and out of any mask.
class Canvas final : public UIBehaviour {
public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera;  ///< Without one, the main camera.
  int sortingOrder = 0;        ///< Higher is in front.

  Canvas();
  ~Canvas() override;

  static void Describe(TypeBuilder<Canvas>& type);

  /// Lays out every canvas now, where otherwise that happens at the end of the frame.
  static void UpdateAll();

  /// Pixels to a unit of the canvas.
  float ScaleFactor() const;
  Camera* EventCamera() const;
  bool IsRoot() const;

  /// A canvas's own space is the screen's, or for one in the world its object's.
  Vector2 CanvasToScreen(Vector2 point) const;
  std::optional<Vector2> ScreenToCanvas(Vector2 point) const;
  /// For a canvas in the world. A `CanvasScaler` beside it shrinks it about its origin wherever the camera would see it
  /// larger than that scaler makes a screen canvas, so that close by it keeps a size on the screen.
  Matrix4 CanvasToWorld() const;
  Vector3 CanvasToWorld(Vector2 point) const { return MultiplyPoint(CanvasToWorld(), Vector3(point, 0)); }

  CanvasContents& Contents() { return *contents_; }

  void OnEnable() override;
  void OnDisable() override;
  void AddTo(CanvasFingerprints& prints) const override;

private:
  /// 1, or less where a scaler holds the canvas's size on the screen.
  float Shrink() const;

  std::unique_ptr<CanvasContents> contents_;
};

enum class ScreenMatchMode {
  Expand,              ///< The canvas is never smaller than the reference resolution, either way.
  MatchWidthOrHeight,  ///< A linear blend of the two ratios of the screen to the reference resolution.
};

/// Makes a screen canvas's units follow the screen's size. Without one a unit is a pixel. Beside a canvas in the world
/// it is a limit: its units are never drawn larger than on a screen canvas.
class CanvasScaler final : public Component {
public:
  Vector2 referenceResolution{1280, 720};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0;  ///< 0 is the width, 1 the height.

  static void Describe(TypeBuilder<CanvasScaler>& type);

  /// Pixels to a unit.
  float ScaleFactor() const;
};

/// Fades, locks or lets the pointer through everything on and under its object.
class CanvasGroup final : public UIBehaviour {
public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  static void Describe(TypeBuilder<CanvasGroup>& type);

  void AddTo(CanvasFingerprints& prints) const override { prints.look.Add(alpha, blocksRaycasts); }
};

/// Hides what its children draw outside its rectangle, and keeps the pointer from it.
class RectMask final : public UIBehaviour {
public:
  Edges padding;

  static void Describe(TypeBuilder<RectMask>& type);

  void AddTo(CanvasFingerprints& prints) const override { prints.look.Add(padding); }
};

}  // namespace quorvel
