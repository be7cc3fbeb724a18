/*
 * Reads fields that can hold either a plain value or a reference to a variable or object, and
 * checks what each written form gives. A probe component holds lists of such fields, is loaded
 * from JSON, and is then asked for its values with its own object as the invoker. The scene uses
 * different numbers and facings for each object, so a wrong scope or source shows in the result.
 * Further tests keep a locator across renames, resets and new runs, to catch it returning a
 * variable found earlier.
 */
#include "core/variables/properties.h"
#include "core/variables/targets.h"
#include "core/variables/variables_test.h"
#include "engine/scene/instantiate.h"

namespace quorvel {
namespace {

// Holds one list for each kind of field under test, so that a single object in the scene can carry
// many written forms and a test can walk through them by index.
struct FieldProbe final : Component {
  std::vector<NumberProperty> numbers;
  std::vector<Vector3Property> vectors;
  std::vector<TargetGameObject> objects;
  std::vector<TargetPosition> positions;
  std::vector<TargetDirection> directions;

  static void Describe(TypeBuilder<FieldProbe>& type) {
    type.Field("numbers", &FieldProbe::numbers)
        .Field("vectors", &FieldProbe::vectors)
        .Field("objects", &FieldProbe::objects)
        .Field("positions", &FieldProbe::positions)
        .Field("directions", &FieldProbe::directions);
  }
};
// Makes the type known by name, which "$type": "FieldProbe" in the scenes depends on.
QUORVEL_REGISTER(FieldProbe);

class Fields : public VariablesTest {
protected:
  /// The player and the post face along x; the invoker, "Probe", faces backwards.
  FieldProbe& Load(std::string_view fields) {
    // The value of "word" is the text "7", not a number, which the tests use to see how a wrong
    // type is read.
    DefineGlobals(R"({"name": "keys", "value": 3}, {"name": "word", "value": "7"},
                     {"name": "spot", "type": "Vector3", "value": [0, 0, 9]})");
    // "mood" is 4 on the player and 5 on the probe, so the number read tells which object was
    // used. The given fields are pasted behind a comma, so at least one has to be passed, even if
    // it is an empty list.
    LoadScene(R"(
      {"name": "Player", "position": [1, 0, 0], "rotation": [0, 90, 0], "components": [{"$type": "HookPlayer"},
        {"$type": "LocalVariables", "references": [{"name": "mood", "value": 4}]}]},
      {"name": "Post", "id": "post", "position": [5, 0, 2], "rotation": [0, 90, 0], "components": [
        {"$type": "ListVariables", "type": "Number", "references": [{"value": 10}, {"value": 11}, {"value": 12}]}]},
      {"name": "Probe", "id": "probe", "position": [0, 0, 2], "rotation": [0, 180, 0], "components": [
        {"$type": "LocalVariables", "references": [
          {"name": "mood", "value": 5}, {"name": "friend", "type": "GameObject", "value": "#post"}]},
        {"$type": "FieldProbe", )" +
              std::string(fields) + "}]}");
    return Find<FieldProbe>("Probe");
  }
};

TEST_F(Fields, ValueFieldsReadEveryFormAndScope) {
  const FieldProbe& probe = Load(R"("numbers": [
      2.5, {"value": 2}, {"global": "keys"}, {"optionIndex": "UseGlobalVariable", "global": {"name": "keys"}},
      {"local": "mood", "on": "Player"}, {"local": "mood"}, {"local": "mood", "on": "#probe"},
      {"list": "#post", "select": "Last"}, {"list": "#post", "select": "Next"}, {"list": "#post", "index": 1},
      {"global": "missing"}, {"global": "word"}, {"list": "#post", "index": 3}, {"list": "Camera"}],
    "vectors": [[0, 0, 9], {"z": 9}, {"value": [0, 0, 9]}, {"global": "spot"}])");
  std::vector<float> numbers;
  for (const NumberProperty& number : probe.numbers) numbers.push_back(number.GetValue(probe.gameObject()));
  // Without "on", a local variable is taken from the invoker, here 5. "Next" on the untouched list
  // gives its first item, 10. The last four read as 0: an undefined global, text that is not
  // parsed as a number, an index past the end, and a list on a camera that doesn't exist.
  EXPECT_EQ(numbers, (std::vector<float>{2.5, 2, 3, 3, 4, 5, 5, 12, 10, 11, 0, 0, 0, 0}));
  for (const Vector3Property& vector : probe.vectors) EXPECT_TRUE(Near(vector.GetValue({}), {0, 0, 9}));
  // A cast would cut -0.5 to 0.
  EXPECT_EQ(NumberProperty(-0.5f).GetInt({}), -1);
}

TEST_F(Fields, AMisspeltReferenceIsAMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("numbers": [{"globl": "keys"}])", "did you mean \"global\""},
      {R"("numbers": [{"local": "mood", "on": "Playr"}])", "did you mean \"Player\""},
      {R"("objects": [{"list": "Player", "selct": "Last"}])", "did you mean \"select\""},
  };
  for (const auto& [fields, expected] : cases) {
    // Each case gets a new run, so that a problem left by the one before can't satisfy the check.
    Restart();
    WriteScene("Wrong", fmt::format(R"({{"components": [{{"$type": "FieldProbe", {}}}]}})", fields));
    EXPECT_FALSE(OpenScene("Wrong"));
    ExpectProblem(expected);
  }
}

TEST_F(Fields, AGlobalLocatorFollowsResetsRenamesAndNewRuns) {
  Load(R"("numbers": [])");
  HelperGlobalVariable locator;
  locator.name = "keys";
  locator.Set(8);
  // Puts back the defined value, so the 8 just written must not be remembered by the locator.
  VariablesManager::Reset();
  EXPECT_EQ(locator.Get(), 3);
  locator.name = "word";
  EXPECT_EQ(locator.Get(), "7");

  Restart();
  DefineGlobals(R"({"name": "word", "value": "new"}, {"name": "score_of_red", "value": 1},
                   {"name": "score_of_rex", "value": 2}, {"name": "xcore_of_rex", "value": 3},
                   {"name": "score_of_the_rex_team", "value": 4}, {"name": "score_of_the_red_team", "value": 5})");
  // The locator has lived through the restart with its name unchanged, so it has to find the
  // variable of the new run.
  EXPECT_EQ(locator.Get(), "new");
  // Renamed a letter at a time, at the start, in the middle and at the end of longer names.
  locator.name = "score_of_red";
  // Index, new letter and expected value. From score_of_red, an x at 11 gives score_of_rex with 2,
  // and an x at 0 gives xcore_of_rex with 3; the last two steps go back the same way. The length
  // stays at 12 throughout, so comparing lengths would not notice a rename.
  const std::tuple<size_t, char, int> renames[] = {{11, 'x', 2}, {0, 'x', 3}, {0, 's', 2}, {11, 'd', 1}};
  for (const auto& [at, letter, value] : renames) {
    std::string name = locator.name;
    name[at] = letter;
    locator.name = name;
    EXPECT_EQ(locator.Get(), value) << name;
  }
  locator.name = "score_of_the_rex_team";
  EXPECT_EQ(locator.Get(), 4);
  locator.name = "score_of_the_red_team";
  EXPECT_EQ(locator.Get(), 5);
}

TEST_F(Fields, AGlobalLocatorSeesEveryWayOfRenaming) {
  Load(R"("numbers": [])");
  HelperGlobalVariable locator;
  locator.name = "keys";
  EXPECT_EQ(locator.Get(), 3);

  // The variable renamed by code, and named back.
  Variable& keys = *GlobalVariablesManager::Instance()->Get("keys");
  keys.name = "locks";
  // No variable has that name now, so the result is an empty value and not the one found before.
  EXPECT_EQ(locator.Get(), AnyValue());
  keys.name = "keys";
  EXPECT_EQ(locator.Get(), 3);

  // The locator read again, in its short and its long form, and copied.
  Reader reader(Dialect::Content);
  reader.Read(locator, Json("word"));
  EXPECT_EQ(locator.Get(), "7");
  reader.Read(locator, Json::Parse(R"({"name": "keys"})"));
  EXPECT_EQ(locator.Get(), 3);
  HelperGlobalVariable copy = locator;
  // The copy has a name of its own, so changing it must leave the original on "keys".
  copy.name = "word";
  EXPECT_EQ(copy.Get(), "7");
  EXPECT_EQ(locator.Get(), 3);
  // The destination comes first: the locator takes over the copy's name and then reads "7".
  CopyValue(locator, copy);
  EXPECT_EQ(locator.Get(), "7");
}

TEST_F(Fields, TargetsNameObjects) {
  const FieldProbe& probe = Load(R"("objects": [
    "Player", "Camera", "Invoker", "#post", {"local": "friend"}, {"local": "mood"}, {"gameObject": "#probe"}])");
  std::string names;
  for (const TargetGameObject& target : probe.objects) {
    names += AnyValue(target.GetGameObject(probe.gameObject())).ToString() + " ";
  }
  // There is no camera in the scene, and "mood" holds a number and not an object, so both give
  // null.
  EXPECT_EQ(names, "Player null Probe Post Post null Probe ");
  // A reference to the probe's own object has to point at the clone after copying, not back at the
  // original.
  EXPECT_EQ(Instantiate(probe)->objects.back().GetGameObject({})->name, "Probe(Clone)");
}

