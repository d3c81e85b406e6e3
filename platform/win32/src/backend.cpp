#include "backend.h"

#include <cstdlib>
#include <cstring>

namespace win32 {
namespace {

const Backend* chosen = nullptr;

const Backend& backendFromEnvironment() {
  const char* name = std::getenv("VORTALINE_WIN32_BACKEND");
  if (name != nullptr && std::strcmp(name, headlessBackend.name) == 0) return headlessBackend;
  return fltkBackend;
}

}  // namespace

const Backend& activeBackend() {
  if (chosen == nullptr) chosen = &backendFromEnvironment();
  return *chosen;
}

void selectBackend(const Backend& backend) { chosen = &backend; }

}  // namespace win32
