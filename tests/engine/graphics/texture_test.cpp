/*
 * Checks how pictures and built-in meshes come out of Resources. Small PNG files are made from one
 * encoded 8 by 4 picture whose chunks are cut, flipped or written anew; WriteFile stores them,
 * Resources::Load reads them, and a test compares pixels or the reported problem. Whether a
 * changed chunk also gets a new checksum decides how deep into the reader its damage can reach.
 */
#include <zlib.h>

#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using GraphicsAssets = GameTest;

std::string RedCornerPng() {
  const Handle<Texture2D> texture = CreateAsset<Texture2D>();
  texture->Resize(8, 4);
  // Bytes 0 and 3 are the red and the alpha of the first pixel, so pixel (0, 0) turns solid red
  // while the others stay clear.
  texture->EditPixels()[0] = texture->EditPixels()[3] = 255;
  return texture->EncodePng();
}

// Highest byte first, the order of numbers in a PNG: 0x01020304 gives the bytes 1, 2, 3, 4.
std::string BigEndian(uint32_t n) { return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)}; }

/// A chunk of a PNG file, with its checksum.
std::string Chunk(std::string_view type, std::string_view contents) {
  std::string chunk = BigEndian(contents.size()) + std::string(type) + std::string(contents);
  // A PNG checksum covers the type and the contents but not the length, hence the skip of 4 bytes.
  return chunk + BigEndian(crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), chunk.size() - 4));
}

/// The file with new contents for its chunk of that type, and their checksum, as a tool that rewrites files would
/// write.
std::string Rewritten(std::string png, std::string_view type, std::string_view contents) {
  // The length stands in the 4 bytes before the type. The type has to occur in the file, and its
  // first occurrence is taken.
  const size_t at = png.find(type) - 4;
  uint32_t length = 0;
  for (size_t i = 0; i < 4; ++i) length = length << 8 | uint8_t(png[at + i]);
  // The 12 bytes around the contents are the length, the type and the checksum, 4 each.
  return png.replace(at, 12 + length, Chunk(type, contents));
}

std::string Deflated(std::string_view bytes) {
  std::string deflated(compressBound(bytes.size()), '\0');
  // It goes in as the room there is, the worst case, and comes back as the bytes written; the
  // unused tail is cut off below.
  uLongf size = deflated.size();
  compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
           bytes.size());
  return deflated.substr(0, size);
}

TEST_F(GraphicsAssets, APictureIsATextureAndASprite) {
  WriteFile("Corner.png", RedCornerPng());
  WriteFile("Part.json", R"({"$type": "Sprite", "texture": "Corner", "rect": [4, 0, 4, 2]})");

  const Handle<Texture2D> texture = Resources::Load<Texture2D>("Corner");
  EXPECT_EQ(texture->GetPixel(0, 0), (Color{1, 0, 0, 1}));
  EXPECT_EQ(texture->GetPixel(0, 3), kClear);
  EXPECT_EQ(Resources::Load<Sprite>("Corner")->texture, texture);
  EXPECT_EQ(Resources::Load<Sprite>("Corner")->PixelRect(), (Rect{0, 0, 8, 4}));
  // The sprite starts at pixel 4 of 8, so u is 0.5. Its 2 of 4 rows end at the middle, so v is 0.5
  // too: {0, 0} is the corner on that edge, not on the picture's border.
  EXPECT_EQ(Resources::Load<Sprite>("Part")->UvAt({0, 0}), Vector2(0.5f, 0.5f));
}

