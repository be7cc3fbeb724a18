/*
 * Tests what reaches the picture by drawing small scenes and reading pixels back. A test builds
 * objects in the fixture's flat view, calls Look to draw them, and then asks for the colour at a
 * place in the world or at a pixel, or for the draw statistics and logged problems. Settings
 * changed between two calls of Look show up in the later picture. Canvases take another path: a
 * test puts them in testCanvases, from which a hook registered for the whole program hands them to
 * the renderer.
 */
#include "engine/render/canvas_drawing.h"
#include "engine/render/gl/screen_buffers.h"
#include "engine/render/image_effect.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "support/picture_test.h"

namespace quorvel {
namespace {

constexpr Vector3 kRed(1, 0, 0), kGreen(0, 1, 0), kNothing(0, 0, 0);

PerRun<std::vector<CanvasDrawing>> testCanvases;
// Adds whatever the running test has listed, so a test that lists nothing gets no canvases. The
// list holds pointers to geometry, which must stay alive until the last Look that draws it.
const CanvasHook testCanvasHook([](std::vector<CanvasDrawing>& drawings) {
  drawings.insert(drawings.end(), testCanvases->begin(), testCanvases->end());
});

class HalfBrightness final : public ImageEffect {
public:
  // Halves each colour and leaves contrast alone, so a test can tell by a factor of 0.5 whether
  // the effect has run over a pixel.
  bool OnRenderImage(Material& material) override {
    material.SetFloat("_Brightness", 0.5f);
    material.SetFloat("_Contrast", 1);
    return true;
  }
  std::string_view DefaultShader() const override { return "Shaders/BrightnessContrast"; }
};
QUORVEL_REGISTER(HalfBrightness);

/// A flat view of 16 by 12 metres on black, ten pixels to the metre.
class Drawing : public PictureTest {
protected:
  // An orthographic size of 6 is half the height, which makes 12 m over 120 rows, or ten pixels to
  // the metre.
  Drawing() {
    LoadScene(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
      {"$type": "Camera", "orthographic": true, "orthographicSize": 6,
       "clearFlags": "SolidColor", "backgroundColor": "#000000"}]})");
  }

  template <class T = MeshRenderer>
  static T& AddSquare(Vector3 position, Vector3 color, float side = 1) {
    T& renderer = *GameObject::Create("Square").AddComponent<T>();
    renderer.transform().SetPosition(position);
    renderer.transform().SetLocalScale(Vector3(side));
    renderer.mesh = Resources::Load<Mesh>("Meshes/Quad");
    // Unlit shading makes the pixel equal the colour that was set, and the material is the
    // renderer's own so that squares can differ.
    renderer.OwnMaterial().shading = Shading::Unlit;
    renderer.OwnMaterial().color = {color.r, color.g, color.b, 1};
    return renderer;
  }

  // Counts pixels whose red lies in the range, both ends included. The index runs row by row: 161
  // is the pixel (1, 1).
  int CountPixels(float darkest, float brightest) const {
    int count = 0;
    for (int i = 0; i < 160 * 120; ++i)
      count += Pixel({i % 160, i / 160}).r >= darkest && Pixel({i % 160, i / 160}).r <= brightest;
    return count;
  }
};

TEST_F(Drawing, CopiesOfAMeshShareADrawCallAndThoseOutOfViewCostNothing) {
  for (int x = -50; x <= 50; ++x) AddSquare({x, 0, 0}, x < 0 ? kRed : kGreen, 0.8f);
  Look();
  EXPECT_EQ(LastDrawStatistics().drawCalls, 1);
  // Of 101 squares, those from x = -8 to 8 touch the 16 m view, which makes 17 squares of two
  // triangles. The next one, at 9, begins at 8.6. Their separate materials do not split the draw
  // call.
  EXPECT_EQ(LastDrawStatistics().triangles, 17 * 2);
  EXPECT_TRUE(Near(ColorAt({-3, 0, 0}), kRed));
  EXPECT_TRUE(Near(ColorAt({3, 0, 0}), kGreen));
}

TEST_F(Drawing, APictureTheDeviceCannotDrawIntoIsOneErrorLine) {
  Look();
  GLint largest = 0;
  // One more than the device's limit is refused whatever that limit is, so the test does not
  // depend on the machine.
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
  { const gl::ScreenBuffers tooWide(largest + 1, 4, 0); }
  const std::vector<std::string> lines = TakeProblems();
  ASSERT_EQ(lines.size(), 1u);
  const std::string expected =
      fmt::format("the picture of {}x4 pixels: nothing can be drawn into it, as ", largest + 1);
  EXPECT_NE(lines[0].find(expected), std::string::npos) << lines[0];
  // A refused picture must not spoil the drawing that follows it.
  AddSquare({0, 0, 0}, kRed);
  Look();
  EXPECT_TRUE(Near(ColorAt({0, 0, 0}), kRed));
}

