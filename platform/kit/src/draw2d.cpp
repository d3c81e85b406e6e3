#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "framework_state.h"
#include "gl_state.h"
#include "results.h"

namespace kit {
namespace {

// Pixel coordinates of the mode, origin top left, over whatever the scene
// left set; everything is put back when the scope ends.
class PixelOverlay {
 public:
  explicit PixelOverlay(const DrawContext& dc) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, dc.width, dc.height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, dc.width, dc.height);
    for (GLenum cap : {GL_DEPTH_TEST, GL_LIGHTING, GL_BLEND, GL_TEXTURE_1D, GL_TEXTURE_2D, GL_FOG, GL_ALPHA_TEST,
                       GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE, GL_COLOR_LOGIC_OP, GL_DITHER,
                       GL_POLYGON_STIPPLE, GL_CLIP_PLANE0, GL_CLIP_PLANE1, GL_CLIP_PLANE2, GL_CLIP_PLANE3,
                       GL_CLIP_PLANE4, GL_CLIP_PLANE5})
      glDisable(cap);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glShadeModel(GL_FLAT);
  }
  ~PixelOverlay() {
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
  }
  PixelOverlay(const PixelOverlay&) = delete;
  PixelOverlay& operator=(const PixelOverlay&) = delete;
};

uint8_t clampByte(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace
}  // namespace kit

void drawBitmap(DrawContext* context, int32_t x, int32_t y, const LoadedBitmap* bitmap, int32_t writeMode) {
  if (context == nullptr || bitmap == nullptr || bitmap->drawPixels == nullptr) {
    kit::setResult(kResultNullArgument);
    return;
  }
  if (writeMode != kWriteReplace) {
    kit::setResult(kResultBadWriteMode);
    return;
  }
  if (!kit::glContextReady()) {
    kit::setResult(kResultNoGLContext);
    return;
  }
  kit::PixelOverlay overlay(*context);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelZoom(1.0f, 1.0f);
  // A raster position outside the frame would drop the whole picture, so
  // start from a corner inside it and move by a null bitmap, which may leave
  // the frame; the picture is then clipped pixel by pixel.
  glRasterPos2f(0.5f, static_cast<float>(context->height) - 0.5f);
  float windowBottom = static_cast<float>(context->height - y - bitmap->height);
  glBitmap(0, 0, 0, 0, static_cast<float>(x) - 0.5f, windowBottom - 0.5f, nullptr);
  glDrawPixels(bitmap->width, bitmap->height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap->drawPixels);
}

void setDrawColor(int32_t red, int32_t green, int32_t blue) {
  uint8_t* colour = kit::framework().drawContext.drawColor;
  colour[0] = kit::clampByte(red);
  colour[1] = kit::clampByte(green);
  colour[2] = kit::clampByte(blue);
}

void drawFilledEllipse(int32_t centreX, int32_t centreY, int32_t radiusX, int32_t radiusY) {
  if (radiusX < 0 || radiusY < 0) return;
  if (!kit::glContextReady()) {
    kit::setResult(kResultNoGLContext);
    return;
  }
  const DrawContext& dc = kit::framework().drawContext;
  kit::PixelOverlay overlay(dc);
  glColor3ub(dc.drawColor[0], dc.drawColor[1], dc.drawColor[2]);
  const double a = radiusX + 0.5, b = radiusY + 0.5;
  glBegin(GL_QUADS);
  for (int32_t dy = -radiusY; dy <= radiusY; ++dy) {
    double t = 1.0 - (dy / b) * (dy / b);
    auto half = static_cast<int32_t>(std::floor(a * std::sqrt(t < 0 ? 0 : t)));
    int32_t left = centreX - half, right = centreX + half + 1, top = centreY + dy;
    glVertex2i(left, top);
    glVertex2i(right, top);
    glVertex2i(right, top + 1);
    glVertex2i(left, top + 1);
  }
  glEnd();
}
