// The flat and the extruded X: one GL_QUADS block per quadrilateral.
#include <gtest/gtest.h>

#include "saver/shapes.h"
#include "shape_calls.h"

namespace {

using namespace shape_calls;

struct Xy {
  float x;
  float y;
};

// A face quadrilateral at depth z.
Calls face(const Xy (&corners)[4], float z) {
  Calls body;
  for (const Xy& c : corners) body.push_back(vertex(c.x, c.y, z));
  return block(GL_QUADS, body);
}

// A quadrilateral between the faces: (p, d), (p, -d), (m, -d), (m, d).
Calls across(Xy p, Xy m, float d) {
  return block(GL_QUADS,
               {vertex(p.x, p.y, d), vertex(p.x, p.y, -d), vertex(m.x, m.y, -d),
                vertex(m.x, m.y, d)});
}

const Xy kRising[4] = {{1, 1}, {-0.6f, -1}, {-1, -1}, {0.6f, 1}};
const Xy kFalling[4] = {{-1, 1}, {-0.6f, 1}, {1, -1}, {0.6f, -1}};

std::vector<Calls> flatQuads() { return {face(kRising, 0), face(kFalling, 0)}; }

// Front and back faces, then the end caps: 8 quadrilaterals.
std::vector<Calls> facesAndCaps(float d) {
  return {
      face(kRising, d),                  // 1 front, rising stroke
      face(kFalling, d),                 // 2 front, falling stroke
      face(kRising, -d),                 // 3 back, rising stroke
      face(kFalling, -d),                // 4 back, falling stroke
      across({1, 1}, {0.6f, 1}, d),      // 5 top of the rising stroke
      across({-1, 1}, {-0.6f, 1}, d),    // 6 top of the falling stroke
      across({-1, -1}, {-0.6f, -1}, d),  // 7 bottom of the rising stroke
      across({1, -1}, {0.6f, -1}, d),    // 8 bottom of the falling stroke
  };
}

// The solid X adds the eight side walls, each from an end corner to where
// its long side crosses the x axis.
std::vector<Calls> solidQuads(float d) {
  std::vector<Calls> out = facesAndCaps(d);
  const Xy walls[8][2] = {
      {{0.6f, 1}, {-0.2f, 0}},   // 9 rising, left, upper
      {{-0.6f, 1}, {0.2f, 0}},   // 10 falling, right, upper
      {{-1, 1}, {-0.2f, 0}},     // 11 falling, left, upper
      {{-1, -1}, {-0.2f, 0}},    // 12 rising, left, lower
      {{1, 1}, {0.2f, 0}},       // 13 rising, right, upper
      {{1, -1}, {0.2f, 0}},      // 14 falling, right, lower
      {{0.6f, -1}, {-0.2f, 0}},  // 15 falling, left, lower
      {{-0.6f, -1}, {0.2f, 0}},  // 16 rising, right, lower
  };
  for (const auto& w : walls) out.push_back(across(w[0], w[1], d));
  return out;
}

std::vector<ShapeCase> memberCases() {
  std::vector<ShapeCase> out{
      {"wire_x", [] { drawWireX(); }, frame(GL_LINE, flatQuads())},
      {"solid_x", [] { drawSolidX(); }, frame(GL_FILL, flatQuads())},
  };
  struct Depth {
    const char* name;
    float d;
  };
  for (const Depth& depth : {Depth{"thin", 0.3f}, Depth{"zero", 0.0f}, Depth{"negative", -0.5f}}) {
    const float d = depth.d;
    out.push_back({std::string("wire_extruded_x_") + depth.name,
                   [=] { drawWireExtrudedX(d); }, frame(GL_LINE, facesAndCaps(d))});
    out.push_back({std::string("solid_extruded_x_") + depth.name,
                   [=] { drawSolidExtrudedX(d); }, frame(GL_FILL, solidQuads(d))});
  }
  return out;
}

class XShape : public testing::TestWithParam<ShapeCase> {
 protected:
  void SetUp() override { recording_gl::reset(); }
};

TEST_P(XShape, IssuesEveryQuadrilateralAsItsOwnBlock) {
  GetParam().draw();
  EXPECT_TRUE(recording_gl::sameCalls(recording_gl::calls(), GetParam().expected));
  EXPECT_TRUE(recording_gl::errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Members, XShape, testing::ValuesIn(memberCases()),
                         [](const auto& info) { return caseName(info.param); });

struct CountCase {
  const char* name;
  std::function<void()> draw;
  int blocks;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class XShapeSize : public testing::TestWithParam<CountCase> {};

// 8 vertices for the flat X, 32 for the wire extruded X, 64 for the solid.
TEST_P(XShapeSize, HasFourVerticesPerBlock) {
  recording_gl::reset();
  GetParam().draw();
  EXPECT_EQ(GetParam().blocks, recording_gl::countOf("glBegin"));
  EXPECT_EQ(4 * GetParam().blocks, recording_gl::countOf("glVertex3f"));
}

INSTANTIATE_TEST_SUITE_P(Members, XShapeSize,
                         testing::Values(CountCase{"wire_x", [] { drawWireX(); }, 2},
                                         CountCase{"solid_x", [] { drawSolidX(); }, 2},
                                         CountCase{"wire_extruded_x",
                                                   [] { drawWireExtrudedX(0.25f); }, 8},
                                         CountCase{"solid_extruded_x",
                                                   [] { drawSolidExtrudedX(0.25f); }, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
