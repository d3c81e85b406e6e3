// The Windows directory, the current directory and directory creation.
#include <host_path.h>
#include <windows.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

DWORD errorFromErrno(int error) {
  switch (error) {
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case ENOENT: return ERROR_PATH_NOT_FOUND;
    default: return ERROR_PATH_NOT_FOUND;
  }
}

std::string homeDirectory() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

std::string windowsDirectory() {
  const char* windir = std::getenv("WINDIR");
  if (windir != nullptr && *windir != '\0') return windir;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::string base = dataHome != nullptr && *dataHome != '\0' ? dataHome : homeDirectory() + "/.local/share";
  return base + "/vortaline/windows";
}

// Win32's rule for string-returning calls: the length without the 0 when the
// text fits, else the size needed including the 0, with the buffer untouched.
UINT copyOut(const std::string& text, LPSTR buffer, std::size_t size) {
  if (buffer == nullptr || text.size() + 1 > size) return static_cast<UINT>(text.size() + 1);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<UINT>(text.size());
}

}  // namespace

UINT WINAPI GetWindowsDirectoryA(LPSTR buffer, UINT size) { return copyOut(windowsDirectory(), buffer, size); }

DWORD WINAPI GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
  char* cwd = ::getcwd(nullptr, 0);
  if (cwd == nullptr) {
    SetLastError(errorFromErrno(errno));
    return 0;
  }
  std::string text = cwd;
  std::free(cwd);
  return copyOut(text, buffer, size);
}

BOOL WINAPI SetCurrentDirectoryA(LPCSTR path) {
  std::string host = hostPath(path);
  if (host.empty() || ::chdir(host.c_str()) != 0) {
    SetLastError(host.empty() ? ERROR_PATH_NOT_FOUND : errorFromErrno(errno));
    return FALSE;
  }
  return TRUE;
}

BOOL WINAPI CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES) {
  std::string host = hostPath(path);
  if (host.empty() || ::mkdir(host.c_str(), 0777) != 0) {
    SetLastError(host.empty() ? ERROR_PATH_NOT_FOUND : errorFromErrno(errno));
    return FALSE;
  }
  return TRUE;
}
