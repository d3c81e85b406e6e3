#include "bench_scenes.h"

namespace saver_bench {
namespace {

struct TypeFlag {
  const char* name;
  std::int16_t SaverSettings::*flag;
};

const TypeFlag kTypes[] = {
    {"squares", &SaverSettings::showSquares}, {"triangles", &SaverSettings::showTriangles},
    {"donuts", &SaverSettings::showDonuts},   {"letters", &SaverSettings::showLetters},
    {"numbers", &SaverSettings::showNumbers}, {"spheres", &SaverSettings::showSpheres},
    {"cones", &SaverSettings::showCones},     {"cubes", &SaverSettings::showCubes},
};

void setTypes(SaverSettings& s, std::int16_t value) {
  for (const TypeFlag& t : kTypes) s.*(t.flag) = value;
}

void heaviest(SaverSettings& s) {
  s.starCount = 9999;
  s.rotateStars = 1;
  s.objectCount = 999;
  setTypes(s, 1);
  s.transparency = 1;
  s.shinyObjects = 1;
  s.colorCycling = 1;
  s.rotateX = s.rotateY = s.rotateZ = 1;
  s.moveClover = s.moveSwirl = s.moveBounce = s.moveBounceSwirl = s.moveRotateLarge = 1;
  s.moveRotateSmall = s.moveWarp = s.moveTSpin = s.moveBounceSwirl2 = 1;
}

}  // namespace

const std::vector<std::string>& objectTypeNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const TypeFlag& t : kTypes) out.push_back(t.name);
    return out;
  }();
  return names;
}

bool sceneSettings(const std::string& name, SaverSettings* s) {
  s->setDefaults();
  if (name == "default") return true;
  heaviest(*s);
  if (name == "heaviest") return true;
  if (name == "empty" || name == "stars") {
    setTypes(*s, 0);
    s->starCount = name == "stars" ? 9999 : 0;
    return true;
  }
  for (const TypeFlag& t : kTypes) {
    if (name == std::string("objects-") + t.name) {
      s->starCount = 0;
      setTypes(*s, 0);
      s->*(t.flag) = 1;
      return true;
    }
  }
  return false;
}

}  // namespace saver_bench
