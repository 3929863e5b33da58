/*
 * Swaps SdkLog's sink and minimum level for capturing ones in the constructor and restores the
 * saved ones in the destructor, so captures nest when they end in reverse order. The sink holds
 * its own shared_ptr to the record store, so a logging thread still running it never writes into
 * freed memory.
 */
#include "testing/log_capture.h"

#include <utility>

namespace quoba::testing {

LogCapture::LogCapture(quoba::LogLevel minimumLevel)
    : store_(std::make_shared<Store>()), previousLevel_(quoba::SdkLog::minimumLevel()) {
  previousSink_ = quoba::SdkLog::setSink([store = store_](const quoba::LogRecord& record) {
    std::lock_guard<std::mutex> lock(store->mutex);
    store->records.push_back(record);
  });
  quoba::SdkLog::setMinimumLevel(minimumLevel);
}

LogCapture::~LogCapture() {
  quoba::SdkLog::setMinimumLevel(previousLevel_);
  quoba::SdkLog::setSink(std::move(previousSink_));
}

std::vector<quoba::LogRecord> LogCapture::records() const {
  std::lock_guard<std::mutex> lock(store_->mutex);
  return store_->records;
}

std::string LogCapture::text() const {
  std::string text;
  // Formats a copy of the records, so the lock is not held while formatting.
  for (const auto& record : records()) text += quoba::SdkLog::format(record) + "\n";
  return text;
}

bool LogCapture::contains(std::string_view fragment) const {
  return text().find(fragment) != std::string::npos;
}

// Matches within one record, so a fragment spanning two records, which text() could find, is not
// found here.
bool LogCapture::contains(quoba::LogLevel level, std::string_view fragment) const {
  for (const auto& record : records()) {
    if (record.level == level &&
        quoba::SdkLog::format(record).find(fragment) != std::string::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace quoba::testing
