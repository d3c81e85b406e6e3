#include <host_path.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

bool exists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// The entry of `directory` that matches `name` without regard to case; the
// lowest in byte order when several do, so the answer never depends on the
// order in which the directory happens to list them.
std::string findIgnoringCase(const std::string& directory, const std::string& name) {
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return {};
  std::string best;
  while (const dirent* entry = ::readdir(dir)) {
    std::string candidate = entry->d_name;
    if (sameIgnoringCase(candidate, name) && (best.empty() || candidate < best)) best = candidate;
  }
  ::closedir(dir);
  return best;
}

std::vector<std::string> splitComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

}  // namespace

std::string hostPath(const char* windowsPath) {
  if (windowsPath == nullptr || *windowsPath == '\0') return {};
  const std::string path = windowsPath;
  const bool absolute = path[0] == '\\' || path[0] == '/';
  const bool directoryOnly = path.back() == '\\' || path.back() == '/';

  std::string resolved = absolute ? "/" : "";
  bool parentExists = true;
  for (const std::string& part : splitComponents(path)) {
    std::string name = part;
    if (parentExists && part != "." && part != "..") {
      if (!exists(resolved + part)) {
        std::string match = findIgnoringCase(resolved, part);
        if (match.empty()) {
          parentExists = false;  // nothing below a missing directory can exist
        } else {
          name = match;
        }
      }
    }
    resolved += name;
    resolved += '/';
  }
  if (!directoryOnly && resolved.size() > 1) resolved.pop_back();
  return resolved;
}
