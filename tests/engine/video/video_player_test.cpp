/*
 * Plays a generated film of one second and checks its picture, sound and looping, then checks that
 * both decoders refuse damaged data. The first test is one running timeline: what a pixel should
 * show depends on how long the earlier calls of Listen have played the film.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/renderer.h"
#include "engine/video/ogg_file.h"
#include "support/sound_test.h"

namespace quorvel {
namespace {

using VideoTest = SoundTest;

// Column 10 is in the middle of the 20 pixels, so only the row matters: of 12 rows, row 1 is in
// the coloured half and row 10 in the black one.
Vector3 Pixel(const Texture2D& texture, int row) {
  const Color color = texture.GetPixel(10, row);
  return {color.r, color.g, color.b};
}

TEST_F(VideoTest, PicturesAndSoundFollowPlayPauseAndLoop) {
  WriteFile("Film.ogv", OggFile(true, true));
  LoadScene(
      R"({"name": "Screen", "components": [{"$type": "MeshRenderer"}, {"$type": "VideoPlayer", "clip": "Film"}]})");
  VideoPlayer& player = Find<VideoPlayer>("Screen");
  EXPECT_NEAR(Listen(0.3f).frequency, 440, 15);
  const Texture2D& texture = *Find<Renderer>("Screen").MaterialAt(0).mainTexture;
  EXPECT_EQ(std::pair(texture.Width(), texture.Height()), std::pair(20, 12));
  EXPECT_TRUE(Near(Pixel(texture, 1), {1, 0, 0}, 0.1f));
  EXPECT_TRUE(Near(Pixel(texture, 10), {0, 0, 0}, 0.1f));

  player.Pause();
  EXPECT_LT(Listen(1).Level(), 0.001f);
  EXPECT_TRUE(Near(Pixel(texture, 1), {1, 0, 0}, 0.1f));
  player.Play();
  // With the 0.3 seconds before the pause, the film is now at 0.6, past the change to blue at 0.5.
  const float full = Listen(0.3f).Level();
  EXPECT_GT(full, 0.1f);
  EXPECT_TRUE(Near(Pixel(texture, 1), {0, 0, 1}, 0.1f));
  player.volume = 0.25f;
  EXPECT_NEAR(Listen(0.1f).Level() / full, 0.25f, 0.03f);
  player.volume = 1;

  player.isLooping = true;
  // The film goes from 0.7 to 1.2 seconds, which is 0.2 into the second round and red again.
  Listen(0.5f);
  EXPECT_TRUE(Near(Pixel(texture, 1), {1, 0, 0}, 0.1f));
  player.isLooping = false;
  Listen(1);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoTest, OggFilesThatAreCutOrDamagedAreRefused) {
  const std::string film = OggFile(true, false);
  const std::string song = OggFile(false, true);
  WriteFile("Song.ogg", song);
  EXPECT_NEAR(Resources::Load<AudioClip>("Song")->Length(), 1, 0.001f);

  const auto expectRefused = [](const std::string& file, const auto& decode) {
    for (size_t at = 0; at < file.size(); at += 97) {
      std::string damaged = file;
      // The XOR flips four bits, so the byte differs whatever it was.
      damaged[at] ^= 0x55;
      EXPECT_THROW(decode(damaged), Error) << "changed at " << at;
      EXPECT_THROW(decode(file.substr(0, at)), Error) << "cut at " << at;
    }
  };
  expectRefused(film, ReadTheora);
  expectRefused(song, DecodeVorbis);

  WriteFile("Wrong.ogv", song);
  EXPECT_FALSE(Resources::Load<VideoClip>("Wrong"));
  ExpectProblem("Wrong.ogv");
}

}  // namespace
}  // namespace quorvel
