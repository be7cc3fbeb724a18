/*
 * Plays music and sounds through the audio manager and checks the outcome both on the audio
 * sources and in the mixed output. Direct calls cover fades, reuse of slots and saved volumes; the
 * longest test drives the same services through actions, opening a new scene for each step while
 * the music plays on.
 */
#include "core/services/audio_manager.h"

#include "core/actions/actions.h"
#include "core/save/save_load_manager.h"
#include "support/sound_test.h"

namespace quorvel {
namespace {

class AudioManagerTest : public SoundTest {
protected:
  // The files must exist before the scene loads and the manager is first used. Music goes through
  // a group at -20, which takes its level to a tenth, and profiles are saved without scenes.
  AudioManagerTest() {
    WriteFile("Mixer.json",
              R"({"$type": "AudioMixer", "groups": [{"$id": "Music", "volume": -20, "exposedVolume": "Level"}],
                                "snapshots": [{"$id": "Mute", "settings": [{"group": "#Music", "volume": -80}]}]})");
    WriteFile("Quorvel/Databases/DatabaseGeneral.json",
              R"({"$type": "DatabaseGeneral", "saveScenes": false, "musicAudioMixer": "Mixer#Music"})");
    LoadScene("");
    tone = Resources::Load<AudioClip>("Tone");
  }

  /// Runs the actions in a new scene.
  void Do(std::string_view actions) {
    LoadScene(fmt::format(
        R"({{"name": "Camera", "tag": "MainCamera", "components": [{{"$type": "Actions", "actionsList": [{}]}}]}})",
        actions));
    Find<Actions>("Camera").Execute();
  }

  static AudioManager& Manager() { return *AudioManager::Instance(); }

  Handle<AudioClip> tone;
};

TEST_F(AudioManagerTest, FadesBeginInSilenceAndEndByFreeingTheSlot) {
  Manager().PlayMusic(tone, 1);
  const AudioSource& slot = Find<AudioSource>("music_1");
  EXPECT_EQ(slot.volume, 0);
  // The fade time is not a hard end: after 1 second of a 1-second fade the volume is near 0.6, and
  // the test allows 4 seconds for it to pass 0.99. Fading out mirrors this, and the slot gives up
  // its clip once silent.
  StepSeconds(1);
  EXPECT_NEAR(slot.volume, 0.6f, 0.05f);
  StepSeconds(3);
  EXPECT_GT(slot.volume, 0.99f);

  Manager().StopMusic(tone, 1);
  StepSeconds(1);
  EXPECT_TRUE(slot.IsPlaying());
  EXPECT_NEAR(slot.volume, 0.4f, 0.05f);
  StepSeconds(4);
  EXPECT_FALSE(slot.clip);
}

TEST_F(AudioManagerTest, AFullPoolReusesItsOldestSlotAndSoundsStopByName) {
  WriteFile("Other/Tone.wav", WaveFile("abcd"));
  for (int i = 0; i < 50; ++i) Manager().PlaySound2D(tone);
  // The pool of 50 is full, so this takes over the slot that was used first.
  Manager().PlaySound2D(Resources::Load<AudioClip>("Stereo"));
  Manager().PlaySound3D(tone, 0, kZero, 1, 1);
  Manager().PlayMusic(tone);
  EXPECT_EQ(Find<AudioSource>("sound2D_1").clip->name, "Stereo");

  const auto playing = [] {
    return std::ranges::count_if(FindComponents<AudioSource>(), [](auto source) { return source->IsPlaying(); });
  };
  // 50 flat sounds, one placed in space and one piece of music.
  EXPECT_EQ(playing(), 52);
  // Another clip from another file, but with the same name, which is what stopping goes by.
  // Stopping a null clip leaves the rest playing.
  const Handle<AudioClip> namesake = Resources::Load<AudioClip>("Other/Tone");
  Manager().StopSound(namesake);
  Manager().StopMusic(namesake);
  Manager().StopSound(nullptr);
  EXPECT_EQ(playing(), 2);
  Manager().StopAllAudios();
  EXPECT_EQ(playing(), 0);
}

TEST_F(AudioManagerTest, VolumesComeBackWithTheirProfile) {
  Manager().SetGlobalMusicVolume(0.3f);
  EXPECT_EQ(Manager().TakeRecord().ToText(), R"({"mastr":1,"music":0.3,"sound":1,"voice":1})");
  SaveLoadManager::Instance()->Save(1);
  Restart();
  LoadScene("");
  SaveLoadManager::Instance()->Load(1);
  EXPECT_EQ(Manager().GetGlobalMusicVolume(), 0.3f);
  // Profile 2 was never saved, so the volume returns to 1 and does not stay at 0.3.
  SaveLoadManager::Instance()->Load(2);
  EXPECT_EQ(Manager().GetGlobalMusicVolume(), 1);
}

TEST_F(AudioManagerTest, ActionsSteerMusicThatPlaysOnAcrossScenes) {
  Do(R"({"$type": "ActionPlayMusic", "audioClip": "Tone", "fadeIn": 0, "audioMixer": "None"})");
  // Game time stands still from here on, and the sound must go on regardless.
  Time::SetScale(0);
  const float full = Listen().Level();
  EXPECT_GT(full, 0.1f);

  // Each step starts from what the one before left behind, and levels are relative to the first.
  // Music at 0.5 under a master of 0.5 gives 0.25. Restarted without "None" as its mixer, it
  // passes through the group and drops to 0.025 until the group is raised to 0. The sound is
  // subject to the master but not to the music volume: 0.8 * 0.5 = 0.4.
  const std::pair<const char*, float> steps[] = {
      {R"({"$type": "ActionVolume", "volume": 0.5}, {"$type": "ActionVolume", "type": "Master", "volume": 0.5})",
       0.25f},
      {R"({"$type": "ActionAudioPause"})", 0},
      {R"({"$type": "ActionAudioPause", "pause": false})", 0.25f},
      {R"({"$type": "ActionStopMusic"}, {"$type": "ActionPlayMusic", "audioClip": "Tone", "fadeIn": 0})", 0.025f},
      {R"({"$type": "ActionAudioSnapshot", "snapshot": "Mixer#Mute", "duration": 0})", 0},
      {R"({"$type": "ActionAudioMixerParameter", "audioMixer": "Mixer", "parameter": "Level", "value": 0})", 0.25f},
      {R"({"$type": "ActionStopMusic", "type": "AudioClip", "audioClip": "Stereo"})", 0.25f},
      {R"({"$type": "ActionStopMusic", "type": "AudioClip", "audioClip": "Tone"})", 0},
      {R"({"$type": "ActionPlaySound", "audioClip": "Tone", "volume": 0.8})", 0.4f},
      {R"({"$type": "ActionStopSound", "audioClip": "Tone"}, {"$type": "ActionVideoPlay"})", 0},
  };
  for (const auto& [actions, level] : steps) {
    Do(actions);
    EXPECT_NEAR(Listen().Level() / full, level, 0.005f) << actions;
  }

  Do(R"({"$type": "ActionPlaySound3D", "audioClip": "Tone", "position": [-3, 0, 0], "pitch": 2})");
  const Heard heard = Listen();
  // The source lies to the left, and pitch 2 doubles the frequency of the tone.
  EXPECT_GT(heard.left, 5 * heard.right);
  EXPECT_NEAR(heard.frequency, 880, 15);
}

}  // namespace
}  // namespace quorvel
