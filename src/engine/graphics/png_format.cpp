/*
 * Turns the bytes of a .png file into a texture and a sprite that refers to it. The sprite's
 * `rect` stays unset, and a picture that does not decode throws.
 */
#include "engine/content/resource_file.h"
#include "engine/graphics/sprite.h"

namespace quorvel {
namespace {

void LoadPng(ResourceFile& file, std::string_view bytes) {
  Texture2D& texture = file.AddAsset<Texture2D>();
  std::string error;
  if (!texture.Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, error, file.fileName))
    throw Error("{}", error);
  file.AddAsset<Sprite>().texture = texture;
}

const ResourceFormat png(".png", &LoadPng, {&kindOf<Texture2D>, &kindOf<Sprite>});

}  // namespace
}  // namespace quorvel
