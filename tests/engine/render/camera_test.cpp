/*
 * Tests a camera's screen arithmetic, the notices of visibility that reach a component, and the
 * materials that belong to one renderer. The tests share one scene: a camera at (1, 2, 3) turned
 * to look along +x, and a box 10 m ahead of it. They change the scene, step the game and read back
 * results without looking at a picture.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "engine/render/visibility.h"
#include "engine/scene/instantiate.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

class VisibilityDiary final : public Component, public IVisibilityListener {
public:
  std::string entries;

  void OnBecameVisible() override { entries += '+'; }
  void OnBecameInvisible() override { entries += '-'; }
};
QUORVEL_REGISTER(VisibilityDiary);

class Cameras : public GameTest {
protected:
  Cameras() {
    LoadScene(R"(
      {"name": "Camera", "tag": "MainCamera", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"$type": "Camera", "fieldOfView": 90, "farClipPlane": 50}]},
      {"name": "Box", "position": [11, 2, 3], "layer": 8,
       "components": [{"$type": "MeshRenderer", "mesh": "Meshes/Cube", "materials": [{"color": "#ff0000"}]},
                      {"$type": "VisibilityDiary"}]})");
  }
};

TEST_F(Cameras, ScreenPointsAndRaysAgreeInBothProjections) {
  Camera& camera = *Camera::Main();
  const Vector3 point(11, 7, -2);
  // The point is 10 m ahead, 5 m right and 5 m up. At 90 degrees the half height there is 10 m, so
  // y = 360 + 360 * 5 / 10 = 540; the orthographic half height of 5 m puts it at the top edge,
  // 720.
  for (const auto& [orthographic, expected] : {std::pair(false, Vector3(820, 540, 10)), {true, {1000, 720, 10}}}) {
    camera.orthographic = orthographic;
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(point), expected, 0.01f));
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint(expected), point));
    const Ray ray = camera.ScreenPointToRay(expected);
    // Rays start on the near plane, 0.3 m ahead of the camera at x = 1, not at the camera itself.
    EXPECT_NEAR(ray.origin.x, 1.3f, 1e-4f);
    EXPECT_TRUE(Near(ray.GetPoint(Distance(ray.origin, point)), point));
  }
}

TEST_F(Cameras, ListenersAreToldOfEachChangeOfVisibilityWithoutDrawing) {
  Camera& camera = *Camera::Main();
  const std::function<void(bool)> waysToHide[] = {
      [&](bool hide) {
        camera.transform().SetEulerAngles({0, hide ? 270 : 90, 0});
      },
      [&](bool hide) { camera.farClipPlane = hide ? 9 : 50; },
      [&](bool hide) { camera.cullingMask = hide ? LayerMask::Of(0) : kAllLayers; },
      [&](bool hide) { camera.SetEnabled(!hide); },
      [&](bool hide) { Find<Renderer>("Box").SetEnabled(!hide); },
  };
  Step(2);
  for (const auto& hide : waysToHide) {
    for (const bool hidden : {true, false}) {
      hide(hidden);
      Step(2);
    }
  }
  // The first sighting gives one '+', and five ways of hiding and showing add "-+" each: 11 marks.
  EXPECT_EQ(Find<VisibilityDiary>("Box").entries, "+-+-+-+-+-+");
}

TEST_F(Cameras, ARenderersOwnMaterialIsItsAloneAndGoesWithIt) {
  Renderer& first = Find<Renderer>("Box");
  const Handle<Material> shared = first.materials[0];
  const Handle<Material> own = first.OwnMaterial();
  own->SetFloat("_cutoff", 0.5f);
  EXPECT_EQ(own, &first.OwnMaterial());
  // Setting the float on the own material must leave the shared one as it was.
  EXPECT_EQ(shared->dissolve, 0);

  const Handle<Renderer> copy = Instantiate(first);
  Destroy(first.gameObject());
  Step(2);
  // The own material dies with its renderer, while the copy made earlier keeps the cutoff and
  // colour in a material that outlives it.
  EXPECT_FALSE(own);
  EXPECT_EQ(copy->MaterialAt(0).dissolve, 0.5f);
  EXPECT_EQ(copy->MaterialAt(0).color, shared->color);
}

}  // namespace
}  // namespace quorvel
