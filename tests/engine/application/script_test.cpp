/*
 * Plays short scripts against a running test game and checks what they print, what they wait for
 * and how their errors read. Play hands the text to Script, which drives the game through Host:
 * Step advances a frame, or ends the script once a quit is requested, and Print collects lines for
 * the test to compare. On the game's side InputWitness turns the input of each frame into fields,
 * which the script reads back by their described names. The last test loads scenes of its own, to
 * ask whether an object can be seen from the camera.
 */
#include "engine/application/script.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class InputWitness final : public Component {
public:
  struct Counts {
    int presses = 0;
    float wheel = 0;

    static void Describe(TypeBuilder<Counts>& type) {
      // These names are the paths a script uses, as in InputWitness.counts.presses, so renaming
      // one breaks the scripts below.
      type.Reading("presses", &Counts::presses).Reading("wheel", &Counts::wheel);
    }
  };

  Counts counts;
  std::string typed;
  KeyCode lastKey = KeyCode::None;
  Color tint{1, 0, 0, 1};

  static void Describe(TypeBuilder<InputWitness>& type) {
    type.Reading("counts", &InputWitness::counts).Reading("typed", &InputWitness::typed);
    type.Reading("lastKey", &InputWitness::lastKey).Field("tint", &InputWitness::tint);
  }

  void Update() override {
    counts.presses += Input::AnyKeyDown();
    counts.wheel += Input::GetAxis("Mouse ScrollWheel");
    typed += Input::TypedText();
    // Read in a frame with a key press and kept afterwards, so a script can still ask for it
    // frames later.
    if (Input::AnyKeyDown()) lastKey = Input::PressedKey();
    if (Input::GetKeyDown(KeyCode::Escape)) Run::RequestQuit();
    // Makes pointer and touches readable as a position: x and y are the mouse, z is the number of
    // touches.
    transform().SetPosition({Input::MousePosition(), Input::Touches().size()});
  }
};
QUORVEL_REGISTER(InputWitness);

class ScriptTest : public GameTest {
protected:
  struct Host final : ScriptHost {
    bool Step() override {
      // Asked before the game steps, so the frame that requests the quit is still finished and the
      // next one is refused.
      if (Run::IsQuitRequested()) return false;
      game.Step();
      return true;
    }
    void Print(std::string_view line) override { printed.emplace_back(line); }

    explicit Host(TestGame& game) : game(game) {}
    TestGame& game;
    std::vector<std::string> printed;
  };

  ScriptTest() {
    LoadScene(R"({"name": "The eye", "components": [{"$type": "InputWitness"}]}, {"name": "Off", "active": false})");
  }

  /// Returns the error, if there is one.
  std::string Play(std::string_view text) {
    try {
      // The script is made inside the try block too, so mistakes found in reading it and those
      // found in playing it come back the same way.
      Script("test.play", text).Play(host);
    } catch (const Error& error) {
      return error.what();
    }
    return "";
  }

  Host host{*this};
};

