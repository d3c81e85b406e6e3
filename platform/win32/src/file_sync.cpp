// Files by handle, as far as making a file durable needs: CreateFileA,
// CloseHandle, FlushFileBuffers, and MoveFileExA with its write-through.
#include <fcntl.h>
#include <host_path.h>
#include <sys/stat.h>
#include <unistd.h>
#include <win32/sync_probe.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace {

struct FileHandle {
  int descriptor;
  std::string hostPath;
  bool writable;
};

// The handles CreateFileA gave out and CloseHandle has not taken back, so
// that a stale or foreign handle is refused instead of used.
std::mutex handlesLock;
std::set<FileHandle*> openHandles;

syncProbe::Observer& observer() {
  static syncProbe::Observer instance;
  return instance;
}

FileHandle* lookUp(HANDLE handle) {
  std::lock_guard<std::mutex> hold(handlesLock);
  auto found = openHandles.find(static_cast<FileHandle*>(handle));
  return found == openHandles.end() ? nullptr : *found;
}

DWORD fileError(int error) {
  switch (error) {
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENOTEMPTY: return ERROR_ACCESS_DENIED;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case EBADF:
    case EINVAL: return ERROR_INVALID_HANDLE;
    default: return ERROR_WRITE_FAULT;
  }
}

BOOL fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// fsync, reported to the probe once it has succeeded.
bool syncDescriptor(int descriptor, const std::string& hostPath) {
  if (::fsync(descriptor) != 0) return false;
  if (observer()) observer()(hostPath);
  return true;
}

bool syncDirectory(const std::string& directory) {
  const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = syncDescriptor(descriptor, directory);
  ::close(descriptor);
  return synced;
}

std::string directoryOf(const std::string& hostPath) {
  const std::size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

bool exists(const std::string& hostPath) {
  struct stat info;
  return ::lstat(hostPath.c_str(), &info) == 0;
}

int openFlags(DWORD disposition) {
  switch (disposition) {
    case CREATE_NEW: return O_CREAT | O_EXCL;
    case CREATE_ALWAYS: return O_CREAT | O_TRUNC;
    case OPEN_EXISTING: return 0;
    case OPEN_ALWAYS: return O_CREAT;
    case TRUNCATE_EXISTING: return O_TRUNC;
    default: return -1;
  }
}

}  // namespace

namespace syncProbe {

void observe(Observer replacement) { observer() = std::move(replacement); }

}  // namespace syncProbe

HANDLE WINAPI CreateFileA(LPCSTR fileName, DWORD desiredAccess, DWORD, LPSECURITY_ATTRIBUTES,
                          DWORD creationDisposition, DWORD, HANDLE) {
  const int creation = openFlags(creationDisposition);
  const bool reads = (desiredAccess & GENERIC_READ) != 0;
  const bool writes = (desiredAccess & GENERIC_WRITE) != 0;
  // Truncating needs the right to write, as on Windows.
  if (fileName == nullptr || creation < 0 || (creationDisposition == TRUNCATE_EXISTING && !writes)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::string host = hostPath(fileName);
  struct stat info;
  const bool existed = !host.empty() && ::stat(host.c_str(), &info) == 0;
  if (existed && S_ISDIR(info.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);  // a directory is no file to open this way
    return INVALID_HANDLE_VALUE;
  }
  const int access = reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
  const int descriptor = host.empty() ? -1 : ::open(host.c_str(), access | creation | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    const bool noDirectory = host.empty() || (errno == ENOENT && !exists(directoryOf(host)));
    SetLastError(noDirectory ? ERROR_PATH_NOT_FOUND : fileError(errno));
    return INVALID_HANDLE_VALUE;
  }
  auto* handle = new FileHandle{descriptor, host, writes};
  {
    std::lock_guard<std::mutex> hold(handlesLock);
    openHandles.insert(handle);
  }
  // Windows tells an opening that found the file from one that made it.
  const bool reportsExisting = creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS;
  SetLastError(reportsExisting && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL WINAPI CloseHandle(HANDLE object) {
  FileHandle* handle = nullptr;
  {
    std::lock_guard<std::mutex> hold(handlesLock);
    auto found = openHandles.find(static_cast<FileHandle*>(object));
    if (found == openHandles.end()) return fail(ERROR_INVALID_HANDLE);
    handle = *found;
    openHandles.erase(found);
  }
  ::close(handle->descriptor);
  delete handle;
  return TRUE;
}

BOOL WINAPI FlushFileBuffers(HANDLE file) {
  FileHandle* handle = lookUp(file);
  if (handle == nullptr) return fail(ERROR_INVALID_HANDLE);
  if (!handle->writable) return fail(ERROR_ACCESS_DENIED);
  if (!syncDescriptor(handle->descriptor, handle->hostPath)) return fail(fileError(errno));
  return TRUE;
}

BOOL WINAPI MoveFileExA(LPCSTR existingFileName, LPCSTR newFileName, DWORD flags) {
  constexpr DWORD kKnownFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  if (existingFileName == nullptr || newFileName == nullptr || (flags & ~kKnownFlags) != 0) {
    return fail(ERROR_INVALID_PARAMETER);
  }
  const std::string from = hostPath(existingFileName);
  const std::string to = hostPath(newFileName);
  if (from.empty() || !exists(from)) return fail(ERROR_FILE_NOT_FOUND);
  if (to.empty()) return fail(ERROR_PATH_NOT_FOUND);
  if ((flags & MOVEFILE_REPLACE_EXISTING) == 0 && exists(to)) return fail(ERROR_ALREADY_EXISTS);
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    return fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : fileError(errno));
  }
  if ((flags & MOVEFILE_WRITE_THROUGH) != 0) {
    // The move is on the disk once both directory entries are: the new
    // one, and the old one's removal when it stood elsewhere.
    const std::string target = directoryOf(to);
    const std::string source = directoryOf(from);
    if (!syncDirectory(target) || (source != target && !syncDirectory(source))) return fail(ERROR_WRITE_FAULT);
  }
  return TRUE;
}
