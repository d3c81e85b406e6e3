#include <windows.h>

// The same pseudo handle Windows gives: it always means the calling process.
HANDLE WINAPI GetCurrentProcess(void) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)); }
