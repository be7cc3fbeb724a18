/*
 * Declares the drawing functions, one for each group, that main calls.
 */
#pragma once

namespace quorvel::art {

void DrawInterfaceShapes();
void DrawGlyphs();
void DrawPointers();
void DrawParticles();
void DrawWeaponIcons();
void DrawItemIcons();
void DrawSymbolIcons();
void DrawPosters();

}  // namespace quorvel::art
