// What every fuzz target needs: a scratch folder for the files it hands the
// readers, and a check that turns a broken property into a finding.
#ifndef VORTALINE_TESTS_FUZZ_SUPPORT_H
#define VORTALINE_TESTS_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A folder of this process's own, made on first use and removed at exit.
const std::string& scratchDirectory();
std::string scratchFile(const char* name);

void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
void removeFile(const std::string& path);

// Prints the broken property and aborts, which libFuzzer keeps as a finding.
[[noreturn]] void fail(const char* file, int line, const char* property);

}  // namespace fuzz

#define FUZZ_CHECK(property) ((property) ? (void)0 : ::fuzz::fail(__FILE__, __LINE__, #property))

#endif
