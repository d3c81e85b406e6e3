// Test seam of the kernel layer's file syncs: a test sees each file and
// directory that FlushFileBuffers or MoveFileExA has made durable, by its
// host path, at the moment the sync has succeeded.
#ifndef VORTALINE_WIN32_SYNC_PROBE_H
#define VORTALINE_WIN32_SYNC_PROBE_H

#include <functional>
#include <string>

namespace syncProbe {

using Observer = std::function<void(const std::string& hostPath)>;

// Replaces the observer; an empty one stops the reports.
void observe(Observer observer);

}  // namespace syncProbe

#endif
