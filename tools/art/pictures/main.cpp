/*
 * Passes the command line to OpenOutput first, then draws each group of pictures in turn.
 */
#include "art/common/output.h"
#include "art/pictures/pictures.h"

int main(int argc, char** argv) {
  using namespace quorvel::art;
  OpenOutput(argc, argv);
  DrawInterfaceShapes();
  DrawGlyphs();
  DrawPointers();
  DrawParticles();
  DrawWeaponIcons();
  DrawItemIcons();
  DrawSymbolIcons();
  DrawPosters();
}
