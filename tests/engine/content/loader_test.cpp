/*
 * Loads scenes, templates and assets from JSON into a handful of types made for it, and checks
 * values, references, copies, events and error messages. Each type lists its fields in Describe,
 * and the loader finds them by those names, so the JSON in the tests and the Describe methods have
 * to agree. Tests write the files first, since a scene or asset looks up what it refers to while
 * it loads, and then inspect the objects. The last test takes the same descriptions through
 * records, the compact form that is written as well as read.
 */
#include "engine/content/record.h"
#include "engine/scene/asset.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_event.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

// The gap before 5 tells a value from a position: JSON may give the number 5 or the name Angry,
// but there is no sixth entry.
enum class Mood { Calm, Angry = 5 };

struct Tuning {
  float speed = 1;
  Handle<GameObject> anchor;

  static void Describe(TypeBuilder<Tuning>& type) {
    type.Field("speed", &Tuning::speed).Field("anchor", &Tuning::anchor);
    // Returns whether it took the value. A plain number becomes the speed, so "tuning": 4 is
    // enough; for anything else it returns false, and the fields are read one by one.
    type.ShortForm([](Tuning& tuning, const Json& json, Reader& reader) {
      if (json.IsNumber()) reader.Read(tuning.speed, json);
      return json.IsNumber();
    });
  }
};

// Blueprint and Gadget hold handles to each other, so one must be declared ahead, and
// Blueprint::Describe is defined where both are complete.
class Gadget;

class Blueprint final : public Asset {
public:
  Handle<Blueprint> other;
  Handle<GameObject> prefab;
  Handle<Gadget> gadget;

  static void Describe(TypeBuilder<Blueprint>& type);
};

class Counter : public Component {
public:
  int count = 0;

  static void Describe(TypeBuilder<Counter>& type) {
    type.Field("count", &Counter::count).Operation("Add", &Counter::Add);
  }
  void Add(int amount) { count += amount; }

protected:
  // Protected, so the loader cannot make a plain Counter, while Gadget still inherits its field
  // and its operation.
  Counter() = default;
};
QUORVEL_REGISTER(Counter);

class Gadget final : public Counter {
public:
  Mood mood = Mood::Calm;
  Color color;
  LayerMask mask;
  Tuning tuning;
  std::vector<Handle<Gadget>> links;
  std::map<Mood, std::string> lines;
  Handle<Blueprint> blueprint;
  SceneEvent<int> onUse;

  static void Describe(TypeBuilder<Gadget>& type) {
    // The field count is not listed again: JSON may set it on a Gadget because the description of
    // Counter counts for derived types.
    type.Field("mood", &Gadget::mood).Field("color", &Gadget::color).Field("mask", &Gadget::mask);
    type.Field("tuning", &Gadget::tuning).Field("links", &Gadget::links).Field("lines", &Gadget::lines);
    type.Field("blueprint", &Gadget::blueprint).Field("onUse", &Gadget::onUse);
  }
};
QUORVEL_REGISTER(Gadget);

void Blueprint::Describe(TypeBuilder<Blueprint>& type) {
  type.Field("other", &Blueprint::other).Field("prefab", &Blueprint::prefab).Field("gadget", &Blueprint::gadget);
}
QUORVEL_REGISTER(Blueprint);

using LoaderTest = GameTest;

