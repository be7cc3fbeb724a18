/*
 * Drives UI scenes through the engine's input queue, so that a test acts on the screen as a player
 * does. Show loads a scene whose children Themed can build, and RectOf and CenterOf then give
 * points for the mouse and touch helpers. MoveMouse, SetKey and SetFinger each queue one change
 * and step the game, and the longer gestures are made of these steps.
 */
#pragma once

#include "engine/input/input_queue.h"
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"

namespace quorvel {

class UiTest : public GameTest {
protected:
  /// Opens a scene with these objects on the theme's screen, and lays it out.
  void Show(const std::string& children, const std::string& otherObjects = "") {
    LoadScene(R"({ "name": "Screen", "template": "UI/Screen", "children": [)" + children + "] }" +
              (otherObjects.empty() ? "" : "," + otherObjects));
    Step(2);
  }

  /// A copy of a theme template at that distance from the screen's centre.
  static std::string Themed(std::string_view kind, std::string_view name, Vector2 at,
                            std::string_view components = "") {
    // Doubled braces come out of fmt as single ones. Extra components need no leading comma, since
    // one is added here when there are some.
    return fmt::format(
        R"({{ "name": "{}", "template": "UI/{}", "components": [
              {{ "$type": "RectTransform", "anchor": "Center", "offset": [{}, {}] }} {} {}] }})",
        name, kind, at.x, at.y, components.empty() ? "" : ",", components);
  }

  static Rect RectOf(std::string_view name) { return Find<RectTransform>(name).ScreenRect(); }
  static Vector2 CenterOf(std::string_view name) { return RectOf(name).Center(); }

  void MoveMouse(Vector2 point) {
    InputQueue::MoveMouse(point);
    Step();
  }

  void SetKey(KeyCode key, bool held) {
    InputQueue::SetKey(key, held);
    Step();
  }

  void Press(KeyCode key) {
    SetKey(key, true);
    SetKey(key, false);
  }

  void Click(Vector2 point) {
    MoveMouse(point);
    Press(KeyCode::Mouse0);
  }

  // Takes five steps. The stop halfway gives the held button two moves: from (0, 0) to (100, 40)
  // it is at (50, 20).
  void Drag(Vector2 from, Vector2 to) {
    MoveMouse(from);
    SetKey(KeyCode::Mouse0, true);
    MoveMouse((from + to) / 2.f);
    MoveMouse(to);
    SetKey(KeyCode::Mouse0, false);
  }

  void SetFinger(int id, TouchPhase phase, Vector2 point) {
    InputQueue::SetTouch(id, phase, point);
    Step();
  }
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("[{}, {}, {}, {}]", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace quorvel
