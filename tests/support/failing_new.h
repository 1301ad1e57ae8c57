// A replacement of the global operator new for one test program, so a test can make chosen
// allocations fail and see the largest one a piece of code asks for. Link failing_new.cpp into a
// program of its own: it replaces new and delete for everything in it.
#pragma once

#include <cstddef>

// From now on, allocations of `low` to `high` bytes (both included) fail: new throws
// std::bad_alloc, new (std::nothrow) gives null. FailNoAllocations() ends that.
void FailAllocationsBetween(size_t low, size_t high);
void FailNoAllocations();
// How many allocations were made to fail since the last FailAllocationsBetween.
int FailedAllocations();

// The largest single allocation since the last call of ResetLargestAllocation.
void ResetLargestAllocation();
size_t LargestAllocation();
