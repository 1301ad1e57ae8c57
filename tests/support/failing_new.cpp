/*
 * Replaces the global new and delete so that requests within a size range fail and the largest
 * request is remembered. Each new defined here goes through Allocate, which consults Fails before
 * malloc, and the deletes release with free to match. The range and the counters are atomics
 * shared by the whole program.
 */
#include "support/failing_new.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> g_low{1};
std::atomic<size_t> g_high{0};  // low > high: nothing fails
std::atomic<int> g_failed{0};
std::atomic<size_t> g_largest{0};

bool Fails(size_t size) {
  // A failed exchange reloads `largest`, so the loop ends once another thread has stored a larger
  // size. Requests about to fail are recorded too.
  size_t largest = g_largest.load();
  while (size > largest && !g_largest.compare_exchange_weak(largest, size)) {
  }
  if (size < g_low.load() || size > g_high.load()) return false;
  ++g_failed;
  return true;
}

void* Allocate(size_t size) {
  if (Fails(size)) return nullptr;
  // malloc(0) may return null, which would look like a failure.
  return std::malloc(size ? size : 1);
}

}  // namespace

void FailAllocationsBetween(size_t low, size_t high) {
  g_failed = 0;
  g_low = low;
  g_high = high;
}

void FailNoAllocations() {
  // The failure count is kept, so it can still be read afterwards.
  g_low = 1;
  g_high = 0;
}

int FailedAllocations() { return g_failed.load(); }

void ResetLargestAllocation() { g_largest = 0; }
size_t LargestAllocation() { return g_largest.load(); }

void* operator new(size_t size) {
  void* p = Allocate(size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
