// Resources as the .rc converter emits them: plain tables, registered by the
// generated file of each program before main runs, found by name like a
// module's resources on Windows.
#ifndef VORTALINE_WIN32_RESOURCE_TABLE_H
#define VORTALINE_WIN32_RESOURCE_TABLE_H

#include <windows.h>

#include <cstddef>

namespace win32 {

// One control of a dialog template; place and size in dialog units.
struct ControlTemplate {
  int id;
  const char* className;  // "button", "static", "edit", "listbox", "scrollbar"
  const char* text;
  int x, y, width, height;
  DWORD style;  // WS_CHILD and WS_VISIBLE already folded in as the .rc says
  DWORD exStyle;
};

struct DialogTemplate {
  const char* name;  // "DIALOG_1", "PATH", ...
  const char* caption;
  const char* fontName;
  int fontPointSize;
  int x, y, width, height;  // dialog units
  DWORD style;
  DWORD exStyle;
  const ControlTemplate* controls;
  std::size_t controlCount;
};

// A .ico file's bytes, as the icon group of that name.
struct IconResource {
  const char* name;
  const unsigned char* bytes;
  std::size_t size;
};

struct ResourceTable {
  const DialogTemplate* dialogs;
  std::size_t dialogCount;
  const IconResource* icons;
  std::size_t iconCount;
};

// Called by a generated resource file's static initialiser.
void registerResources(const ResourceTable& table);

// Name comparison ignores case, as Win32's does; null when absent.
const DialogTemplate* findDialogTemplate(const char* name);
const IconResource* findIcon(const char* name);

}  // namespace win32

#endif
