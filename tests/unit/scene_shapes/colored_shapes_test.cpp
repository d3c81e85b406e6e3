// The coloured triangle, square and pyramid: a colour call right before
// each vertex, as the current colour or as the front diffuse material.
#include <gtest/gtest.h>

#include <cstdint>

#include "saver/shapes.h"
#include "shape_calls.h"

namespace {

using namespace shape_calls;

// Five distinct triples, so a misplaced one shows.
const float kColors[15] = {
    0.1f, 0.2f, 0.3f,  // triple 0
    0.4f, 0.5f, 0.6f,  // triple 1
    0.7f, 0.8f, 0.9f,  // triple 2
    1.0f, 0.0f, 0.5f,  // triple 3
    0.25f, 0.75f, 0.125f,  // triple 4
};
const float* triple(int k) { return kColors + 3 * k; }

// Vertex k of the list, preceded by the colour call with triple k.
Calls coloredVertices(const Calls& vertices, bool material) {
  Calls out;
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    out.push_back(material ? diffuse(triple(static_cast<int>(k))) : color(triple(static_cast<int>(k))));
    out.push_back(vertices[k]);
  }
  return out;
}

Calls triangle(float w, float h, bool material) {
  return coloredVertices({vertex(0, h, 0), vertex(-w, -h, 0), vertex(w, -h, 0)}, material);
}

Calls square(float w, float h, bool material) {
  return coloredVertices(
      {vertex(-w, h, 0), vertex(-w, -h, 0), vertex(w, -h, 0), vertex(w, h, 0)}, material);
}

std::vector<ShapeCase> memberCases() {
  struct Variant {
    const char* name;
    float w;
    float h;
    std::int16_t useMaterial;
  };
  const Variant variants[] = {{"color_scene", 0.8f, 0.8f, 0},
                              {"color_wide", 2.0f, 0.5f, 0},
                              {"material_one", 0.8f, 0.8f, 1},
                              {"material_minus_one", 2.0f, 0.5f, -1},
                              {"material_large", 0.3f, 3.0f, 300}};
  std::vector<ShapeCase> out;
  for (const Variant& v : variants) {
    const float w = v.w, h = v.h;
    const std::int16_t use = v.useMaterial;
    const bool material = use != 0;
    const std::string name = v.name;
    out.push_back({"wire_triangle_" + name,
                   [=] { drawWireColoredTriangle(w, h, kColors, use); },
                   frame(GL_LINE, {block(GL_TRIANGLES, triangle(w, h, material))})});
    out.push_back({"solid_triangle_" + name,
                   [=] { drawSolidColoredTriangle(w, h, kColors, use); },
                   frame(GL_FILL, {block(GL_TRIANGLES, triangle(w, h, material))})});
    out.push_back({"wire_square_" + name, [=] { drawWireColoredSquare(w, h, kColors, use); },
                   frame(GL_LINE, {block(GL_QUADS, square(w, h, material))})});
    out.push_back({"solid_square_" + name, [=] { drawSolidColoredSquare(w, h, kColors, use); },
                   frame(GL_FILL, {block(GL_QUADS, square(w, h, material))})});
  }
  // The pyramid's points keep their triple wherever they recur: A 0, B1 1,
  // B2 2, B3 3, B4 4.
  for (float size : {0.8f, 1.75f}) {
    const Calls a = {color(triple(0)), vertex(0, size, 0)};
    const Calls b1 = {color(triple(1)), vertex(-size, -size, -size)};
    const Calls b2 = {color(triple(2)), vertex(-size, -size, size)};
    const Calls b3 = {color(triple(3)), vertex(size, -size, size)};
    const Calls b4 = {color(triple(4)), vertex(size, -size, -size)};
    auto join = [](std::initializer_list<Calls> parts) {
      Calls out;
      for (const Calls& p : parts) out.insert(out.end(), p.begin(), p.end());
      return out;
    };
    out.push_back({"solid_pyramid_" + std::to_string(static_cast<int>(size * 100)),
                   [=] { drawSolidColoredPyramid(size, size, kColors); },
                   frame(GL_FILL, {block(GL_TRIANGLE_FAN, join({a, b1, b2, b3, b4, b1})),
                                   block(GL_QUADS, join({b1, b2, b3, b4}))})});
  }
  return out;
}

class ColoredShape : public testing::TestWithParam<ShapeCase> {
 protected:
  void SetUp() override { recording_gl::reset(); }
};

TEST_P(ColoredShape, PutsEachVertexsColourRightBeforeIt) {
  GetParam().draw();
  EXPECT_TRUE(recording_gl::sameCalls(recording_gl::calls(), GetParam().expected));
  EXPECT_TRUE(recording_gl::errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Members, ColoredShape, testing::ValuesIn(memberCases()),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
