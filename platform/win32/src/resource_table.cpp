#include "resource_table.h"

#include <strings.h>

#include <vector>

namespace win32 {
namespace {

// A function-local static, because the generated registrars run during static
// initialisation in an order we do not control.
std::vector<const ResourceTable*>& tables() {
  static std::vector<const ResourceTable*> registered;
  return registered;
}

bool sameName(const char* a, const char* b) {
  return a != nullptr && b != nullptr && strcasecmp(a, b) == 0;
}

}  // namespace

void registerResources(const ResourceTable& table) { tables().push_back(&table); }

const DialogTemplate* findDialogTemplate(const char* name) {
  if (name == nullptr || IS_INTRESOURCE(name)) return nullptr;
  for (const ResourceTable* table : tables()) {
    for (std::size_t i = 0; i < table->dialogCount; ++i) {
      if (sameName(table->dialogs[i].name, name)) return &table->dialogs[i];
    }
  }
  return nullptr;
}

const IconResource* findIcon(const char* name) {
  if (name == nullptr || IS_INTRESOURCE(name)) return nullptr;
  for (const ResourceTable* table : tables()) {
    for (std::size_t i = 0; i < table->iconCount; ++i) {
      if (sameName(table->icons[i].name, name)) return &table->icons[i];
    }
  }
  return nullptr;
}

}  // namespace win32
