// Rewrites a file without ever leaving it half written: the new contents go
// to a file beside it, which replaces the old one only once every byte has
// been written and flushed. A failure on the way (a full disk) leaves the
// old file exactly as it was and removes the unfinished one.
#ifndef VORTALINE_SAVER_FILE_REPLACE_H
#define VORTALINE_SAVER_FILE_REPLACE_H

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

// Name of the unfinished file beside `hostName`.
std::string replacementName(const std::string& hostName);

// `hostName` is a host path (already through hostPath). `writeContents`
// writes the new contents and answers false when it could not. Returns 0 on
// success, 1 when the file could not be created or written; in that case
// the old file is untouched. An existing file that is not writable counts
// as not creatable, as it would for a program that opened it for writing.
std::int32_t replaceFile(const std::string& hostName, const std::function<bool(std::ostream&)>& writeContents);

#endif