TEST_F(LoaderTest, ReadsEveryKindOfValueAndReference) {
  // The links show three forms: a reference by id, a component written in place, which lands on
  // the same object A, and null. The mask names layer 5 as UI and layer 1 by number, so bits 5 and
  // 1 are set. A is turned by 90 degrees about y, which takes B's local z to x: (1, 2, 3) + (1, 0,
  // 0).
  LoadScene(R"(
    {"name": "A", "layer": "UI", "position": [1, 2, 3], "rotation": [0, 90, 0], "components": [
      {"$type": "Gadget", "enabled": false, "count": 2, "mood": "Angry", "color": "#ff0000", "mask": ["UI", 1],
       "tuning": 4, "lines": {"Calm": "hm", "5": "grr"}, "links": ["#b", {"count": 7}, null],
       "blueprint": {"gadget": {"count": 9}}}],
     "children": [{"name": "B", "id": "b", "position": [0, 0, 1], "components": [{"$type": "Quorvel.Tests.Gadget"}]}]})");

  const Gadget& gadget = Find<Gadget>("A");
  EXPECT_FALSE(gadget.Enabled());
  EXPECT_EQ(gadget.count, 2);
  EXPECT_EQ(gadget.mood, Mood::Angry);
  EXPECT_EQ(gadget.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(gadget.mask.value, 0b100010);
  EXPECT_EQ(gadget.tuning.speed, 4);
  EXPECT_EQ(gadget.lines.at(Mood::Angry), "grr");
  EXPECT_EQ(gadget.links[0], &Find<Gadget>("A/B"));
  EXPECT_EQ(&gadget.links[1]->gameObject(), &Find("A"));
  EXPECT_FALSE(gadget.links[2]);
  EXPECT_TRUE(gadget.blueprint->gadget->gameObject().IsTemplate());
  EXPECT_TRUE(Near(Find("B").transform().Position(), {2, 2, 3}));
}

TEST_F(LoaderTest, CopiesPointIntoThemselvesAndShareWhatLiesOutside) {
  // The files refer to each other in a circle: Plan has Pair as its prefab, Pair points to the
  // inner blueprint, and that one points back to Plan. Loading must end all the same, with one
  // object for each.
  WriteFile("Plan.json", R"({"$type": "Blueprint", "prefab": "Pair", "other": {"$id": "inner", "other": "Plan"}})");
  WriteFile("Pair.json",
            R"({"components": [{"$type": "Gadget", "count": 1, "links": ["#child"], "blueprint": "Plan#inner",
      "tuning": {"anchor": "#child"}, "onUse": [{"target": "#child", "call": "Counter.Add"}]}],
    "children": [{"name": "Child", "id": "child", "components": [{"$type": "Gadget"}]}]})");
  // The Gadget listed here is merged with the template's one and changes its mood, so One has a
  // Transform and a single Gadget whose count is still 1.
  LoadScene(R"({"name": "One", "id": "one", "template": "Pair", "components": [{"$type": "Gadget", "mood": 5}],
                "overrides": {"Child": {"components": [{"$type": "Gadget", "count": 10}]}}},
               {"name": "Other", "components": [{"$type": "Gadget", "links": ["#one/Child"]}]})");

  Gadget& one = Find<Gadget>("One");
  EXPECT_EQ(Find("One").Components().size(), 2u);
  EXPECT_EQ(one.count, 1);
  EXPECT_EQ(one.mood, Mood::Angry);
  EXPECT_EQ(Find<Gadget>("Other").links[0], one.links[0]);
  EXPECT_EQ(one.blueprint->other->prefab, Resources::Load<GameObject>("Pair"));

  const Handle<Gadget> copy = Instantiate(one);
  EXPECT_EQ(copy->Name(), "One(Clone)");
  EXPECT_EQ(copy->tuning.anchor, &Find("One(Clone)/Child"));
  EXPECT_EQ(copy->blueprint, one.blueprint);
  // The event has no argument of its own, so the raised 5 goes to Add. It reaches the copy's
  // child, 10 + 5 = 15, and the child of One keeps its 10.
  copy->onUse.Raise(5);
  EXPECT_EQ(copy->links[0]->count, 15);
  EXPECT_EQ(one.links[0]->count, 10);
}

