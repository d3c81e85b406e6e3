// The letter X: a rising and a falling stroke, each a parallelogram 0.4
// wide along x, drawn whole so that they overlap in the middle. The
// extruded X is a slab: both faces, the four end caps and, when solid, the
// eight side walls that close each stroke into a prism.
#include "saver/shape_frame.h"

namespace {

struct Point {
  GLfloat x;
  GLfloat y;
};

// Each stroke's outline in the order its face is drawn (clockwise from +z).
constexpr Point kStrokes[2][4] = {
    {{1.0f, 1.0f}, {-0.6f, -1.0f}, {-1.0f, -1.0f}, {0.6f, 1.0f}},  // rising
    {{-1.0f, 1.0f}, {-0.6f, 1.0f}, {1.0f, -1.0f}, {0.6f, -1.0f}},  // falling
};

// The stroke ends, outer corner to inner corner: top of the rising, top of
// the falling, bottom of the rising, bottom of the falling stroke.
constexpr Point kEndCaps[4][2] = {
    {{1.0f, 1.0f}, {0.6f, 1.0f}},
    {{-1.0f, 1.0f}, {-0.6f, 1.0f}},
    {{-1.0f, -1.0f}, {-0.6f, -1.0f}},
    {{1.0f, -1.0f}, {0.6f, -1.0f}},
};

// Each long side split where it crosses the x axis: from an end corner to
// the crossing at x = -0.2 (left sides) or x = 0.2 (right sides).
constexpr Point kSideWalls[8][2] = {
    {{0.6f, 1.0f}, {-0.2f, 0.0f}},   {{-0.6f, 1.0f}, {0.2f, 0.0f}},
    {{-1.0f, 1.0f}, {-0.2f, 0.0f}},  {{-1.0f, -1.0f}, {-0.2f, 0.0f}},
    {{1.0f, 1.0f}, {0.2f, 0.0f}},    {{1.0f, -1.0f}, {0.2f, 0.0f}},
    {{0.6f, -1.0f}, {-0.2f, 0.0f}},  {{-0.6f, -1.0f}, {0.2f, 0.0f}},
};

void strokeFaces(GLfloat z) {
  for (const auto& stroke : kStrokes) {
    glBegin(GL_QUADS);
    for (const Point& p : stroke) glVertex3f(p.x, p.y, z);
    glEnd();
  }
}

// The quad swept by the edge from a to b between the two faces.
void edgeWall(const Point& a, const Point& b, GLfloat halfDepth) {
  glBegin(GL_QUADS);
  glVertex3f(a.x, a.y, halfDepth);
  glVertex3f(a.x, a.y, -halfDepth);
  glVertex3f(b.x, b.y, -halfDepth);
  glVertex3f(b.x, b.y, halfDepth);
  glEnd();
}

void flatX(GLenum polygonMode) {
  ShapeFrame frame(polygonMode);
  strokeFaces(0.0f);
}

void extrudedX(GLenum polygonMode, float halfDepth, bool withSideWalls) {
  ShapeFrame frame(polygonMode);
  strokeFaces(halfDepth);
  strokeFaces(-halfDepth);
  for (const auto& cap : kEndCaps) edgeWall(cap[0], cap[1], halfDepth);
  if (withSideWalls) {
    for (const auto& wall : kSideWalls) edgeWall(wall[0], wall[1], halfDepth);
  }
}

}  // namespace

void drawWireX() { flatX(GL_LINE); }
void drawSolidX() { flatX(GL_FILL); }
void drawWireExtrudedX(float halfDepth) { extrudedX(GL_LINE, halfDepth, false); }
void drawSolidExtrudedX(float halfDepth) { extrudedX(GL_FILL, halfDepth, true); }
