/*
 * Filters each log call by an atomic minimum level, builds a record from the message and the
 * caller's position, and hands it to the sink in use. The sink lives behind a shared pointer that
 * is copied under the mutex, so each call runs its sink outside the lock while setSink may replace
 * it at any moment. Also formats the default stderr line and escapes control characters and
 * ill-formed UTF-8 in log text.
 */
#include "platform/sdk/common/sdk_log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/foundation/unicode.h"

namespace quoba {

namespace {

void writeToStderr(const LogRecord& record) {
  // One fwrite per record, with the line break included.
  const std::string line = SdkLog::format(record) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

struct LoggerState {
  std::mutex mutex;
  // Shared so that a record being written keeps its sink alive while another
  // thread swaps it out.
  std::shared_ptr<const SdkLog::Sink> sink = std::make_shared<const SdkLog::Sink>(writeToStderr);
  // Changed only together with sink and under the mutex, so setSink knows whether it is replacing
  // the stderr sink.
  bool sinkIsDefault = true;
  // Atomic so write() can check the level without taking the mutex.
  std::atomic<LogLevel> minimumLevel{LogLevel::i};
};

LoggerState& state() {
  // Never destroyed: threads may log while the process exits.
  static LoggerState* logger = new LoggerState();
  return *logger;
}

std::string_view baseName(std::string_view path) {
  // Only '/' counts as a separator: "platform/sdk/x.cc" gives "x.cc", and a path with no '/' comes
  // back whole.
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void appendHexEscape(unsigned char byte, std::string& out) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  // Byte 0x1B gives the digits 1 and B, so it is written as \x1B.
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

}  // namespace

std::string escapeControlCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t offset = 0;
  while (offset < text.size()) {
    const std::size_t start = offset;
    const char32_t c = foundation::nextCodePoint(text, offset);
    // A well-formed U+FFFD takes three bytes; one byte read as U+FFFD is
    // ill-formed.
    const bool illFormed = c == 0xFFFD && offset - start == 1;
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || illFormed) {
      // A C1 control is two bytes, so U+0085 (C2 85) becomes \xC2\x85; an ill-formed byte is
      // escaped on its own.
      for (std::size_t i = start; i < offset; ++i) {
        appendHexEscape(static_cast<unsigned char>(text[i]), out);
      }
    } else {
      out.append(text, start, offset - start);
    }
  }
  return out;
}

std::string_view toString(LogLevel level) {
  switch (level) {
    case LogLevel::d:
      return "D";
    case LogLevel::i:
      return "I";
    case LogLevel::w:
      return "W";
    case LogLevel::e:
      return "E";
  }
  return "D";
}

void SdkLog::d(std::string_view message, foundation::SourceLocation location) {
  write(LogLevel::d, message, location);
}

void SdkLog::i(std::string_view message, foundation::SourceLocation location) {
  write(LogLevel::i, message, location);
}

void SdkLog::w(std::string_view message, foundation::SourceLocation location) {
  write(LogLevel::w, message, location);
}

void SdkLog::e(std::string_view message, foundation::SourceLocation location) {
  write(LogLevel::e, message, location);
}

void SdkLog::setMinimumLevel(LogLevel level) { state().minimumLevel.store(level); }

LogLevel SdkLog::minimumLevel() { return state().minimumLevel.load(); }

SdkLog::Sink SdkLog::setSink(Sink sink) {
  LoggerState& logger = state();
  // An empty sink selects the default, and the new holder is allocated before the lock is taken.
  const bool isDefault = !sink;
  auto next = std::make_shared<const Sink>(isDefault ? Sink(writeToStderr) : std::move(sink));
  std::shared_ptr<const Sink> previous;
  bool previousWasDefault;
  {
    std::lock_guard<std::mutex> lock(logger.mutex);
    previous = std::exchange(logger.sink, std::move(next));
    previousWasDefault = std::exchange(logger.sinkIsDefault, isDefault);
  }
  // The default sink is handed back empty, so that passing it to setSink
  // again restores the default.
  return previousWasDefault ? Sink() : *previous;
}

std::string SdkLog::format(const LogRecord& record) {
  return "[" + std::string(toString(record.level)) + "] " + record.fileName + ":" +
         std::to_string(record.line) + ":" + std::to_string(record.column) + " " + record.function +
         ": " + record.message;
}

void SdkLog::write(LogLevel level, std::string_view message,
                   const foundation::SourceLocation& location) {
  LoggerState& logger = state();
  // The enumerators are ordered d < i < w < e, so with minimum w a d or i call returns before any
  // string is built.
  if (level < logger.minimumLevel.load()) return;
  LogRecord record{
      level,           std::string(message), std::string(baseName(location.file_name())),
      location.line(), location.column(),    location.function_name()};
  std::shared_ptr<const Sink> sink;
  {
    std::lock_guard<std::mutex> lock(logger.mutex);
    // Only the pointer copy is locked. The sink runs unlocked, so it may log or call setSink, and
    // a writer holding a copy keeps a swapped-out sink alive until its call returns.
    sink = logger.sink;
  }
  (*sink)(record);
}

}  // namespace quoba