TEST_F(LoaderTest, SceneEventsCallOperationsAndSetFieldsBeforeListeners) {
  LoadScene(R"({"name": "A", "id": "a", "components": [{"$type": "Gadget", "onUse": [
    {"target": "#a", "call": "Gadget.count", "argument": 100}, {"target": "#a", "call": "Gadget.Add", "argument": 1},
    {"target": "#a", "call": "GameObject.SetActive", "argument": false}]}]})");
  Gadget& gadget = Find<Gadget>("A");
  gadget.onUse.Listen(gadget, [&](int factor) { gadget.count *= factor; });
  // Calls from the scene run first, in their order, and a fixed argument replaces the raised
  // value: 100, then 101, then the listener makes it 202. With the listener first it would come to
  // 101. It runs although the last call has just switched the object off.
  gadget.onUse.Raise(2);
  EXPECT_EQ(gadget.count, 202);
  EXPECT_FALSE(Find("A").ActiveSelf());

  EXPECT_TRUE(Find("A").SendMessage("Add", 3));
  EXPECT_FALSE(Find("A").SendMessage("Subtract"));
  EXPECT_EQ(gadget.count, 205);
}

TEST_F(LoaderTest, EachMistakeIsOneLocatedLineAndChangesNothing) {
  WriteFile("Loop.json", R"({"children": [{"template": "Loop"}]})");
  WriteFile("Broken.json", R"({"$type": "Blueprint", "other": "#nobody"})");
  // Each file holds the next four times, so Grow0 would come to 4 to the power of 12, over 16
  // million copies of Grow12. No template contains itself here, so it takes a limit on the total
  // to stop it.
  for (int i = 0; i < 12; ++i) {
    const std::string next = fmt::format(R"({{"template": "Grow{}"}})", i + 1);
    WriteFile(fmt::format("Grow{}.json", i), fmt::format(R"({{"children": [{0}, {0}, {0}, {0}]}})", next));
  }
  WriteFile("Grow12.json", "{}");
  // Stays open through all the failing scenes; the last line checks that it is still there.
  LoadScene(R"({"name": "Kept"})");

  const auto gadget = [](std::string fields) { return R"({"components": [{"$type": "Gadget", )" + fields + "}]}"; };
  const std::pair<std::string, std::string> cases[] = {
      {gadget(R"("cont": 1)"),
       R"(.json: objects[0].components[0]: Gadget has no field "cont" (did you mean "count"?))"},
      {R"({"components": [{"$type": "Gadgt"}]})", R"(there is no type "Gadgt" (did you mean "Gadget"?))"},
      {R"({"components": [{"$type": "Counter"}]})", "Counter cannot be made"},
      {R"({"components": [{"$type": "Blueprint"}]})", "Blueprint is no Component"},
      {R"({"components": [7]})", R"(expected an object with "$type", found 7)"},
      {R"({"postion": [0, 0, 0]})", R"((did you mean "position"?))"},
      {gadget(R"("count": 1, "count": 2)"), R"(objects[0].components[0]: "count" is given twice)"},
      {R"({"position": [0, 0]})", "objects[0].position: expected 3 numbers, found 2"},
      {R"({"position": [0, 0, 1e39]})", "a 32-bit float"},
      {R"({"position": [0, 0, 1e999]})", "line 1, column"},
      {R"({"id": "a"}, {"id": "a"})", R"(objects[1]: the id "a" is used twice)"},
      {gadget(R"("count": 2147483648)"), "components[0].count: expected a whole number from"},
      {gadget(R"("mood": "Angy")"), R"((did you mean "Angry"?))"},
      {gadget(R"("$id": "me", "links": [null, "#mee"])"), R"(links[1]: nothing in Scenes/Bad)"},
      {gadget(R"("$id": "me", "blueprint": "#me")"), "expected Blueprint, found Gadget"},
      {gadget(R"("blueprint": "Brokn")"), R"(there is no file "Brokn" (did you mean "Broken"?))"},
      {gadget(R"("blueprint": "Broken")"), "error: Broken.json: other: nothing in Broken.json has the id"},
      {gadget(R"("blueprint": "../content/Broken")"), "would leave the content folders"},
      {gadget(R"("onUse": [{"target": null, "call": "Gadget.Ad"}])"), R"((did you mean "Add"?))"},
      {gadget(R"("onUse": [{"target": null, "call": "Gadget.color"}])"), R"(needs an "argument")"},
      {R"({"template": "Loop"})", R"(Loop.json: children[0].template: the template "Loop" contains itself)"},
      {R"({"template": "Grow0"})", "its templates come to more than"},
      {"\n{\"name\": \"\xff\"}", "line 2, column 11"},
      {std::string(100'000, '['), "line 1, column 212: values nest more than 200 deep"},
      // The scene is whole where a zero byte or other text follows it, and the file is not.
      {R"({"name": "Cut"}]})" + std::string(1, '\0') + R"({"objects": [)", "line 1, column 31: a zero byte"},
      {"\n{\"name\": \"x" + std::string(1, '\0') + "y\"}", "line 2, column 12: a zero byte"},
      {R"({}]} {"objects": [)", "line 1, column 19: unexpected"},
      {R"({"na\u0000me": 1})", R"(no field "na\x00me")"},
  };
  int number = 0;
  for (const auto& [objects, message] : cases) {
    SCOPED_TRACE(message);
    const std::string name = fmt::format("Bad{}", ++number);
    WriteScene(name, objects);
    EXPECT_FALSE(OpenScene(name));
    // Taking the lines also clears them, so each case is judged by its own.
    const std::vector<std::string> lines = TakeProblems();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(message), std::string::npos) << lines[0];
  }
  EXPECT_FALSE(OpenScene("../Loop"));
  ExpectProblem("there is no scene");
  EXPECT_TRUE(FindObject("Kept"));
}

struct Sample {
  std::vector<float> numbers;
  Vector2 point;
  Mood mood = Mood::Angry;
  std::string text;
  Handle<Blueprint> asset;

  static void Describe(TypeBuilder<Sample>& type) {
    type.Field("numbers", &Sample::numbers).Field("point", &Sample::point).Field("mood", &Sample::mood);
    type.Field("text", &Sample::text).Field("asset", &Sample::asset);
  }
};

TEST_F(LoaderTest, RecordsAreCompactAndKeepEveryFloat) {
  WriteFile("Plan.json", R"({"$type": "Blueprint"})");
  Sample sample{{0.1f, 3}, {1, -2.5f}, Mood::Angry, "\"é\n\xff", Resources::Load<Blueprint>("Plan")};
  // An enum is written as its number, an asset as its path, and the broken byte as U+FFFD.
  EXPECT_EQ(ToRecordText(sample),
            R"({"numbers":[0.1,3],"point":{"x":1,"y":-2.5},"mood":5,"text":"\"é\n�","asset":"Plan"})");
  EXPECT_EQ(FromRecordText<Sample>(ToRecordText(sample)).asset, sample.asset);
  // Unlike a scene, a record may have fields that the type lacks, and a field it does not mention
  // keeps its default. A value of the wrong kind is still an error.
  EXPECT_EQ(FromRecordText<Sample>(R"({"gone": 1})").mood, Mood::Angry);
  EXPECT_THROW(FromRecordText<Sample>(R"({"numbers": ["a"]})"), Error);

  // 7.038531e-26 is the float that comes out wrong when it is read by way of a double.
  sample.numbers = {kInfinity, -kInfinity, -0.f, 7.038531e-26f, std::numeric_limits<float>::max(), 1e-45f, NAN};
  // Walks over 20,001 bit patterns spread across all floats. The counter has 64 bits because a
  // 32-bit one would wrap round before reaching the limit, and the loop would not end.
  for (std::uint64_t bits = 0; bits < 1ull << 32; bits += 214'747) {
    sample.numbers.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
  }
  const std::vector<float> read = FromRecordText<Sample>(ToRecordText(sample)).numbers;
  ASSERT_EQ(read.size(), sample.numbers.size());
  for (size_t i = 0; i < read.size(); ++i) {
    const float written = sample.numbers[i];
    // Compared by bits, so that -0 must keep its sign; NaN has many bit patterns, and any of them
    // will do.
    ASSERT_TRUE(std::isnan(written) ? std::isnan(read[i]) : std::bit_cast<int>(read[i]) == std::bit_cast<int>(written))
        << written;
  }
}

}  // namespace
}  // namespace quorvel
