// The plain triangle, square and pyramid: exact calls per member.
#include <gtest/gtest.h>

#include "saver/shapes.h"
#include "shape_calls.h"

namespace {

using namespace shape_calls;

// The vertices, in the order each member issues them.
Calls triangleVertices(float w, float h) {
  return {vertex(0, h, 0), vertex(-w, -h, 0), vertex(w, -h, 0)};
}

Calls squareVertices(float w, float h) {
  return {vertex(-w, h, 0), vertex(-w, -h, 0), vertex(w, -h, 0), vertex(w, h, 0)};
}

// Apex A, base corners B1..B4: a fan A B1 B2 B3 B4 B1, then the base quad.
std::vector<Calls> pyramidBlocks(float w, float h) {
  const Call a = vertex(0, h, 0), b1 = vertex(-w, -h, -w), b2 = vertex(-w, -h, w),
             b3 = vertex(w, -h, w), b4 = vertex(w, -h, -w);
  return {block(GL_TRIANGLE_FAN, {a, b1, b2, b3, b4, b1}), block(GL_QUADS, {b1, b2, b3, b4})};
}

std::vector<ShapeCase> memberCases() {
  struct Size {
    const char* name;
    float w;
    float h;
  };
  // The scene's size, a wide one, a degenerate one and a mirrored one.
  const Size sizes[] = {{"scene", 0.8f, 0.8f},
                        {"wide", 1.5f, 0.25f},
                        {"flat", 0.0f, 0.5f},
                        {"mirrored", -1.0f, 2.0f}};
  std::vector<ShapeCase> out;
  for (const Size& s : sizes) {
    const float w = s.w, h = s.h;
    const std::string size = s.name;
    out.push_back({"wire_triangle_" + size, [=] { drawWireTriangle(w, h); },
                   frame(GL_LINE, {block(GL_TRIANGLES, triangleVertices(w, h))})});
    out.push_back({"solid_triangle_" + size, [=] { drawSolidTriangle(w, h); },
                   frame(GL_FILL, {block(GL_TRIANGLES, triangleVertices(w, h))})});
    out.push_back({"wire_square_" + size, [=] { drawWireSquare(w, h); },
                   frame(GL_LINE, {block(GL_QUADS, squareVertices(w, h))})});
    out.push_back({"solid_square_" + size, [=] { drawSolidSquare(w, h); },
                   frame(GL_FILL, {block(GL_QUADS, squareVertices(w, h))})});
    out.push_back({"wire_pyramid_" + size, [=] { drawWirePyramid(w, h); },
                   frame(GL_LINE, pyramidBlocks(w, h))});
    out.push_back({"solid_pyramid_" + size, [=] { drawSolidPyramid(w, h); },
                   frame(GL_FILL, pyramidBlocks(w, h))});
  }
  return out;
}

class PlainShape : public testing::TestWithParam<ShapeCase> {
 protected:
  void SetUp() override { recording_gl::reset(); }
};

TEST_P(PlainShape, IssuesExactlyItsFrameBlocksAndVertices) {
  GetParam().draw();
  EXPECT_TRUE(recording_gl::sameCalls(recording_gl::calls(), GetParam().expected));
  EXPECT_TRUE(recording_gl::errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Members, PlainShape, testing::ValuesIn(memberCases()),
                         [](const auto& info) { return caseName(info.param); });

// The scene's two calls, spelled out in numbers.
TEST(PlainShapeLiteral, SceneTriangleAndSquare) {
  recording_gl::reset();
  drawSolidTriangle(0.8f, 0.8f);
  EXPECT_TRUE(recording_gl::sameCalls(recording_gl::calls(),
                                      {
                                          {"glPushAttrib", {GL_POLYGON_BIT}},
                                          {"glPolygonMode", {GL_FRONT_AND_BACK, GL_FILL}},
                                          {"glBegin", {GL_TRIANGLES}},
                                          {"glVertex3f", {0.0f, 0.8f, 0.0f}},
                                          {"glVertex3f", {-0.8f, -0.8f, 0.0f}},
                                          {"glVertex3f", {0.8f, -0.8f, 0.0f}},
                                          {"glEnd"},
                                          {"glPopAttrib"},
                                      }));
  recording_gl::clearCalls();
  drawSolidSquare(0.8f, 0.8f);
  EXPECT_TRUE(recording_gl::sameCalls(recording_gl::calls(),
                                      {
                                          {"glPushAttrib", {GL_POLYGON_BIT}},
                                          {"glPolygonMode", {GL_FRONT_AND_BACK, GL_FILL}},
                                          {"glBegin", {GL_QUADS}},
                                          {"glVertex3f", {-0.8f, 0.8f, 0.0f}},
                                          {"glVertex3f", {-0.8f, -0.8f, 0.0f}},
                                          {"glVertex3f", {0.8f, -0.8f, 0.0f}},
                                          {"glVertex3f", {0.8f, 0.8f, 0.0f}},
                                          {"glEnd"},
                                          {"glPopAttrib"},
                                      }));
}

}  // namespace
