/*
 * Plays sounds through an AudioSource and measures what comes out: the level on each side, the
 * frequency, and when it falls silent. Load puts the given JSON fields on a source in a fresh
 * scene; a test then changes the source, the listener or a mixer while the sound runs, and calls
 * Listen to let time pass and hear the result. Levels are mostly compared as ratios to an earlier
 * Listen, so the order of those calls matters. The last test leaves the source aside and feeds
 * wave files to the decoder.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/transform.h"
#include "support/sound_test.h"

namespace quorvel {
namespace {

class AudioSourceTest : public SoundTest {
protected:
  AudioSource& Load(std::string_view fields) {
    // The fields follow a comma in the JSON, so at least one has to be given.
    LoadScene(fmt::format(R"({{"name": "Camera", "tag": "MainCamera"}},
                             {{"name": "Source", "components": [{{"$type": "AudioSource", {}}}]}})",
                          fields));
    return Find<AudioSource>("Source");
  }
};

TEST_F(AudioSourceTest, VolumeAndPitchAreHeard) {
  AudioSource& source = Load(R"("clip": "Tone", "loop": true)");
  const Heard full = Listen();
  EXPECT_GT(full.left, 0.1f);
  EXPECT_NEAR(full.left, full.right, 0.001f);
  EXPECT_NEAR(full.frequency, 440, 15);

  source.volume = 0.25f;
  source.pitch = 2;
  const Heard changed = Listen(1.5f);
  EXPECT_NEAR(changed.Level() / full.Level(), 0.25f, 0.01f);
  EXPECT_NEAR(changed.frequency, 880, 15);

  Destroy(source.gameObject());
  EXPECT_LT(Listen().Level(), 0.001f);
}

TEST_F(AudioSourceTest, PositionCountsAsMuchAsTheBlendSaysEvenForStereo) {
  AudioSource& source = Load(R"("clip": "Stereo", "loop": true, "spatialBlend": 1, "minDistance": 2)");
  // No object has an AudioListener yet, and the sound is heard as from the origin, facing along z.
  // The listener added below faces the other way, which swaps the sides.
  source.transform().SetPosition({2, 0, 0});
  const Heard beside = Listen();
  EXPECT_GT(beside.right, 10 * beside.left);

  GameObject& ears = GameObject::Create("Ears");
  ears.AddComponent<AudioListener>();
  ears.transform().SetEulerAngles({0, 180, 0});
  const Heard turned = Listen();
  EXPECT_GT(turned.left, 10 * turned.right);

  source.transform().SetPosition({0, 0, 1});
  const float close = Listen().Level();
  source.transform().SetPosition({0, 0, 8});
  // Up to minDistance the sound is at full level, beyond it falls as minDistance / distance: 2 / 8
  // = 0.25. Half a blend mixes that with the level without position: 0.5 * 1 + 0.5 * 0.25 = 0.625.
  EXPECT_NEAR(Listen().Level() / close, 0.25f, 0.01f);
  source.spatialBlend = 0.5f;
  EXPECT_NEAR(Listen().Level() / close, 0.625f, 0.01f);
}

TEST_F(AudioSourceTest, PlaysOutInRealTimeWithOrWithoutADevice) {
  for (const bool device : {true, false}) {
    if (!device) Restart();
    AudioSource& source = Load(R"("clip": "Tone", "pitch": 2)");
    // Game time stands still from here, so a sound that ends within the next 32 frames cannot be
    // following it.
    Time::SetScale(0);
    Step(30);
    EXPECT_TRUE(source.IsPlaying());
    Step(2);
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST_F(AudioSourceTest, ASoundTheDeviceRefusesIsOneErrorLineAndSilence) {
  // Made by code rather than read from a file: stereo, with half a frame left over.
  const Handle<AudioClip> broken = CreateAsset<AudioClip>();
  // 4411 samples in two channels are 2205 frames and one sample over.
  broken->sound = std::make_shared<SoundData>(SoundData{.channels = 2, .samples = std::vector<int16_t>(4411, 8000)});
  AudioSource& source = Load(R"("loop": true)");
  source.clip = broken;
  // Played twice to show that the second refusal adds no second line.
  for (int time = 0; time < 2; ++time) {
    source.Play();
    EXPECT_LT(Listen().Level(), 0.001f);
  }
  const std::vector<std::string> lines = TakeProblems();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("a sound of 0.05 s cannot be handed to the sound device: an invalid value"),
            std::string::npos)
      << lines[0];

  source.clip = Resources::Load<AudioClip>("Tone");
  source.Play();
  EXPECT_GT(Listen().Level(), 0.1f);
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsSoundsInPlace) {
  AudioSource& source = Load(R"("clip": "Tone")");
  Listen(0.5f);
  AudioListener::SetPaused(true);
  // Two seconds are more than the rest of the tone, so it would be over if paused time counted.
  EXPECT_LT(Listen(2).Level(), 0.001f);
  EXPECT_NEAR(source.PlaybackTime(), 0.5f, 0.02f);

  AudioListener::SetPaused(false);
  // 0.5 + 0.45 = 0.95 s into the tone it still sounds, and it ends during the next Listen.
  EXPECT_GT(Listen(0.45f).Level(), 0.1f);
  EXPECT_LT(Listen().Level(), 0.01f);

  AudioListener::SetPaused(true);
  source.Play();
  EXPECT_LT(Listen().Level(), 0.001f);
  source.ignoreListenerPause = true;
  EXPECT_GT(Listen().Level(), 0.1f);
}

TEST_F(AudioSourceTest, MixerGroupsFollowSnapshotsUntilAParameterIsSet) {
  WriteFile("Mixer.json", R"({"$type": "AudioMixer",
    "groups": [{"$id": "Master", "exposedPitch": "Speed"}, {"$id": "Music", "parent": "#Master", "exposedVolume": "MusicVolume"}],
    "snapshots": [{"$id": "Normal"}, {"$id": "Quiet", "settings": [{"group": "#Master", "volume": -20}, {"group": "#Music", "volume": -20}]}]})");
  const AudioSource& source = Load(R"("clip": "Tone", "loop": true, "outputAudioMixerGroup": "Mixer#Music")");
  const Handle<AudioMixer> mixer = Resources::Load<AudioMixer>("Mixer");
  const float full = Listen().Level();

  mixer->snapshots[1]->TransitionTo(1);
  Listen(0.5f);
  // Volumes move in decibels and a group's gain includes its parent's. Half way both groups are at
  // -10, together -20 dB or 0.1; at the end they are at -40 dB or 0.01.
  EXPECT_NEAR(source.outputAudioMixerGroup->Gain(), 0.1f, 0.001f);
  Listen(0.5f);
  EXPECT_NEAR(Listen().Level() / full, 0.01f, 0.001f);

  mixer->SetFloat("MusicVolume", -6);
  mixer->SetFloat("Speed", 0.5f);
  // The snapshot takes Master back to 0 dB at once, but MusicVolume was set by hand and keeps its
  // -6 dB, about 0.5. Master's pitch reaches Music as well: 440 * 0.5 = 220.
  mixer->snapshots[0]->TransitionTo(0);
  const Heard heard = Listen(0.5f);
  EXPECT_NEAR(heard.Level() / full, 0.5f, 0.02f);
  EXPECT_NEAR(heard.frequency, 220, 10);

  mixer->SetFloat("Unknown", 0);
  ExpectProblem("Unknown");
  // Each group is the other's parent, so a walk up to the root would not end.
  WriteFile("Circle.json",
            R"({"$type": "AudioMixer", "groups": [{"$id": "a", "parent": "#b"}, {"$id": "b", "parent": "#a"}]})");
  EXPECT_FALSE(Resources::Load<AudioMixer>("Circle"));
  ExpectProblem("Circle.json");
}

TEST_F(AudioSourceTest, WaveFilesOfEveryWidthAreReadAndMalformedOnesRefused) {
  using namespace std::string_view_literals;
  // One sample, half of full scale downwards, in four widths. Wave files keep 8-bit samples
  // unsigned and wider ones signed, yet all must decode to the same number. The sv suffix keeps
  // the zero bytes, at which a plain literal would end.
  for (const std::string& file : {WaveFile("\x40"sv, 1, 8), WaveFile("\0\xc0"sv), WaveFile("\0\0\xc0"sv, 1, 24),
                                  WaveFile("\0\0\0\xbf"sv, 1, 32, 3)}) {
    EXPECT_EQ(DecodeWave(file).samples, std::vector<int16_t>{-16384});
  }

  const std::string whole = WaveFile("abcd");
  // Cuts the file at each length short of the whole, so no header field or sample may be read past
  // the end.
  for (size_t size = 0; size < whole.size(); ++size) EXPECT_THROW(DecodeWave(whole.substr(0, size)), Error) << size;
  for (const std::string& file :
       {WaveFile("abcd", 0), WaveFile("abcd", 6), WaveFile("abcd", 1, 0), WaveFile("abcd", 1, 16, 2)}) {
    EXPECT_THROW(DecodeWave(file), Error);
  }
  WriteFile("Cut.wav", whole.substr(0, 30));
  EXPECT_FALSE(Resources::Load<AudioClip>("Cut"));
  ExpectProblem("Cut.wav");
}

}  // namespace
}  // namespace quorvel
