/*
 * Behaviours append words to a shared string, so the order and number of clip entries can be read
 * as text. Loading a scene gives the track's clips a WordAsset named after them, and the director
 * runs the behaviours made from these as time passes. The tests compare the string after stepping
 * through wrap modes, a pause, seeks and a late binding.
 */
#include "engine/timeline/playable_director.h"

#include "engine/scene/transform.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

PerRun<std::string> played;

/// Writes its word once each time it is entered, as soon as its track is bound. "stop" stops the director.
class WordAsset final : public PlayableAsset {
public:
  std::unique_ptr<PlayableBehaviour> CreatePlayable(GameObject& owner) const override {
    struct Behaviour final : PlayableBehaviour {
      std::string word;
      Handle<GameObject> owner;
      bool armed = false;

      void OnBehaviourPlay() override { armed = true; }
      void ProcessFrame(Handle<Object> binding) override {
        // The binding is checked first: an unbound frame returns before the exchange, so the
        // behaviour stays armed and writes once a binding arrives.
        if (!binding.As<Transform>() || !std::exchange(armed, false)) return;
        *played += word;
        if (word == "stop") owner->GetComponent<PlayableDirector>()->Stop();
      }
    };
    auto behaviour = std::make_unique<Behaviour>();
    behaviour->word = name;
    behaviour->owner = owner;
    return behaviour;
  }
};
QUORVEL_REGISTER(WordAsset);

class WordTrack final : public TrackAsset {
public:
  Kind& BindingKind() const override { return kindOf<Transform>; }
  void OnCreateClip(TimelineClip& clip) override {
    clip.asset = CreateAsset<WordAsset>();
    clip.asset->name = clip.displayName.empty() ? "a" : clip.displayName;
  }
};
QUORVEL_REGISTER(WordTrack);

class DirectorTest : public GameTest {
protected:
  // The clips are listed out of time order, and b lasts a millisecond, so a frame can step right
  // over it. The last one ends at 1.509 + 0.491 = 2 s, so 4.5 s of looping make two passes and the
  // start of a third: "abcabca".
  PlayableDirector& Load(std::string_view wrapMode, std::string_view last = "c") {
    played->clear();
    LoadScene(fmt::format(R"({{"name": "Show", "id": "show", "components": [{{"$type": "PlayableDirector",
        "wrapMode": "{}", "bindings": {{"Words": "#show"}}, "playableAsset": {{"tracks": [
        {{"$type": "WordTrack", "name": "Words", "clips": [{{"start": 1.508, "duration": 0.001, "displayName": "b"}},
          0, {{"start": 1.509, "duration": 0.491, "displayName": "{}"}}]}}]}}}}]}})",
                          wrapMode, last));
    return Find<PlayableDirector>("Show");
  }
};

TEST_F(DirectorTest, EntersEachClipOnceForEachPass) {
  const struct {
    std::string_view wrapMode, last, played;
    bool playing;
  } cases[] = {{"None", "c", "abc", false},
               {"Hold", "c", "abc", true},
               {"Loop", "c", "abcabca", true},
               {"Loop", "stop", "abstop", false}};
  for (const auto& each : cases) {
    const PlayableDirector& director = Load(each.wrapMode, each.last);
    StepSeconds(4.5f);
    EXPECT_EQ(*played, each.played);
    EXPECT_EQ(director.IsPlaying(), each.playing) << each.wrapMode;
  }
}

TEST_F(DirectorTest, PausesSeeksAndBindsLate) {
  PlayableDirector& director = Load("None");
  director.bindings.clear();
  Step(10);
  EXPECT_EQ(*played, "");
  director.bindings["Words"] = Find("Show");
  Step();
  director.Pause();
  StepSeconds(3);
  director.Play();
  Step();
  EXPECT_EQ(*played, "a");

  // 1.7 lies in the last clip, so c is entered and the skipped b is not; going back to 0.5 enters
  // a again.
  director.SetTime(1.7f);
  Step();
  director.SetTime(0.5f);
  Step();
  EXPECT_EQ(*played, "aca");
}

}  // namespace
}  // namespace quorvel
