#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "support/picture_test.h"

namespace quorvel {
namespace {

using Panels = PictureTest;

TEST_F(Panels, NothingOfTheWorldShowsThroughTheHudsPlates) {
  // A quest's light or a price tag may stand anywhere behind them.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Highlands", "Keys"}, {"Outpost", "Moving"}, {"Outpost", "Belt"}, {"Outpost", "Purse"}};
  for (const auto& [scene, plate] : cases) {
    SCOPED_TRACE(testing::Message() << plate << " in " << scene);
    Restart();
    picture = CreateAsset<Texture2D>();
    Screen::SetResolution({640, 360}, false);
    Screen::HoldResolution(true);
    ASSERT_TRUE(OpenScene(scene));
    StepSeconds(1);
    // The one on the screen, of those so named; below its text, inside the rounded corners.
    const auto shown = [&](GameObject& object) {
      const Handle<RectTransform> box = object.GetComponent<RectTransform>();
      return object.Name() == plate && box && box->ScreenRect().width > 0;
    };
    const Handle<GameObject> found = FindObject(shown);
    ASSERT_TRUE(found);
    const Rect rect = found->GetComponent<RectTransform>()->ScreenRect();
    const Vector2 point(rect.x + rect.width / 2, rect.y + 3), below = point - Vector2(0, 6);
    Look();
    const Vector3 plain = Pixel(point), world = Pixel(below);

    MeshRenderer& light = *GameObject::Create("Light").AddComponent<MeshRenderer>();
    light.mesh = Resources::Load<Mesh>("Meshes/Cube");
    light.OwnMaterial().shading = Shading::Unlit;
    light.OwnMaterial().color = {1, 0.85f, 0.35f, 1};
    light.transform().SetPosition(Camera::Main()->ScreenPointToRay(point).GetPoint(2.5f));
    light.transform().SetLocalScale(Vector3(0.8f));
    Step();
    Look();
    ASSERT_FALSE(Near(Pixel(below), world, 0.1f));  // It stands right behind the plate.
    EXPECT_TRUE(Near(Pixel(point), plain, 0.01f));
  }
}

}  // namespace
}  // namespace quorvel