// What is made is checked for failures; one that drawing left behind earlier is not its own.
TEST_F(Drawing, AFailureLeftByEarlierCallsIsNotLaidAtWhatIsMadeNext) {
  Look();
  glEnable(GL_TEXTURE_2D);  // Not a capability that can be switched on: the library keeps the failure.
  { const gl::ScreenBuffers fine(16, 16, 0); }
  const Handle<Texture2D> texture = CreateAsset<Texture2D>();
  texture->Resize(2, 2);
  AddSquare(kZero, kOne).OwnMaterial().mainTexture = texture;
  // The failure is left again just before Look, which is when the new texture is first drawn with.
  glEnable(GL_TEXTURE_2D);
  Look();
  EXPECT_EQ(TakeProblems(), std::vector<std::string>());
}

TEST_F(Drawing, BackFacesAreHiddenAndMirroredThingsAreNot) {
  AddSquare({-3, 0, 0}, kRed).transform().SetEulerAngles({0, 180, 0});
  // A negative scale reverses the winding of the triangles, so a cull that looked at winding alone
  // would hide this square as a back face.
  AddSquare({3, 0, 0}, kRed).transform().SetLocalScale({-1, 1, 1});
  Look();
  EXPECT_TRUE(Near(ColorAt({-3, 0, 0}), kNothing));
  EXPECT_TRUE(Near(ColorAt({3, 0, 0}), kRed));
}

TEST_F(Drawing, TransparentThingsBlendFromTheBack) {
  // The nearer red square is made first, so drawing in order of creation would give (0.25, 0.5,
  // 0). From the back, green leaves (0, 0.5, 0) on black, and red over it makes (0.5, 0.25, 0).
  for (const auto& [z, color] : {std::pair(0, kRed), {1, kGreen}}) {
    Material& material = AddSquare({0, 0, z}, color).OwnMaterial();
    material.blend = BlendMode::Alpha;
    material.color.a = 0.5f;
  }
  Look();
  EXPECT_TRUE(Near(ColorAt(kZero), {0.5f, 0.25f, 0}, 0.01f));
}

TEST_F(Drawing, ALaterCameraDrawsItsOwnLayersOverTheFirst) {
  AddSquare({0, 0, 0}, kRed, 4);
  AddSquare({0, 0, 5}, kGreen).gameObject().SetLayer(8);
  Camera::Main()->cullingMask = LayerMask::Of(0);
  Camera& second = *GameObject::Create("Second").AddComponent<Camera>();
  second.cullingMask = LayerMask::Of(8);
  // Clearing depth but not colour keeps the first picture and forgets its distances. That is why
  // the green square shows although it lies 5 m behind the red one.
  second.clearFlags = CameraClearFlags::Depth;
  second.depth = 1;
  Look();
  EXPECT_TRUE(Near(ColorAt(kZero), kGreen));
  EXPECT_TRUE(Near(ColorAt({1.8f, 0, 0}), kRed));
  // Now the second camera draws first, and the main camera clears its colour away.
  second.depth = -1;
  Look();
  EXPECT_TRUE(Near(ColorAt(kZero), kRed));
}

TEST_F(Drawing, BonesAndBlendShapesMoveASkinWhereverItsObjectIs) {
  const Handle<Mesh> mesh = CreateAsset<Mesh>();
  mesh->primitive = Primitive::Quad;
  mesh->OnLoaded({});
  mesh->bindPoses.resize(2);
  // Every corner follows both bones by half. With one bone at 0 and the other at 8 or -8, the skin
  // ends up at 4 or -4.
  mesh->boneWeights.assign(4, {{0, 1}, {0.5f, 0.5f, 0, 0}});
  mesh->blendShapes.push_back({"Up", std::vector<Vector3>(4, {0, 4, 0})});
  mesh->Apply();
  std::vector<Handle<SkinnedMeshRenderer>> skins;
  for (const float x : {-8.f, 8.f}) {
    // The object itself stands far out of view at x = 500. The skins must be placed, and judged to
    // be in view, by their bones.
    auto& skin = AddSquare<SkinnedMeshRenderer>({500, 0, 0}, kRed);
    skin.mesh = mesh;
    skin.bones = {GameObject::Create("Still").transform(), GameObject::Create("Moved").transform()};
    skin.bones[1]->SetPosition({x, 0, 0});
    skins.push_back(skin);
  }
  Look();
  EXPECT_EQ(LastDrawStatistics().drawCalls, 1);
  EXPECT_TRUE(Near(ColorAt({-4, 0, 0}), kRed));
  EXPECT_TRUE(Near(ColorAt({4, 0, 0}), kRed));

  // The shape lifts the corners by 4 m, so a weight of 0.5 puts the first skin at y = 2. The other
  // skin shares the mesh but must stay, as weights belong to the renderer. The final 0 checks the
  // way back.
  for (const float weight : {0.5f, 1.f, 0.f}) {
    skins[0]->SetBlendShapeWeight(mesh->GetBlendShapeIndex("Up"), weight);
    Look();
    EXPECT_TRUE(Near(ColorAt({-4, 4 * weight, 0}), kRed)) << weight;
    EXPECT_TRUE(Near(ColorAt({4, 0, 0}), kRed));
  }
}

