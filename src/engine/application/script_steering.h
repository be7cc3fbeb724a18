#pragma once

#include <string>

#include "engine/navigation/nav_mesh.h"

// These play as a person would: they look at where things are, and answer with a device's input. `Steer` gives one
// frame's worth and says what is still amiss, which is nothing once the goal is reached. Each lets go when it ends.
namespace quorvel {

/// Leads the object tagged "Player" to an object, or as near to it as one can stand.
class ScriptWalk {
public:
  static constexpr std::string_view kPreposition = "to";

  explicit ScriptWalk(std::string name) : name_(std::move(name)) {}
  ~ScriptWalk() { Push({}); }

  std::string Steer();

private:
  /// x to the camera's right, y ahead of it.
  void Push(Vector2 direction);

  std::string name_;
  NavMeshPath path_;
  bool held_[4] = {};
  bool touching_ = false;
};

/// What keeps an object out of the main camera's picture, with its head far enough off and the middle of its body in
/// it too: empty when it is in view. Colliders hide it, and so do the meshes drawn, but for those that bones deform.
std::string WhyNotInView(const std::string& name);

/// Turns the main camera until the middle of the screen is on an object that nothing hides.
class ScriptAim {
public:
  static constexpr std::string_view kPreposition = "at";

  explicit ScriptAim(std::string name) : name_(std::move(name)) {}
  ~ScriptAim() { LiftFinger(); }

  std::string Steer();

private:
  /// Degrees to the right and up.
  void Turn(Vector2 degrees);
  void LiftFinger();

  std::string name_;
  std::optional<Vector2> finger_;  // Fractions of the screen.
};

}  // namespace quorvel
