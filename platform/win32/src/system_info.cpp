#include <windows.h>

namespace {

DWORD lastError = ERROR_SUCCESS;

// Any non-null value serves: the layer has one module per program.
struct ModuleTag {
} moduleTag;

}  // namespace

// The NT line (high bit clear), version 4.0, build 1381.
DWORD WINAPI GetVersion(void) { return (1381u << 16) | (0u << 8) | 4u; }

DWORD WINAPI GetLastError(void) { return lastError; }

void WINAPI SetLastError(DWORD error) { lastError = error; }

HMODULE WINAPI GetModuleHandleA(LPCSTR) { return reinterpret_cast<HMODULE>(&moduleTag); }