TEST_F(GraphicsAssets, ADamagedPictureIsAnErrorThatNamesIt) {
  const std::string sound = RedCornerPng();
  std::string huge = sound;
  // The width fills bytes 16 to 19, after the 8 of the signature and the header's length and type.
  // This makes it 65544, and the size must be named although the header's checksum no longer fits.
  huge[17] = 1;  // The width's second byte.
  // The chunk of image data: its length, its type, its compressed pixels and its checksum.
  const size_t data = sound.find("IDAT") - 4;
  // Reads just the lowest byte of the length, which holds while the compressed pixels take less
  // than 256 bytes.
  const size_t dataSize = 12 + static_cast<uint8_t>(sound[data + 3]);
  std::string flipped = sound;
  // The contents start 8 bytes into the chunk, so this is their third byte. The old checksum stays
  // and gives the damage away.
  flipped[data + 10] = static_cast<char>(~flipped[data + 10]);
  const std::string withoutData = std::string(sound).erase(data, dataSize);
  // Its 4 rows, each a filter byte and 8 pixels; interlaced, its seven passes take 4 bytes more.
  const std::string rows(4 * 33, '\0'), header = sound.substr(16, 13);
  std::string dataFlipped = sound.substr(data + 8, dataSize - 12), adlerFlipped = Deflated(rows);
  // The same byte as in flipped, but Rewritten adds a fitting checksum, so the error has to come
  // from unpacking. The first two bytes are zlib's own header, and its last four are the Adler
  // checksum that the next line spoils.
  dataFlipped[2] = static_cast<char>(~dataFlipped[2]);
  adlerFlipped.back() = static_cast<char>(~adlerFlipped.back());
  // In the 13 bytes of the header, 8 is the bit depth, 9 the kind of colour and 12 the
  // interlacing. Byte 33 of the rows is the filter of the second row, and PNG knows just the
  // filters 0 to 4.
  std::string badFilter = rows, interlaced = header, paletted = header, badDepth = header;
  badFilter[33] = 5;
  interlaced[12] = 1;
  paletted[9] = 3;
  badDepth[8] = 4;
  // Position 33 is the end of the header chunk: 8 of signature, 12 around the contents and 13 of
  // contents. Chunks inserted there come before the pixels, as a palette must. Dropping one row
  // leaves 132 - 33 = 99 bytes. The capital A of "ABCD" marks a chunk that a reader may not skip.
  const struct {
    std::string bytes, problem;
  } cases[] = {{"", "not a PNG"},
               {"GIF89a", "a GIF picture; only PNG and JPEG"},
               {std::string("RIFF\0\0\0\0WEBPVP8 ", 16), "a WebP picture"},
               {sound.substr(0, 20), "cut short"},
               {sound.substr(0, 50), "cut short"},
               {huge, "8192 pixels"},
               {flipped, "checksum"},
               {withoutData, "no image data"},
               {Rewritten(sound, "IDAT", dataFlipped), "image data"},
               {Rewritten(sound, "IDAT", Deflated(rows.substr(33))), "holds 99 bytes where its header calls for 132"},
               {Rewritten(sound, "IDAT", adlerFlipped), "image data fails its checksum"},
               {Rewritten(sound, "IDAT", adlerFlipped.substr(0, adlerFlipped.size() - 2)), "image data is cut short"},
               {Rewritten(sound, "IDAT", Deflated(badFilter)), "image data has the unknown filter 5"},
               {Rewritten(Rewritten(sound, "IHDR", interlaced), "IDAT", Deflated(rows)), "calls for 136"},
               {Rewritten(sound, "IHDR", paletted), "no palette"},
               {Rewritten(sound, "IHDR", badDepth), "header is not one that PNG allows"},
               {Rewritten(sound, "IHDR", paletted).insert(33, Chunk("PLTE", "abcd")), "palette is not whole"},
               {std::string(sound).insert(33, Chunk("tRNS", "ab")), "transparency does not fit"},
               {std::string(sound).insert(33, Chunk("ABCD", "")), "chunk of the type \"ABCD\", which is not read"}};
  int number = 0;
  for (const auto& [bytes, problem] : cases) {
    const std::string path = fmt::format("Bad{}", ++number);
    WriteFile(path + ".png", bytes);
    EXPECT_FALSE(Resources::Load<Texture2D>(path)) << problem;
    std::string line;
    for (const std::string& said : TakeProblems()) line += said;
    EXPECT_TRUE(line.find(path + ".png") != line.npos && line.find(problem) != line.npos) << line;
  }

  // Whole pictures of other kinds: interlaced, with a palette and its transparency, and of one bit of grey.
  std::string greyBit = interlaced;
  greyBit[8] = 1;
  greyBit[9] = 0;
  // The interlaced picture has 8 rows over its passes, so 128 + 8 = 136 bytes, or 8 * 2 = 16 with
  // one bit per pixel. The paletted rows take a filter byte and 8 indices, 9 bytes each. All
  // indices are 0, which is the colour "abc" with alpha 128.
  const struct {
    std::string bytes;
    Color corner;
  } wholeCases[] = {{Rewritten(Rewritten(sound, "IHDR", interlaced), "IDAT", Deflated(std::string(136, '\0'))), kClear},
                    {Rewritten(Rewritten(sound, "IHDR", paletted), "IDAT", Deflated(std::string(4 * 9, '\0')))
                         .insert(33, Chunk("PLTE", "abc") + Chunk("tRNS", "\x80")),
                     {'a' / 255.f, 'b' / 255.f, 'c' / 255.f, 128 / 255.f}},
                    {Rewritten(Rewritten(sound, "IHDR", greyBit), "IDAT", Deflated(std::string(16, '\0'))), kBlack}};
  for (const auto& [bytes, corner] : wholeCases) {
    const std::string path = fmt::format("Whole{}", ++number);
    WriteFile(path + ".png", bytes);
    const Handle<Texture2D> texture = Resources::Load<Texture2D>(path);
    ASSERT_TRUE(texture) << path;
    // The last pixel lies on an odd row, which interlacing fills in its final pass.
    EXPECT_EQ(texture->GetPixel(7, 3), corner) << path;
  }
}

TEST_F(GraphicsAssets, PrimitivesFaceTheWayOfTheirNormals) {
  for (const char* path : {"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"}) {
    const Mesh& mesh = *Resources::Load<Mesh>(fmt::format("Meshes/{}", path));
    ASSERT_FALSE(mesh.triangles.empty()) << path;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh.vertices.at(mesh.triangles[i + k]); };
      // The cross product of two edges must point along the normal of the first corner. The small
      // tolerance lets triangles without area pass, whose product is zero.
      ASSERT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.normals[mesh.triangles[i]]), -1e-6f)
          << path;
    }
  }
}

}  // namespace
}  // namespace quorvel
