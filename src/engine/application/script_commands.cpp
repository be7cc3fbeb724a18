/*
 * Turns the words of a script line into a function that plays it later. The `Read` functions run
 * while the script is loaded, so malformed words fail before the game moves, and what they return
 * keeps its own copies of names and numbers. When played, input commands put events into
 * `InputQueue`, and the game sees them only as frames run through `Step`. Waits are built on an
 * `Obstacle`, asked again after each frame, which returns an empty text once nothing stands in the
 * way.
 */
#include "engine/application/script_commands.h"

#include "engine/application/field_query.h"
#include "engine/application/script_point.h"
#include "engine/application/script_steering.h"
#include "engine/base/format.h"
#include "engine/base/suggest.h"
#include "engine/content/scenes.h"
#include "engine/input/input_queue.h"
#include "engine/render/drawing.h"
#include "engine/scene/object_count.h"
#include "engine/ui/event_system.h"

namespace quorvel {
namespace {

constexpr int kMaxFrames = std::numeric_limits<int>::max();
constexpr int kMaxFinger = 31;

// The exception leaves a command from any depth of loops, so no caller has to test for the run's
// end.
void Step(ScriptHost& host) {
  if (!host.Step()) throw RunIsOver();
}

/// Runs frames until the game has seen all the input that is waiting: as a rule one.
void DeliverInput(ScriptHost& host) {
  // On-screen controls answer input with input of their own, in every frame while they are dragged.
  for (const std::uint64_t target = InputQueue::QueuedCount(); InputQueue::DeliveredCount() < target;) Step(host);
}

ScriptCommand ReadWait(ScriptWords& words) {
  return [frames = words.TakeInt("a number of frames", 0, kMaxFrames)](ScriptHost& host) {
    for (int frame = 0; frame < frames; ++frame) Step(host);
  };
}

KeyCode TakeKey(ScriptWords& words) {
  const std::string_view word = words.Take("a key's name");
  const std::optional<int> number = ParseInt(word);
  std::vector<std::string_view> names;
  for (const EnumMember& member : EnumMembers<KeyCode>()) {
    // A number is matched against the keys' values, not against the digit that a key types. If no
    // key has the value 1, the message looks for names close to "Alpha1".
    if (member.name == word || member.value == number) return static_cast<KeyCode>(member.value);
    names.push_back(member.name);
  }
  const std::string digitKey = fmt::format("Alpha{}", word);
  throw Error("there is no key \"{}\"{}", word, DidYouMean(number ? digitKey : word, names));
}

/// `down`, `up` or `press`.
ScriptCommand PlayKey(std::string_view verb, KeyCode key) {
  // `down` and `up` only queue the change and run no frame of their own.
  if (verb != "press") return [key, held = verb == "down"](ScriptHost&) { InputQueue::SetKey(key, held); };
  return [key](ScriptHost& host) {
    InputQueue::SetKey(key, true);
    // The game must receive the key as down before the release is queued. The release itself waits
    // for whatever frame comes next.
    DeliverInput(host);
    InputQueue::SetKey(key, false);
  };
}

ScriptCommand ReadKey(ScriptWords& words) {
  const std::string_view verb = words.TakeOneOf({"down", "up", "press"});
  return PlayKey(verb, TakeKey(words));
}

ScriptCommand ReadType(ScriptWords& words) {
  return [text = words.TakeText("a text")](ScriptHost&) { InputQueue::Type(text); };
}

ScriptCommand ReadMouse(ScriptWords& words) {
  const std::string_view verb = words.TakeOneOf({"move", "down", "up", "wheel"});
  // The point is looked up when the line plays, so it may name an object that does not exist while
  // the script is read.
  if (verb == "move") return [point = ScriptPoint(words)](ScriptHost&) { InputQueue::MoveMouse(point.Find()); };
  if (verb == "wheel")
    return [turn = words.TakeFloat("a number of notches")](ScriptHost&) { InputQueue::TurnWheel(turn); };
  return PlayKey(verb, MouseButtonKey(words.TakeInt("a button", 0, kMouseButtonCount - 1)));
}

ScriptCommand ReadTouch(ScriptWords& words) {
  const int finger = words.TakeInt("a finger", 0, kMaxFinger);
  const std::string_view verb = words.TakeOneOf({"down", "move", "up"});
  const TouchPhase phase = verb == "down" ? TouchPhase::Began : verb == "move" ? TouchPhase::Moved : TouchPhase::Ended;
  std::optional<ScriptPoint> point;
  // A finger may be lifted without a point, and then none is passed on; `down` and `move` go on to
  // read one in any case.
  if (verb != "up" || !words.IsEmpty()) point.emplace(words);
  return [=](ScriptHost&) { InputQueue::SetTouch(finger, phase, point ? std::optional(point->Find()) : std::nullopt); };
}

/// On a phone the left button stands for a finger, and holding it for the right one.
ScriptCommand ReadClick(ScriptWords& words) {
  // `click right "Play"` uses the right button on Play, while `click right` alone clicks an object
  // named right.
  const bool right = words.Count() == 2 && words[0] == "right" && words[1].starts_with('"');
  if (right) words.TakeOneOf({"right"});
  const std::string name = words.TakeText("the name of a UI object");
  if (name.empty()) throw Error("expected the name of a UI object");
  return [right, point = ScriptPoint(name)](ScriptHost& host) {
    // Input queued by earlier lines may still open or move things, so it is delivered before the
    // object is looked up. The pointer's move is then delivered before the button goes down.
    DeliverInput(host);
    InputQueue::MoveMouse(point.Find(), Vector2());
    DeliverInput(host);
    const bool longPress = right && Input::IsMobile();
    const KeyCode button = right && !longPress ? KeyCode::Mouse1 : KeyCode::Mouse0;
    InputQueue::SetKey(button, true);
    DeliverInput(host);
    // Taken after the press was delivered, so the hold is not cut short by waiting frames. With a
    // `longPressTime` of 0.5, a press seen at 10.0 is held until the clock has passed 10.5.
    const float release = Time::RealNow() + StandaloneInputModule::CurrentSettings().longPressTime;
    while (longPress && Time::RealNow() <= release) Step(host);
    InputQueue::SetKey(button, false);
    DeliverInput(host);
  };
}

ScriptCommand ReadScreenshot(ScriptWords& words) {
  return [path = words.TakeText("a file name")](ScriptHost&) { SaveScreenshot(path); };
}

FieldQuery TakeQuery(ScriptWords& words) {
  if (words.Count() < 2) throw Error("expected an object's name and Type.field");
  // The field is the last word and is split off first, which leaves the words before it for the
  // name.
  const std::string_view field = words.SplitAt(words.Count() - 1)[0];
  return FieldQuery(words.TakeText("an object's name"), field);
}

ScriptCommand ReadPrint(ScriptWords& words) {
  if (words.Count() == 1 && words[0] == "objects") {
    words.Take("objects");
    return [](ScriptHost& host) { host.Print(fmt::format("{}", LiveObjectCount())); };
  }
  return [query = TakeQuery(words)](ScriptHost& host) {
    const FieldQuery::Answer answer = query.Ask();
    // The text goes in as an argument, since JSON in it may contain braces that a format string
    // would interpret.
    if (!answer.value) throw Error("{}", answer.whyNot);
    host.Print(answer.value->Dump());
  };
}

using Obstacle = std::function<std::string()>;

Obstacle ReadSceneWait(ScriptWords& words) {
  words.TakeOneOf({"scene"});
  return [name = words.TakeText("a scene's name")] {
    return Scenes::Find(name) ? "" : fmt::format("the scene is \"{}\", not \"{}\"", Scene::Active().name, name);
  };
}

Obstacle ReadFieldWait(ScriptWords& words, size_t comparisonAt) {
  // After the split, `words` keeps the object and field, and `rest` holds the comparison and the
  // value.
  ScriptWords rest = words.SplitAt(comparisonAt);
  const FieldQuery query = TakeQuery(words);
  const std::string comparison(rest.Take("a comparison"));
  const Json wanted = Json::Parse(rest.TakeRest("a value"));
  // The wanted value is converted once, while the script is read, so one that the field could
  // never hold fails there and not after a long wait.
  return [=, wanted = query.InOwnForm(wanted)] {
    const FieldQuery::Answer answer = query.Ask();
    // A missing object is a reason to go on waiting, so a script can wait for one to appear. Even
    // `!=` does not hold until there is a value.
    if (!answer.value) return answer.whyNot;
    if (Holds(*answer.value, comparison, wanted)) return std::string();
    return fmt::format("{} is {}, not {} {}", query.Name(), answer.value->Dump(), comparison, wanted.Dump());
  };
}

Obstacle ReadViewWait(ScriptWords& words) {
  ScriptWords rest = words.SplitAt(words.Count() - 2);
  rest.TakeOneOf({"in"});
  rest.TakeOneOf({"view"});
  return [name = words.TakeText("an object's name")] { return WhyNotInView(name); };
}

/// Takes "within" and a number of frames off the end.
int TakeLimit(ScriptWords& words, std::string_view expectedBefore) {
  // Looking from the end allows "within" to occur inside a name as well. Three words at least
  // means that one is left for the condition, which `ReadScriptWait` relies on when it looks at
  // `words[0]`.
  if (words.Count() < 3 || words[words.Count() - 2] != "within") {
    throw Error("expected {}, \"within\" and a number of frames", expectedBefore);
  }
  ScriptWords limit = words.SplitAt(words.Count() - 2);
  limit.TakeOneOf({"within"});
  return limit.TakeInt("a number of frames", 0, kMaxFrames);
}

/// Runs frames until `obstacle` has nothing more to say.
void Await(ScriptHost& host, int frames, FunctionRef<std::string()> obstacle) {
  // The obstacle is asked before the first frame and after each one: a limit of 2 allows three
  // questions and two frames, and a limit of 0 a single question.
  for (int frame = 0;; ++frame) {
    const std::string why = obstacle();
    if (why.empty()) return;
    if (frame == frames) throw Error("after {} frames {}", frames, why);
    Step(host);
  }
}

ScriptCommand ReadUntil(ScriptWords& words) {
  return [wait = ReadScriptWait(words)](ScriptHost& host) { Await(host, wait.frames, wait.obstacle); };
}

/// `Pilot` is `ScriptWalk` or `ScriptAim`.
template <class Pilot>
ScriptCommand ReadSteering(ScriptWords& words) {
  words.TakeOneOf({Pilot::kPreposition});
  const int frames = TakeLimit(words, "an object's name");
  return [frames, name = words.TakeText("an object's name")](ScriptHost& host) {
    // A new pilot is made each time the line plays, so a line inside `repeat` starts afresh on
    // each pass. `Steer` acts as the obstacle, so it is called before each frame.
    Pilot pilot(name);
    Await(host, frames, [&] { return pilot.Steer(); });
  };
}

// `repeat` and its `end` are missing here because `Script::ReadLines` handles them before a line
// gets this far.
constexpr std::pair<std::string_view, ScriptCommand (*)(ScriptWords&)> kCommands[] = {
    {"wait", ReadWait},
    {"key", ReadKey},
    {"type", ReadType},
    {"mouse", ReadMouse},
    {"touch", ReadTouch},
    {"click", ReadClick},
    {"print", ReadPrint},
    {"until", ReadUntil},
    {"screenshot", ReadScreenshot},
    {"walk", ReadSteering<ScriptWalk>},
    {"aim", ReadSteering<ScriptAim>}};

}  // namespace

ScriptWait ReadScriptWait(ScriptWords& words) {
  // The limit comes off first, so that the tests below see the condition alone.
  const int frames = TakeLimit(words, "a condition");
  size_t comparisonAt = 0;
  while (comparisonAt < words.Count() && !IsComparison(words[comparisonAt])) ++comparisonAt;
  const bool compares = comparisonAt < words.Count();
  // Comparisons are tried before the word "scene", so an object called scene can still have its
  // fields compared. The first comparison from the left counts, and later ones belong to the
  // value.
  if (compares) return {ReadFieldWait(words, comparisonAt), frames};
  if (words[0] == "scene") return {ReadSceneWait(words), frames};
  if (words.Count() > 2 && words[words.Count() - 2] == "in") return {ReadViewWait(words), frames};
  throw Error("expected \"scene\", \"in view\", or one of == != < <= > >= between blanks");
}

ScriptCommand ReadScriptCommand(ScriptWords& words) {
  const std::string_view word = words.Take("a command");
  std::vector<std::string_view> names;
  for (const auto& [name, read] : kCommands) {
    names.push_back(name);
    if (name != word) continue;
    ScriptCommand command = read(words);
    // Words that the command did not take are an error, so a misplaced argument is not silently
    // dropped.
    words.ExpectEnd();
    return command;
  }
  throw Error("there is no command \"{}\"{}", word, DidYouMean(word, names));
}

}  // namespace quorvel
