// LogCapture: collects what SdkLog writes while it is alive (RAII), for
// tests that check what was logged and, as much, what was not.
//
// The constructor installs a capturing sink and sets the minimum level
// (LogLevel::d by default, so every record is seen); the destructor puts the
// previous sink and level back. Records may arrive from any thread.
#ifndef TESTING_LOG_CAPTURE_H_
#define TESTING_LOG_CAPTURE_H_

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/common/sdk_log.h"

namespace quoba::testing {

class LogCapture {
 public:
  explicit LogCapture(quoba::LogLevel minimumLevel = quoba::LogLevel::d);
  ~LogCapture();

  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<quoba::LogRecord> records() const;
  // Every record as SdkLog::format() writes it, one per line.
  std::string text() const;
  // True when `fragment` occurs anywhere in text().
  bool contains(std::string_view fragment) const;
  // True when `fragment` occurs in one record written at `level`, as
  // SdkLog::format() writes it.
  bool contains(quoba::LogLevel level, std::string_view fragment) const;

 private:
  // Shared with the sink, which a logging thread may still hold.
  struct Store {
    std::mutex mutex;
    std::vector<quoba::LogRecord> records;
  };

  std::shared_ptr<Store> store_;
  quoba::SdkLog::Sink previousSink_;
  quoba::LogLevel previousLevel_;
};

}  // namespace quoba::testing

#endif  // TESTING_LOG_CAPTURE_H_
