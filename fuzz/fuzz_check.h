// require(): the property check of the fuzz harnesses. A property that does
// not hold prints its description and aborts; the fuzzer reports the abort
// as a crash and keeps the input that caused it.
#ifndef FUZZ_FUZZ_CHECK_H_
#define FUZZ_FUZZ_CHECK_H_

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kitfuzz {

inline void require(bool holds, std::string_view property) {
  if (holds) return;
  std::fprintf(stderr, "property does not hold: %.*s\n", static_cast<int>(property.size()),
               property.data());
  std::abort();
}

}  // namespace kitfuzz

#endif  // FUZZ_FUZZ_CHECK_H_