TEST_F(ScriptTest, InputReachesTheGameAndFieldsComeBack) {
  EXPECT_EQ(Play(R"(
    key press E  # Twice, and both count.
    key press 101
    print "The eye" InputWitness.counts.presses
    type Ada L
    type " #1\""
    mouse wheel 1
    mouse move 640 360
    wait 1
    print The eye Quorvel.Tests.InputWitness.typed
    print The eye Transform.position
    until The eye InputWitness.counts.wheel == 0.1 within 0
    until The eye InputWitness.lastKey == 101 within 0
    until The eye InputWitness.tint == "#ff0000" within 0
    touch 0 down 20 15
    touch 1 down 9 9
    until The eye Transform.position == [20, 15, 2] within 1
    touch 1 up
    until The eye Transform.position.z < 2 within 2
    until scene Test within 0
    print Off GameObject.active
    key press Escape
    wait 1
    print Off GameObject.name)"),
            "");
  EXPECT_THAT(host.printed, ElementsAre("2", R"("Ada L #1\"")", "[640,360,0]", "false"));
  EXPECT_THAT(infoLines, ElementsAre(HasSubstr("quit at line 23")));
}

TEST_F(ScriptTest, EachMistakeNamesItsLine) {
  const std::pair<std::string, const char*> cases[] = {
      {"wiat 3", R"(did you mean "wait")"},
      {"wait 99999999999", "a number of frames"},
      {"wait 1 2", "the end of the line"},
      {"key down Spaec", R"(did you mean "Space")"},
      {"mouse move 1 nan", "y in pixels"},
      {"touch 0 down", "x in pixels"},
      {"type \"a\\", "quote"},
      {"type \xFF", "UTF-8"},
      {"print Off Transform.positon", R"(did you mean "position")"},
      {"print Off InputWitness.typed", R"("Off" has no InputWitness)"},
      {"print Off Transform.position.w", R"(no "w")"},
      {"until Off GameObject.active == 3 within 1", "expected"},
      {"until Off GameObject.active == true", "within"},
      {"until Off Transform.position == " + std::string(100000, '[') + " within 1", "deep"},
      {"until Off Transform.position.y > 0 within 5", "after 5 frames Off Transform.position.y is 0, not > 0"},
      {"until Nobody Transform.position.y != 0 within 5", R"(no object "Nobody")"},
      {"until scene Far within 5", R"(the scene is "Test")"},
      {"click Off", "no active UI object"}};
  for (const auto& [line, message] : cases) {
    // The comment with its two-character line end counts as one line and the empty line as the
    // second, so the line under test is the third.
    EXPECT_THAT(Play("# First.\r\n\n" + line), testing::AllOf(HasSubstr("test.play: line 3: "), HasSubstr(message)));
  }
}

TEST_F(ScriptTest, ARepeatBreaksOffWhenItsConditionHolds) {
  // The condition is checked within the body as well as between rounds: the third press fulfils
  // it, and the print after that press is left out.
  EXPECT_EQ(Play(R"(repeat until "The eye" InputWitness.counts.presses == 3 within 100
                      key press A
                      print "The eye" InputWitness.counts.presses
                    end)"),
            "");
  EXPECT_THAT(host.printed, ElementsAre("1", "2"));
  // An empty body still lets frames pass, so the limit is reached instead of the loop hanging, and
  // the error names the line of the repeat.
  EXPECT_THAT(Play("wait 1\nrepeat until scene Moon within 5\nend"), HasSubstr("line 2: after 5 frames"));
  EXPECT_THAT(Play("repeat until scene Moon within 5\nwait 1"), HasSubstr("expected \"end\""));
}

TEST_F(ScriptTest, AnObjectIsInViewWithItsHeadFarEnoughItsMiddleInThePictureAndNothingBeforeEither) {
  // The camera looks along z from the height of the hero's head, which is 1.62 m up his collider.
  const auto hero = [](float z) {
    // Braces are doubled here because the text goes through fmt::format; the pieces below are
    // joined with + and have single ones.
    return fmt::format(R"({{"name": "Hero", "position": [0, 0, {}], "components": [
        {{"$type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}}]}})",
                       z);
  };
  const std::string before = R"(, {"name": "Wall", "position": [0, 1.62, 1.5], "components": )";
  // A unit cube round y 1 reaches up to 1.5. The line to the head runs above it at 1.62, while the
  // line to the chest drops into it.
  const std::string body = R"(, {"name": "Foe", "position": [0, 1, 1.5], "components": )";
  // The spears sit on the line to the chest: from 1.62 through 1.44 at half the way it arrives at
  // 1.26 on a hero at z 3. The held cube is at 2 - 2 = 0 in x, right before the head, while its
  // holder's collider stands 2 m aside. At z 1.2 the head is far enough away, but the hero's
  // middle, at 0.9, is 0.72 lower than the camera, some 31 degrees below its axis.
  const std::pair<std::string, const char*> cases[] = {
      {hero(3), ""},
      {hero(3) + before + R"([{"$type": "BoxCollider"}]})", R"("Wall" stands between the camera and the head)"},
      // A foe's shoulder before the hero's chest, under the line to his head.
      {hero(3) + body + R"([{"$type": "BoxCollider"}]})", R"("Foe" stands between the camera and the chest)"},
      {hero(3) + body + R"([{"$type": "MeshRenderer", "mesh": "Meshes/Cube"}]})", R"("Foe" hides the chest)"},
      // What a character holds swings with his arm, and his collider stands for his body.
      {hero(3) + R"(, {"name": "Holder", "position": [2, 0, 1.5], "components": [
                        {"$type": "CharacterController", "radius": 0.2, "height": 1, "center": [0, 0.5, 0]}],
                      "children": [{"name": "Held", "position": [-2, 1.62, 0],
                        "components": [{"$type": "MeshRenderer", "mesh": "Meshes/Cube"}]}]})",
       ""},
      // A spear in flight crosses the chest without hiding it, whichever way it lies.
      {hero(3) + R"(, {"name": "Spear", "position": [0, 1.44, 1.5], "scale": [1, 0.04, 0.04],
                      "components": [{"$type": "MeshRenderer", "mesh": "Meshes/Cube"}]})",
       ""},
      {hero(3) + R"(, {"name": "Spear", "position": [0, 1.44, 1.5], "scale": [0.04, 1, 0.04],
                      "components": [{"$type": "BoxCollider"}]})",
       ""},
      {hero(3) + before + R"([{"$type": "MeshRenderer", "mesh": "Meshes/Cube"}]})",
       R"("Wall" hides the head of "Hero")"},
      {hero(3) + before + R"([{"$type": "MeshRenderer", "mesh": "Meshes/Cube", "materials": [{"blend": "Alpha"}]}]})",
       ""},
      // From inside a box, only the backs of its far sides are turned to the camera, and they are not drawn.
      {hero(3) + R"(, {"position": [0, 1.62, 0], "scale": [4, 4, 4],
                      "components": [{"$type": "MeshRenderer", "mesh": "Meshes/Cube"}]})",
       ""},
      {hero(0.8f), "0.80 m from the head"},
      {hero(1.2f), R"(the middle of "Hero" is off the screen)"}};
  for (const auto& [objects, message] : cases) {
    LoadScene(
        R"({"name": "Eye", "tag": "MainCamera", "position": [0, 1.62, 0], "components": [{"$type": "Camera"}]}, )" +
        objects);
    const std::string error = Play("until Hero in view within 0");
    // An empty message stands for success and needs its own check, as HasSubstr with an empty text
    // would accept any error.
    if (*message == 0) {
      EXPECT_EQ(error, "") << objects;
    } else {
      EXPECT_THAT(error, HasSubstr(message)) << objects;
    }
  }
}

}  // namespace
}  // namespace quorvel
