#include "child_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Only a safety net for a run that never ends: every loop the tests drive
// is bounded by its idle hook long before this.
constexpr unsigned kChildSecondsMax = 60;

int reportPipe = -1;

void writeAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(reportPipe, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// In the child: every failed expectation goes to the parent at once, so it
// arrives however the child's process ends.
class ForwardFailures : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    writeAll(std::string(result.file_name() != nullptr ? result.file_name() : "?") + '\n' +
             std::to_string(result.line_number()) + '\n' + result.message() + '\0');
  }
};

std::string readAll(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

void replayFailures(const std::string& bytes) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\0', start);
    if (end == std::string::npos) end = bytes.size();
    const std::string record = bytes.substr(start, end - start);
    const std::size_t first = record.find('\n');
    const std::size_t second = record.find('\n', first + 1);
    if (first != std::string::npos && second != std::string::npos) {
      ADD_FAILURE_AT(record.substr(0, first).c_str(), std::atoi(record.substr(first + 1, second - first - 1).c_str()))
          << "in the installer's process: " << record.substr(second + 1);
    }
    start = end + 1;
  }
}

}  // namespace

ChildResult runInChild(const std::function<int()>& body) {
  int fds[2];
  if (::pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    reportPipe = fds[1];
    // The parent reports what fails here, once.
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new ForwardFailures);
    ::alarm(kChildSecondsMax);
    std::exit(body());
  }
  ::close(fds[1]);
  ChildResult result;
  if (child < 0) {
    ::close(fds[0]);
    ADD_FAILURE() << "no child process";
    return result;
  }
  const std::string failures = readAll(fds[0]);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  replayFailures(failures);
  if (WIFEXITED(status)) {
    result.exited = true;
    result.exitCode = WEXITSTATUS(status);
    result.how = "exit code " + std::to_string(result.exitCode);
  } else if (WIFSIGNALED(status)) {
    result.how = "signal " + std::to_string(WTERMSIG(status));
  }
  return result;
}
