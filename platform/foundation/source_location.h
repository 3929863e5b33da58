// foundation::SourceLocation: a caller's position in the source (file,
// line, column, function), taken where current() is a default argument.
//
// It is std::source_location wherever the standard library provides it.
// libstdc++ builds std::source_location on a compiler builtin that clang 14,
// the compiler of the fuzz build, lacks; there the same is made from the
// builtins clang does have (the function is its plain name).
#ifndef PLATFORM_FOUNDATION_SOURCE_LOCATION_H_
#define PLATFORM_FOUNDATION_SOURCE_LOCATION_H_

#include <cstdint>
#include <source_location>

namespace foundation {

#if defined(__cpp_lib_source_location)

using SourceLocation = std::source_location;

#else

class SourceLocation {
 public:
  static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                          std::uint_least32_t line = __builtin_LINE(),
                                          std::uint_least32_t column = __builtin_COLUMN(),
                                          const char* function = __builtin_FUNCTION()) {
    SourceLocation location;
    location.file_ = file;
    location.line_ = line;
    location.column_ = column;
    location.function_ = function;
    return location;
  }

  constexpr const char* file_name() const { return file_; }
  constexpr std::uint_least32_t line() const { return line_; }
  constexpr std::uint_least32_t column() const { return column_; }
  constexpr const char* function_name() const { return function_; }

 private:
  const char* file_ = "";
  std::uint_least32_t line_ = 0;
  std::uint_least32_t column_ = 0;
  const char* function_ = "";
};

#endif

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_SOURCE_LOCATION_H_
