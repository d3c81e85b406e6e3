// How the kit sets up a software OpenGL renderer before any GL is loaded.
#ifndef VORTALINE_KIT_SOFTWARE_RENDERER_H
#define VORTALINE_KIT_SOFTWARE_RENDERER_H

namespace kit {

constexpr unsigned kSoftwareRendererThreads = 4;

// Caps Mesa's software rasterizer at kSoftwareRendererThreads (fewer on a
// machine with fewer cores) unless LP_NUM_THREADS is set already.
void limitSoftwareRendererThreads();

}  // namespace kit

#endif