TEST_F(Drawing, ATextureShowsUprightFollowsEditsAndObeysTheLimit) {
  const Handle<Texture2D> texture = CreateAsset<Texture2D>();
  texture->Resize(2, 2);
  QualitySettings::Current().anisotropicFiltering = false;
  AddSquare(kZero, kOne, 8).OwnMaterial().mainTexture = texture;
  // Draws the texture once while it is still black, so that the edit below has to replace a
  // picture already in use.
  Look();
  texture->EditPixels()[0] = 255;
  Look();
  // The first pixel in memory is the top left one, and it covers the upper left quarter of the
  // square.
  EXPECT_TRUE(Near(ColorAt({-2, 2, 0}), kRed, 0.05f));
  EXPECT_TRUE(Near(ColorAt({-2, -2, 0}), kNothing, 0.05f));
  // A 2 by 2 texture has just one smaller level, so a limit of 3 has to stop there. Its single
  // pixel is the mean of one red and three black ones: a quarter of red.
  QualitySettings::Current().masterTextureLimit = 3;
  Look();
  EXPECT_TRUE(Near(ColorAt({-2, 2, 0}), kRed / 4.f, 0.05f));
}

TEST_F(Drawing, AnisotropyKeepsStripesSharpOnASurfaceSeenEdgeOn) {
  const Handle<Texture2D> texture = CreateAsset<Texture2D>();
  texture->Resize(64, 64);
  std::span<std::uint8_t> pixels = texture->EditPixels();
  // Sets the red byte of each four-byte pixel to 0 in even columns and 255 in odd ones.
  for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = (i / 4 % 64) % 2 * 255;
  MeshRenderer& floor = AddSquare(kZero, kOne, 16);
  floor.OwnMaterial().mainTexture = texture;
  // Tilted by 85 degrees, the 16 m square is about 1.4 m high in the picture: 64 texels share 14
  // rows, while across each has 2.5 pixels. A mipmap chosen for the crowded direction blurs the
  // stripes to half red, which the count from 0.8 upwards leaves out.
  floor.transform().SetEulerAngles({85, 0, 0});
  int sharp[2] = {};
  for (const bool anisotropic : {false, true}) {
    QualitySettings::Current().anisotropicFiltering = anisotropic;
    Look();
    sharp[anisotropic] = CountPixels(0.8f, 1);
  }
  EXPECT_LT(sharp[false], 50);
  EXPECT_GT(sharp[true], 200);
}

TEST_F(Drawing, GlowRepeatsAndHolesShowAsTheMaterialSays) {
  const Handle<Texture2D> texture = CreateAsset<Texture2D>();
  texture->Resize(2, 1);
  texture->mipmaps = false;
  std::span<std::uint8_t> pixels = texture->EditPixels();
  // One opaque white pixel and one white pixel with alpha 0, which the cutoff below turns into a
  // hole.
  std::ranges::copy(std::array<std::uint8_t, 8>{255, 255, 255, 255, 255, 255, 255, 0}, pixels.begin());
  MeshRenderer& square = AddSquare(kZero, kRed, 8);
  Material& material = square.OwnMaterial();
  material.shading = Shading::Lit;
  material.color = kBlack;
  material.emission = {1, 0, 0, 1};
  Look();
  // The surface colour is black, so what shows red here is emission alone.
  EXPECT_GT(ColorAt(kZero).r, 0.8f);
  material.emissionIntensity = 0;
  Look();
  EXPECT_TRUE(Near(ColorAt(kZero), kNothing, 0.05f));

  material.shading = Shading::Unlit;
  material.color = kWhite;
  material.mainTexture = texture;
  material.alphaCutoff = 0.5f;
  for (const float repeats : {1.f, 2.f}) {
    material.textureScale = {repeats, 1};
    Look();
    for (const float x : {-3.f, -1.f, 1.f, 3.f}) {
      // Numbers the texels from the left edge at -4; even ones are solid. For x = 1, one repeat
      // gives 1.25, a hole, and two repeats give 2.5, solid.
      const bool solid = FloorToInt((x + 4) / 8 * 2 * repeats) % 2 == 0;
      EXPECT_TRUE(Near(ColorAt({x, 0, 0}), solid ? kOne : kNothing, 0.05f)) << repeats << " " << x;
    }
  }
}

