/*
 * Turns a point in a script into a position on the screen. It is either fixed coordinates, marked
 * by an empty `objectName_`, or a place on a named UI object, which `Find` looks up on each call
 * so that it follows objects that move or appear later.
 */
#include "engine/application/script_point.h"

#include "engine/application/field_query.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/navigation.h"
#include "engine/ui/text.h"
#include "engine/window/screen.h"

namespace quorvel {
namespace {

/// Menus repeat their names from panel to panel, so one that nothing covers is preferred.
const RectTransform* FindRect(FunctionRef<bool(GameObject&)> matches) {
  const RectTransform* found = nullptr;
  FindObject([&](GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>().Get();
    if (!rect || !matches(object)) return false;
    const GameObject* front = FindGraphicAt(rect->ScreenRect().Center());
    // What lies in front may be a child, such as a button's label.
    const bool uncovered = front && front->transform().IsChildOf(object.transform());
    if (uncovered || !found) found = rect;
    return uncovered;
  });
  return found;
}

}  // namespace

ScriptPoint::ScriptPoint(ScriptWords& words) {
  if (words.IsEmpty() || !words[0].starts_with('"')) {
    point_ = words.TakePoint();
    return;
  }
  objectName_ = Json::Parse(words.Take("a name")).AsString();
  // `Find` would take an empty name for fixed coordinates.
  if (objectName_.empty()) throw Error("expected the name of a UI object");
  if (!words.IsEmpty())
    point_ = {words.TakeFloat("a fraction of its width"), words.TakeFloat("a fraction of its height")};
}

Vector2 ScriptPoint::Find() const {
  if (objectName_.empty()) return point_;
  Canvas::UpdateAll();
  // Names go first; only if none fits is the exact text of a label tried.
  const RectTransform* rect = FindRect([&](GameObject& object) { return HasName(object, objectName_); });
  if (!rect) {
    rect = FindRect([&](GameObject& object) {
      const Handle<Text> label = object.GetComponent<Text>();
      return label && label->text == objectName_;
    });
  }
  if (!rect) throw Error("there is no active UI object \"{}\"", objectName_);
  const Canvas* canvas = rect->RootCanvas();
  // The object's centre decides, not the point asked for.
  if (!canvas || !canvas->Enabled() || !RectBetween({}, Screen::Size()).Contains(rect->ScreenRect().Center())) {
    throw Error("\"{}\" is not on the screen", objectName_);
  }
  // With a minimum of (-100, -25) and a size of (200, 50), the fractions 0.5 and 1 give (0, 25).
  return rect->LocalToScreen(rect->LocalRect().Min() + rect->LocalRect().Size() * point_);
}

}  // namespace quorvel
