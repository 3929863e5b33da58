// SdkLog: the SDK's logger. Each record carries its level, the message and
// the caller's source position (file name without folders, line, column,
// function), taken from the call site (foundation::SourceLocation).
//
// Records below the process-wide minimum level (default LogLevel::i, info)
// are dropped. The rest go to the sink in use: by default one line on stderr,
// "[D] file.cc:12:5 function: message". setSink() swaps the sink, for tests
// that capture what was logged. Every call is safe on any thread; the sink
// runs on the logging thread, outside the logger's lock, and may log itself.
//
// Never log tokens, header values, parameter values or reply bodies. Text
// that comes from outside the process (a reply's values, a server's error
// message) joins a log line only through escapeControlCharacters(), so that
// it cannot break the line, forge another one or drive the terminal.
#ifndef PLATFORM_SDK_COMMON_SDK_LOG_H_
#define PLATFORM_SDK_COMMON_SDK_LOG_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/foundation/source_location.h"

namespace quoba {

// Named after the SdkLog call that writes each level: debug, info, warning, error.
enum class LogLevel { d, i, w, e };

// "D", "I", "W" or "E".
std::string_view toString(LogLevel level);

struct LogRecord {
  LogLevel level = LogLevel::d;
  std::string message;
  std::string fileName;
  std::uint32_t line = 0;
  std::uint32_t column = 0;
  std::string function;
};

// `text` with every control character escaped, for a log line or a
// terminal: line feed, carriage return and tab as \n, \r and \t; every
// other C0 control, DEL, each byte of a C1 control (U+0080 to U+009F) and
// each byte that is not well-formed UTF-8 as \xHH. Everything else, a
// backslash included, is copied unchanged, so text without control
// characters comes back byte for byte. Pure; any thread.
std::string escapeControlCharacters(std::string_view text);

class SdkLog {
 public:
  using Sink = std::function<void(const LogRecord&)>;

  static void d(std::string_view message,
                foundation::SourceLocation location = foundation::SourceLocation::current());
  static void i(std::string_view message,
                foundation::SourceLocation location = foundation::SourceLocation::current());
  static void w(std::string_view message,
                foundation::SourceLocation location = foundation::SourceLocation::current());
  static void e(std::string_view message,
                foundation::SourceLocation location = foundation::SourceLocation::current());

  static void setMinimumLevel(LogLevel level);
  static LogLevel minimumLevel();

  // Installs `sink` (an empty one restores the stderr sink) and returns the
  // sink that was in use, so a caller can put it back.
  static Sink setSink(Sink sink);

  // The default sink's line for a record, without the line break.
  static std::string format(const LogRecord& record);

 private:
  static void write(LogLevel level, std::string_view message,
                    const foundation::SourceLocation& location);
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_SDK_LOG_H_
