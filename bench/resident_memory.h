// The kernel's figures of this process's resident memory, for the
// benchmarks that measure what libraries take with malloc (which the
// allocation counter does not see): statusKiB("VmHWM") is the peak resident
// memory in KiB, statusKiB("VmRSS") what is resident now (-1 when the
// kernel does not say), and resetPeakResident() starts a new peak at what
// is resident now. Any thread.
#ifndef BENCH_RESIDENT_MEMORY_H_
#define BENCH_RESIDENT_MEMORY_H_

#include <fstream>
#include <string>

inline long statusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  long value = 0;
  while (status >> name) {
    if (name == field + ":") {
      status >> value;
      return value;
    }
    status.ignore(1 << 16, '\n');
  }
  return -1;
}

inline void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

#endif  // BENCH_RESIDENT_MEMORY_H_
