#include "engine/input/input_queue.h"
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

TEST_F(Panels, TheSaveQuestionFitsWhatItSays) {
  Screen::SetResolution({1280, 720}, false);
  Screen::HoldResolution(true);
  ASSERT_TRUE(OpenScene("Highlands"));
  StepSeconds(1);
  const Transform& shrine = Find("Village shrine").transform();
  Find("Player").transform().SetPosition(shrine.TransformPoint({0, 0.05f, -2}));
  StepSeconds(0.5f);
  const auto press = [&](KeyCode key) {
    InputQueue::SetKey(key, true);
    Step();
    InputQueue::SetKey(key, false);
    StepSeconds(0.5f);
  };
  // The one on the screen, of those so named.
  const auto shown = [](std::string_view name) {
    return FindObject(name)->GetComponent<RectTransform>()->ScreenRect();
  };
  const auto click = [&](std::string_view name) {
    InputQueue::MoveMouse(shown(name).Center());
    Step();
    press(KeyCode::Mouse0);
  };
  // How many rows of plain panel lie between its last line of text and its buttons.
  const auto bandAboveButtons = [&] {
    const Rect panel = shown("Confirmation/Panel");
    const float buttons = shown("Yes").Max().y;
    Look();
    const Vector3 plain = Pixel({panel.x + 12, buttons + 4});
    const auto blank = [&](float y) {
      for (float x = panel.x + 24; x < panel.Max().x - 24; ++x) {
        if (!Near(Pixel({x, y}), plain, 0.05f)) return false;
      }
      return true;
    };
    float y = buttons + 1;
    while (y < panel.Max().y - 12 && blank(y)) ++y;
    EXPECT_LT(y, panel.Max().y - 12) << "no text above the buttons";
    return y - buttons;
  };

  press(KeyCode::E);
  click("Slot 1");

  ASSERT_FALSE(Find("Confirmation/Panel/Caption").ActiveSelf());  // Nothing is there to be replaced.
  const float empty = bandAboveButtons();
  click("Yes");
  click("Slot 1");
  ASSERT_TRUE(Find("Confirmation/Panel/Caption").ActiveSelf());
  const float full = bandAboveButtons();
  EXPECT_NEAR(empty, full, 6);  // The caption's descenders come lower than the title's letters.
}

}  // namespace
}  // namespace quorvel
