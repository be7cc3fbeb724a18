#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Models are built in the game's space: metres, x right, y up, z forward. Angles are degrees.
namespace quorvel::art {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

inline constexpr float kPi = 3.14159265f;
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

float Sin(float degrees);
float Cos(float degrees);

/// Turns about z, then x, then y. Positive x tips forward, positive y turns right, positive z leans left.
Quaternion Euler(Vector3 degrees);

/// The rotation that takes z to `forward` and y as near to `up` as it can.
Quaternion Look(Vector3 forward, Vector3 up = kUp);

/// The point on the ground at `radius` from the origin, `heading` degrees to the right of forward.
Vector3 Around(float heading, float radius, float height = 0);

/// A value in [-1, 1] that depends only on the position (to the millimetre) and the seed.
float Hash(Vector3 position, int seed = 0);

/// Smooth noise in [-1, 1] with features about one unit wide.
float Noise(Vector2 position, int seed = 0);

/// A repeatable run of random numbers.
class Dice {
public:
  explicit Dice(int seed) : seed_(seed) {}

  float Between(float low, float high);

private:
  int seed_;
  float count_ = 0;
};

}  // namespace quorvel::art
