// CPU time of a whole process, every thread included, as /proc keeps it.
#ifndef VORTALINE_BENCH_SAVER_FRAME_PROCESS_CPU_H
#define VORTALINE_BENCH_SAVER_FRAME_PROCESS_CPU_H

#include <sys/types.h>

#include <cstdint>

namespace saver_bench {

// User plus system time in milliseconds; -1 when it cannot be read.
double processCpuMs(pid_t pid);
// CLOCK_MONOTONIC in nanoseconds: the same clock in every process.
std::int64_t monotonicNs();

}  // namespace saver_bench

#endif
