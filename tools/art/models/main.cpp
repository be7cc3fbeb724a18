/*
 * Builds each family of models in turn and writes its models as .glb files, ending with status 1
 * on a standard exception.
 */
#include <cstdio>
#include <exception>

#include "art/common/output.h"
#include "art/models/catalogue.h"

int main(int argc, char** argv) {
  using namespace quorvel::art;
  OpenOutput(argc, argv);
  try {
    for (const auto family : kFamilies) {
      for (const Model& model : family()) WriteFile("Models/" + model.path + ".glb", EncodeGltf(model));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
  }
}
