// Counts the bytes live through the global operator new, for the memory
// benchmarks. Linking this file replaces every form of operator new and
// delete in the program: each allocation adds the allocator's usable size
// of its block and each delete subtracts it, so every delete form matches
// its new. Allocations made with malloc directly (ICU, the C library) are
// not seen. The counting slows every allocation: time is measured in
// programs that do not link it.
#ifndef BENCH_ALLOCATION_COUNTER_H_
#define BENCH_ALLOCATION_COUNTER_H_

#include <atomic>
#include <cstdint>

namespace allocation {

extern std::atomic<std::int64_t> live;
extern std::atomic<std::int64_t> peak;

// Starts a new peak from what is live now; returns that baseline.
std::int64_t resetPeak();

}  // namespace allocation

#endif  // BENCH_ALLOCATION_COUNTER_H_
