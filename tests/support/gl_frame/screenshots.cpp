#include "screenshots.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string screenshotsDir() {
  const char* buildDir = std::getenv("VORTALINE_BUILD_DIR");
  const std::filesystem::path dir = std::filesystem::path(buildDir != nullptr ? buildDir : ".") / "screenshots";
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error || !std::filesystem::is_directory(dir, error)) return "";
  return dir.string();
}
