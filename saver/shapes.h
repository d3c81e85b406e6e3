// The saver's own shapes, drawn in immediate mode about the local origin.
// Every member pushes the polygon attributes, sets its polygon mode (GL_LINE
// for wire, GL_FILL for solid), issues its glBegin/glEnd blocks of
// glVertex3f calls (a coloured member puts a colour call right before each
// vertex) and pops the attributes again. Nothing else: no normals, matrices
// or capabilities, so the caller's colour, material and transform apply.
// Each member needs a current context and one free attribute stack level.
#ifndef VORTALINE_SAVER_SHAPES_H
#define VORTALINE_SAVER_SHAPES_H

#include <cstdint>

// w and h are half-extents: a shape spans x in -w..w and y in -h..h (the
// pyramid also z in -w..w). The triangle and square lie in z = 0.
void drawWireTriangle(float w, float h);
void drawSolidTriangle(float w, float h);
void drawWireSquare(float w, float h);
void drawSolidSquare(float w, float h);
void drawWirePyramid(float w, float h);
void drawSolidPyramid(float w, float h);

// colors: one RGB triple per distinct vertex, three floats each, read during
// the call only (3 triples for the triangle, 4 for the square, 5 for the
// pyramid: apex, then the base corners). useMaterial 0: each triple becomes
// the current colour; any other value: the front diffuse material, with
// alpha kColoredMaterialAlpha.
constexpr float kColoredMaterialAlpha = 1.0f;
void drawWireColoredTriangle(float w, float h, const float* colors, std::int16_t useMaterial);
void drawSolidColoredTriangle(float w, float h, const float* colors, std::int16_t useMaterial);
void drawWireColoredSquare(float w, float h, const float* colors, std::int16_t useMaterial);
void drawSolidColoredSquare(float w, float h, const float* colors, std::int16_t useMaterial);
// Always as the current colour.
void drawSolidColoredPyramid(float w, float h, const float* colors);

// The letter X, two overlapping strokes spanning -1..1 in x and y. The flat
// X lies in z = 0; the extruded one has its faces at z = +-halfDepth. The
// wire extruded X outlines faces and end caps only; the solid one adds the
// side walls.
void drawWireX();
void drawSolidX();
void drawWireExtrudedX(float halfDepth);
void drawSolidExtrudedX(float halfDepth);

#endif