TEST_F(Drawing, CutoffDissolvesASurfaceByDegrees) {
  Material& material = AddSquare(kZero, kRed, 10).OwnMaterial();
  // One more than the 100 by 100 pixels of the square, so that the undissolved first picture also
  // passes the strict comparison.
  int before = 100 * 100 + 1;
  for (const float cutoff : {0.f, 0.4f, 0.7f, 1.f}) {
    material.SetFloat("_cutoff", cutoff);
    Look();
    EXPECT_LT(CountPixels(0.9f, 1), before) << cutoff;
    before = CountPixels(0.9f, 1);
  }
  EXPECT_EQ(before, 0);
}

TEST_F(Drawing, MultisamplingSmoothsEdges) {
  // The slant makes the edges cut through pixels. Without multisampling each pixel is still either
  // red or black, hence no values in between.
  AddSquare(kZero, kRed, 5).transform().SetEulerAngles({0, 0, 20});
  Look();
  EXPECT_EQ(CountPixels(0.1f, 0.9f), 0);
  for (const int samples : {2, 8}) {
    QualitySettings::Current().antiAliasing = samples;
    Look();
    EXPECT_GT(CountPixels(0.1f, 0.9f), 50);
  }
}

TEST_F(Drawing, ALineWidensTurnsAndIsCapped) {
  LineRenderer& line = *GameObject::Create("Line").AddComponent<LineRenderer>();
  // The repeated point makes a piece of no length, which has no direction of its own and must not
  // break the line.
  line.positions = {{-6, 0, 0}, {0, 0, 0}, {0, 0, 0}, {6, 0, 0}};
  line.startWidth = 0;
  line.endWidth = 2;
  line.numCapVertices = 5;
  // Colours above 1 are held to 1 before blending: 1 * 0.5 gives the expected 0.5. A line that
  // overlapped itself would come out brighter.
  line.OwnMaterial().color = {256, 256, 256, 0.5f};
  Look();
  // The half width grows from 0 at x = -6 to 1 at x = 6. It is 0.96 at 5.5, so 0.8 is inside, and
  // 0.33 at -2, so 0.8 is outside. The round cap reaches to x = 7 but not to the corner at (6.9,
  // 0.9).
  for (const Vector3& inside : {Vector3(5.5f, 0.8f, 0), Vector3(6.7f, 0, 0), Vector3(-2, 0, 0)}) {
    EXPECT_TRUE(Near(ColorAt(inside), Vector3(0.5f), 0.01f));
  }
  for (const Vector3& outside : {Vector3(-2, 0.8f, 0), Vector3(6.9f, 0.9f, 0)}) {
    EXPECT_TRUE(Near(ColorAt(outside), kNothing));
  }
}

TEST_F(Drawing, ParticlesFlyAndEndWithoutTouchingTheGamesChance) {
  // Draws from a copy of the game's random stream, which leaves the stream itself where it was.
  // The last line finds the same number if the particles have taken none.
  const uint64_t nextChance = RandomStream(Random()).Next();
  ParticleSystem& sparks = *GameObject::Create("Sparks").AddComponent<ParticleSystem>();
  sparks.transform().SetPosition({-4, 0, 0});
  sparks.loop = false;
  sparks.burst = 3;
  sparks.rate = 0;
  sparks.direction = kRight;
  sparks.spread = 0;
  sparks.speed = {6, 6};
  sparks.lifetime = sparks.size = {2, 2};
  sparks.acceleration = {0, -6, 0};
  sparks.startColor = sparks.endColor = {0.25f, 0, 0, 1};
  StepSeconds(1);
  Look();
  // After one second the particles are near -4 + 6 = 2 and -6 / 2 = -3. Three lie on top of each
  // other and add up: 3 * 0.25 = 0.75.
  EXPECT_TRUE(Near(ColorAt({1.9f, -2.9f, 0}), kRed * 0.75f, 0.05f));
  EXPECT_TRUE(Near(ColorAt({-4, 0, 0}), kNothing));
  StepSeconds(1.1f);
  EXPECT_EQ(sparks.ParticleCount(), 0);

  sparks.rate = 20;
  sparks.Play();
  StepSeconds(1.5f);
  // The burst of 3 and one second at 20 per second make 23. None has reached its 2 s of life yet.
  EXPECT_NEAR(sparks.ParticleCount(), 23, 1);
  EXPECT_EQ(Random().Next(), nextChance);
}