TEST_F(Fields, TargetsNamePointsAndDirections) {
  const FieldProbe& probe = Load(R"(
    "positions": [{"target": "Player", "offset": [0, 0, 1]}, {"target": "Invoker", "offset": [0, 0, 1]}, "#post",
                  {"targetPosition": [7, 7, 7], "offset": [0, 0, 1]}, [1, 2, 3], {"global": "spot"},
                  {"local": "friend"}, {"target": "Camera", "offset": [0, 0, 1]}],
    "directions": ["CurrentDirection", "#post", [0, 0, 2], {"global": "spot"}, {"global": "keys"}, "Camera"])");
  GameObject& invoker = probe.gameObject();

  // The player faces along x, so its offset of 1 forward leads from (1, 0, 0) to (2, 0, 0). The
  // invoker's offset is not turned by its facing and gives z = 3. A fixed targetPosition ignores
  // the offset, and so does the missing camera, which gives zero.
  const Vector3 points[] = {{2, 0, 0}, {0, 0, 3}, {5, 0, 2}, {7, 7, 7}, {1, 2, 3}, {0, 0, 9}, {5, 0, 2}, kZero};
  // A position without an object of its own, or with a missing one, takes the invoker's facing,
  // which is backwards.
  const Vector3 facings[] = {kRight, kBack, kRight, kBack, kBack, kBack, kRight, kBack};
  for (size_t i = 0; i < std::size(points); ++i) {
    EXPECT_TRUE(Near(probe.positions[i].GetPosition(invoker, Space::Self), points[i])) << i;
    EXPECT_TRUE(Near(probe.positions[i].GetRotation(invoker) * kForward, facings[i])) << i;
  }
  // The same offset along the world's axes gives (1, 0, 1).
  EXPECT_TRUE(Near(probe.positions[0].GetPosition(invoker, Space::World), {1, 0, 1}));

  // A given point is aimed at from the invoker at (0, 0, 2). The point [0, 0, 2] is that very
  // place and gives zero, and spot at z = 9 lies forward. The number in "keys" is no vector, and
  // the result points back, as it would towards the origin.
  const Vector3 directions[] = {kBack, kRight, kZero, kForward, kBack, kZero};
  for (size_t i = 0; i < std::size(directions); ++i) {
    EXPECT_TRUE(Near(probe.directions[i].GetDirection(invoker), directions[i])) << i;
  }
}

}  // namespace
}  // namespace quorvel
