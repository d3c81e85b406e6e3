#include <host_file_mode.h>
#include <host_path.h>

#include <sys/stat.h>

void copyRunPermission(const char* sourcePath, const char* copyPath) {
  struct stat source;
  struct stat copy;
  const std::string from = hostPath(sourcePath);
  const std::string to = hostPath(copyPath);
  if (from.empty() || to.empty() || ::stat(from.c_str(), &source) != 0 || ::stat(to.c_str(), &copy) != 0) return;
  if (!S_ISREG(source.st_mode) || !S_ISREG(copy.st_mode)) return;
  // Run bits sit two places right of the read bits of the same class.
  const mode_t run = source.st_mode & (copy.st_mode & 0444) >> 2;
  if (run != 0) ::chmod(to.c_str(), (copy.st_mode & 07777) | run);
}
