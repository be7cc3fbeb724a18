#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/models/kit/shape.h"

namespace quorvel::art {

inline constexpr int kNoParent = -1;

/// A part that the game can find by name and move. One without a shape is a bone or a marker.
struct Node {
  std::string name;
  Shape shape;       ///< About the node's own origin.
  Vector3 position;  ///< Relative to the parent.
  int parent = kNoParent;
};

/// Evenly spaced samples of one node over the whole of a clip. An empty list leaves that property alone.
struct Track {
  int node;
  std::vector<Quaternion> rotations;
  std::vector<Vector3> positions;
  std::vector<Vector3> scales;
};

/// Evenly spaced samples of an animator parameter.
struct Curve {
  std::string name;
  std::vector<float> values;
};

struct ClipEvent {
  float time;
  std::string call;
  std::optional<float> argument = {};
};

struct Clip {
  std::string name;
  float length;  ///< Seconds.
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Curve> curves;
  std::vector<ClipEvent> events;
};

/// The contents of one file.
struct Model {
  std::string path;  ///< Under Models/, without extension.
  std::vector<Node> nodes;
  int jointCount = 0;  ///< The first nodes are joints, and the shapes are skinned to them.
  std::vector<Clip> clips;
};

using Models = std::vector<Model>;

/// A model of one rigid body, with any moving parts and markers beside it.
Model Rigid(std::string path, Shape body, std::vector<Node> parts = {});

/// The model as a binary glTF file.
std::string EncodeGltf(const Model& model);

}  // namespace quorvel::art
