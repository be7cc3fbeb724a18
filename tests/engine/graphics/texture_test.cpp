#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using GraphicsAssets = GameTest;

std::string RedCornerPng() {
  const Handle<Texture2D> texture = CreateAsset<Texture2D>();
  texture->Resize(8, 4);
  texture->EditPixels()[0] = texture->EditPixels()[3] = 255;
  return texture->EncodePng();
}

TEST_F(GraphicsAssets, APictureIsATextureAndASprite) {
  WriteFile("Corner.png", RedCornerPng());
  WriteFile("Part.json", R"({"$type": "Sprite", "texture": "Corner", "rect": [4, 0, 4, 2]})");

  const Handle<Texture2D> texture = Resources::Load<Texture2D>("Corner");
  EXPECT_EQ(texture->GetPixel(0, 0), (Color{1, 0, 0, 1}));
  EXPECT_EQ(texture->GetPixel(0, 3), kClear);
  EXPECT_EQ(Resources::Load<Sprite>("Corner")->texture, texture);
  EXPECT_EQ(Resources::Load<Sprite>("Corner")->PixelRect(), (Rect{0, 0, 8, 4}));
  EXPECT_EQ(Resources::Load<Sprite>("Part")->UvAt({0, 0}), Vector2(0.5f, 0.5f));
}

TEST_F(GraphicsAssets, ADamagedPictureIsAnErrorThatNamesIt) {
  const std::string sound = RedCornerPng();
  std::string huge = sound;
  huge[17] = 1;  // The width's second byte.
  // The chunk of image data: its length, its type, its compressed pixels and its checksum.
  const size_t data = sound.find("IDAT") - 4;
  const size_t dataSize = 12 + static_cast<uint8_t>(sound[data + 3]);
  std::string flipped = sound;
  flipped[data + 10] = static_cast<char>(~flipped[data + 10]);
  const std::string withoutData = std::string(sound).erase(data, dataSize);
  const struct {
    std::string bytes, problem;
  } cases[] = {{"", "not a PNG"},
               {"GIF89a", "a GIF picture; only PNG and JPEG"},
               {std::string("RIFF\0\0\0\0WEBPVP8 ", 16), "a WebP picture"},
               {sound.substr(0, 20), "cut short"},
               {sound.substr(0, 50), "cut short"},
               {huge, "8192 pixels"},
               {flipped, "checksum"},
               {withoutData, "no image data"}};
  int number = 0;
  for (const auto& [bytes, problem] : cases) {
    const std::string path = fmt::format("Bad{}", ++number);
    WriteFile(path + ".png", bytes);
    EXPECT_FALSE(Resources::Load<Texture2D>(path));
    const std::string line = TakeProblems().at(0);
    EXPECT_TRUE(line.find(path + ".png") != line.npos && line.find(problem) != line.npos) << line;
  }
}

TEST_F(GraphicsAssets, PrimitivesFaceTheWayOfTheirNormals) {
  for (const char* path : {"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"}) {
    const Mesh& mesh = *Resources::Load<Mesh>(fmt::format("Meshes/{}", path));
    ASSERT_FALSE(mesh.triangles.empty()) << path;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh.vertices.at(mesh.triangles[i + k]); };
      ASSERT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.normals[mesh.triangles[i]]), -1e-6f)
          << path;
    }
  }
}

}  // namespace
}  // namespace quorvel
