/*
 * Supplies the trigonometry, rotations and repeatable noise for building models, with angles taken
 * in degrees. Noise and Dice both draw on Hash, so the same seed and inputs give the same result
 * on each run.
 */
#include "art/models/kit/geometry.h"

#include <cmath>

namespace quorvel::art {

float Sin(float degrees) { return std::sin(glm::radians(degrees)); }
float Cos(float degrees) { return std::cos(glm::radians(degrees)); }

Quaternion Euler(Vector3 degrees) {
  const Vector3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Quaternion Look(Vector3 forward, Vector3 up) {
  forward = glm::normalize(forward);
  Vector3 right = glm::cross(up, forward);
  // When `up` is parallel to `forward` the cross product vanishes and x stands in for it:
  // Look(kUp) turns y to -z.
  right = glm::length(right) < 1e-4f ? kRight : glm::normalize(right);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Vector3 Around(float heading, float radius, float height) {
  return {Sin(heading) * radius, height, Cos(heading) * radius};
}

float Hash(Vector3 position, int seed) {
  // Without the 1, seed 0 at the origin would stay zero through each multiplication.
  auto bits = static_cast<std::uint32_t>(seed) * 0x9e3779b9u + 1;
  for (int axis = 0; axis < 3; ++axis) {
    bits = (bits ^ static_cast<std::uint32_t>(std::lround(position[axis] * 1000))) * 0x85ebca6bu;
    bits = (bits ^ (bits >> 15)) * 0xc2b2ae35u;
    bits ^= bits >> 13;
  }
  // The top 24 bits over 2^23, less 1, run from -1 to just below 1.
  return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

float Noise(Vector2 position, int seed) {
  const Vector2 cell = glm::floor(position);
  const Vector2 blend = glm::smoothstep(0.0f, 1.0f, position - cell);
  const auto corner = [&](float x, float y) { return Hash({cell.x + x, cell.y + y, 0}, seed); };
  return glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x), glm::mix(corner(0, 1), corner(1, 1), blend.x),
                  blend.y);
}

// The count is the position hashed, so a value depends on how many were drawn before it.
float Dice::Between(float low, float high) { return glm::mix(low, high, Hash({count_++, 0, 0}, seed_) / 2 + 0.5f); }

}  // namespace quorvel::art
