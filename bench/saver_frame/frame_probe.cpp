#include "frame_probe.h"

#include <pthread.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "process_cpu.h"

// The executable's own code lies between these two marks of the linker; the
// saver, the kit and gltt are linked into it, the system's libraries are not.
extern "C" char __executable_start;
extern "C" char etext;

extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* pointer, std::size_t size);

namespace saver_bench {
namespace {

std::atomic<std::int64_t> frames{0};
std::atomic<std::int64_t> presentNs{0};
std::atomic<std::int64_t> firstPresentNs{0};

std::atomic<std::int64_t> countFrom{-1};
std::atomic<std::int64_t> countTo{-1};
std::atomic<bool> counting{false};
std::atomic<std::int64_t> fromProgram{0};
std::atomic<std::int64_t> framesWithProgram{0};
std::atomic<std::int64_t> fromProgramAtFrameStart{0};
std::atomic<std::int64_t> onMainThread{0};
pthread_t mainThread = pthread_self();

void noteAllocation(const void* caller) {
  if (!counting.load(std::memory_order_relaxed)) return;
  const char* c = static_cast<const char*>(caller);
  if (c >= &__executable_start && c < &etext) fromProgram.fetch_add(1, std::memory_order_relaxed);
  if (pthread_equal(pthread_self(), mainThread)) onMainThread.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

FrameProbe frameProbe() { return {frames.load(), presentNs.load(), firstPresentNs.load()}; }

void countAllocationsBetweenFrames(std::int64_t first, std::int64_t last) {
  countFrom = first;
  countTo = last;
}

AllocationCount allocationCount() {
  return {fromProgram.load(), framesWithProgram.load(), onMainThread.load(),
          countTo.load() > 0 && frames.load() >= countTo.load()};
}

}  // namespace saver_bench

using namespace saver_bench;

extern "C" void __real__Z12presentFramei(int waitForRetrace);

// presentFrame(int) as the program calls it, routed here by the linker.
extern "C" void __wrap__Z12presentFramei(int waitForRetrace) {
  const std::int64_t start = monotonicNs();
  __real__Z12presentFramei(waitForRetrace);
  const std::int64_t end = monotonicNs();
  presentNs += end - start;
  const std::int64_t frame = ++frames;
  if (frame == 1) firstPresentNs = end;
  // Counting covers the frames after `countFrom` up to and including `countTo`.
  if (counting && fromProgram.load() != fromProgramAtFrameStart.load()) ++framesWithProgram;
  fromProgramAtFrameStart = fromProgram.load();
  if (frame == countFrom.load()) counting = true;
  if (frame == countTo.load()) counting = false;
}

extern "C" void* malloc(std::size_t size) {
  noteAllocation(__builtin_return_address(0));
  return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
  noteAllocation(__builtin_return_address(0));
  return __libc_calloc(count, size);
}

extern "C" void* realloc(void* pointer, std::size_t size) {
  noteAllocation(__builtin_return_address(0));
  return __libc_realloc(pointer, size);
}

void* operator new(std::size_t size) {
  noteAllocation(__builtin_return_address(0));
  if (void* p = __libc_malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
  noteAllocation(__builtin_return_address(0));
  if (void* p = __libc_malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  noteAllocation(__builtin_return_address(0));
  return __libc_malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  noteAllocation(__builtin_return_address(0));
  return __libc_malloc(size == 0 ? 1 : size);
}
