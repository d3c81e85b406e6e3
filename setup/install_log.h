// The list of installed products, "install.log" in the data directory: an
// int32 little-endian count, then that many 0-terminated names in the order
// they were first installed.
#ifndef VORTALINE_SETUP_INSTALL_LOG_H
#define VORTALINE_SETUP_INSTALL_LOG_H

// Names are read back at most this many characters at a time.
constexpr int kLogReadMax = 19;

// Adds `name` to "install.log" in the current directory unless it is listed
// already, creating the file when there is none. 0 when the product is
// listed afterwards or the file was left as it was; 1 when the file can be
// neither opened nor created, after telling the user.
int recordInstalledProduct(const char* name);

#endif
