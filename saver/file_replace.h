// Rewrites a file without ever leaving it half written or lost: the new
// contents go to a file beside it, which is synced to the disk and then
// moved over the old one, and the move itself is made durable. A failure on
// the way (a full disk) leaves the old file exactly as it was and removes
// the unfinished one; a power loss leaves the old file or the new one.
#ifndef VORTALINE_SAVER_FILE_REPLACE_H
#define VORTALINE_SAVER_FILE_REPLACE_H

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

// Name of the unfinished file beside `fileName`.
std::string replacementName(const std::string& fileName);

// `fileName` is a name as the system writes it (through the path rules).
// `writeContents` writes the new contents and answers false when it could
// not. Returns 0 on success, 1 when the file could not be created, written
// or synced; in that case the old file is untouched. An existing file that
// is not writable counts as not creatable, as it would for a program that
// opened it for writing.
std::int32_t replaceFile(const char* fileName, const std::function<bool(std::ostream&)>& writeContents);

#endif
