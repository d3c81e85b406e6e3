#include <gtest/gtest.h>

#include "recording_gl/recording_gl.h"
#include "saver/shapes.h"

namespace {

using recording_gl::Call;
using recording_gl::sameCalls;

TEST(FlatShapes, SolidTriangleIssuesItsFrameAndThreeVertices) {
  recording_gl::reset();
  drawSolidTriangle(0.8f, 0.8f);
  EXPECT_TRUE(sameCalls(recording_gl::calls(),
                        {
                            {"glPushAttrib", {GL_POLYGON_BIT}},
                            {"glPolygonMode", {GL_FRONT_AND_BACK, GL_FILL}},
                            {"glBegin", {GL_TRIANGLES}},
                            {"glVertex3f", {0.0f, 0.8f, 0.0f}},
                            {"glVertex3f", {-0.8f, -0.8f, 0.0f}},
                            {"glVertex3f", {0.8f, -0.8f, 0.0f}},
                            {"glEnd", {}},
                            {"glPopAttrib", {}},
                        }));
}

}  // namespace