TEST_F(Drawing, CanvasesAreClippedAndOnlyOverlaysEscapeImageEffects) {
  Camera::Main()->gameObject().AddComponent<HalfBrightness>();
  CanvasGeometry strip;
  const Color green{0, 1, 0, 1};
  // The quad is 4 wide but clipped to 2. At ten pixels to the unit, pixel 15 is inside the clip
  // and pixel 25 is cut off.
  strip.AddQuad(nullptr, Rect{0, 0, 2, 1}, {{0, 0, 0}, {}, green}, {{4, 0, 0}, {}, green}, {{4, 1, 0}, {}, green},
                {{0, 1, 0}, {}, green});
  *testCanvases = {{&strip, CanvasSpace::Overlay, ComposeMatrix(kZero, kIdentity, Vector3(10))},
                   {&strip, CanvasSpace::Camera, ComposeMatrix({0, 20, 0}, kIdentity, Vector3(10)), Camera::Main()},
                   {&strip, CanvasSpace::World}};
  // Stands 1 m nearer to the camera than the canvas in the world, and so hides part of it.
  AddSquare({1.5f, 0.5f, -1}, kRed);
  Look();
  EXPECT_TRUE(Near(Pixel({15, 5}), kGreen));
  EXPECT_TRUE(Near(Pixel({25, 5}), kNothing));
  EXPECT_TRUE(Near(Pixel({15, 25}), kGreen / 2.f, 0.01f));
  EXPECT_TRUE(Near(ColorAt({0.5f, 0.5f, 0}), kGreen / 2.f, 0.01f));
  EXPECT_TRUE(Near(ColorAt({1.5f, 0.5f, 0}), kRed / 2.f, 0.01f));
}

TEST_F(Drawing, AnOverlayLiesOverCanvasesInTheWorldWhateverTheirOrder) {
  const auto filled = [](Vector2 min, Vector2 max, const Color& color) {
    CanvasGeometry geometry;
    geometry.AddQuad(nullptr, std::nullopt, {{min.x, min.y, 0}, {}, color}, {{max.x, min.y, 0}, {}, color},
                     {{max.x, max.y, 0}, {}, color}, {{min.x, max.y, 0}, {}, color});
    return geometry;
  };
  const CanvasGeometry sign = filled({-8, -6}, {8, 6}, {1, 0, 0, 1}), panel = filled({0, 0}, {40, 10}, {0, 1, 0, 1});
  *testCanvases = {{&panel, CanvasSpace::Overlay}, {&sign, CanvasSpace::World}};
  Look();
  EXPECT_TRUE(Near(Pixel({15, 5}), kGreen));
  EXPECT_TRUE(Near(Pixel({15, 25}), kRed));
}

TEST_F(Drawing, ABrokenEffectShaderIsNamedOnceAndSkipped) {
  WriteFile("Broken.frag", "void main() { nonsense }");
  Camera::Main()->gameObject().AddComponent<HalfBrightness>()->shader = Resources::Load<EffectShader>("Broken");
  AddSquare(kZero, kRed);
  Look();
  ExpectProblem("Broken");
  Look();
  // Full red shows that the effect was passed over; had it run, the square would be half as
  // bright.
  EXPECT_TRUE(Near(ColorAt(kZero), kRed));
}

TEST_F(Drawing, AScreenshotIsAPngOrAnError) {
  AddSquare({-7.5f, 5.5f, 0}, kRed);
  SaveScreenshot(Folder() + "/shot.png");
  WriteFile("Shot.png", Resources::ReadBytes(Folder() + "/shot.png"));
  const Handle<Texture2D> shot = Resources::Load<Texture2D>("Shot");
  EXPECT_EQ(shot->Width(), 160);
  // The square covers the top left 10 by 10 pixels of the view, so finding it at (5, 5) also shows
  // that the file is not upside down.
  EXPECT_EQ(shot->GetPixel(5, 5), (Color{1, 0, 0, 1}));
  EXPECT_THROW(SaveScreenshot(Folder() + "/missing/shot.png"), Error);
}

}  // namespace
}  // namespace quorvel
