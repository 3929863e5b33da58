/*
 * Checks the logger through LogCapture and direct setSink calls. It covers the caller's position
 * in each record, the default line format, the escaping table, level filtering, nested captures
 * restoring what they replaced, and logging from several threads while sinks are swapped.
 */
#include "platform/sdk/common/sdk_log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "testing/log_capture.h"

namespace quoba {
namespace {

TEST(SdkLogTest, RecordCarriesLevelAndCallersPosition) {
  quoba::testing::LogCapture capture;
  // The call sits on the next line, so its recorded line is this line's number plus one.
  const int line = __LINE__ + 1;
  SdkLog::i("picker opened");
  const auto records = capture.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, LogLevel::i);
  EXPECT_EQ(records[0].message, "picker opened");
  EXPECT_EQ(records[0].fileName, "sdk_log_test.cc");
  EXPECT_EQ(records[0].line, static_cast<std::uint32_t>(line));
  EXPECT_GT(records[0].column, 0u);
  // GoogleTest runs the body in a method named TestBody, and the function name must contain it.
  EXPECT_NE(records[0].function.find("TestBody"), std::string::npos);
}

TEST(SdkLogTest, FormatIsOneLineWithLevelPositionAndFunction) {
  const LogRecord record{LogLevel::e, "load failed", "api.cc", 12, 5, "load"};
  EXPECT_EQ(SdkLog::format(record), "[E] api.cc:12:5 load: load failed");
}

TEST(SdkLogTest, EscapingChangesOnlyControlCharactersAndIllFormedBytes) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  // Each pair is an input and its expected output. Plain and non-ASCII text, quotes, backslashes
  // and a well-formed U+FFFD stay as they are. Line feed, carriage return and tab get short
  // escapes. ESC, BEL, NUL, DEL, C1 controls and truncated, overlong or surrogate sequences become
  // one \xHH per byte.
  const Case cases[] = {
      {"picker opened", "picker opened"},
      {"김민지, \"Alice\" \\ C:\\x1B \xEF\xBF\xBD", "김민지, \"Alice\" \\ C:\\x1B \xEF\xBF\xBD"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {"\x1B[2J\x1B]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
      {std::string("a\0b\x7F", 4), "a\\x00b\\x7F"},
      // C1 controls (U+009B is CSI), and ill-formed bytes: to an 8-bit
      // terminal a lone 0x9B is CSI too.
      {"\xC2\x9B"
       "2J \xC2\x85",
       "\\xC2\\x9B"
       "2J \\xC2\\x85"},
      {"\x9B"
       "2J \xE2\x82 \xC0\x8A \xED\xA0\x80",
       "\\x9B"
       "2J \\xE2\\x82 \\xC0\\x8A \\xED\\xA0\\x80"},
      {"", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.escaped);
    EXPECT_EQ(escapeControlCharacters(test.text), test.escaped);
  }
}

TEST(SdkLogTest, MinimumLevelDropsLowerRecords) {
  // With the minimum at w, d and i records never reach the capture.
  quoba::testing::LogCapture capture(LogLevel::w);
  SdkLog::d("debug");
  SdkLog::i("info");
  SdkLog::w("warning");
  SdkLog::e("error");
  const auto records = capture.records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].message, "warning");
  EXPECT_EQ(records[1].message, "error");
}

TEST(SdkLogTest, CaptureRestoresTheSinkAndLevelItReplaced) {
  quoba::testing::LogCapture outer;
  {
    quoba::testing::LogCapture inner(LogLevel::e);
    SdkLog::e("to inner");
  }
  // Expects the outer capture's level to be back once the inner capture, set to e, is gone.
  EXPECT_EQ(SdkLog::minimumLevel(), LogLevel::d);
  SdkLog::d("to outer");
  ASSERT_EQ(outer.records().size(), 1u);
  EXPECT_EQ(outer.records()[0].message, "to outer");
}

TEST(SdkLogTest, SetSinkHandsBackTheDefaultAsEmpty) {
  std::vector<std::string> seen;
  const SdkLog::Sink previous =
      SdkLog::setSink([&](const LogRecord& r) { seen.push_back(r.message); });
  // Empty because the stderr sink was in use when this test began.
  EXPECT_FALSE(previous);  // the stderr sink
  const LogLevel level = SdkLog::minimumLevel();
  SdkLog::setMinimumLevel(LogLevel::d);
  SdkLog::d("mine");
  SdkLog::setMinimumLevel(level);
  // Passing back the empty sink reinstalls the stderr sink, and what comes back is this test's
  // lambda.
  const SdkLog::Sink mine = SdkLog::setSink(previous);
  EXPECT_TRUE(mine);
  EXPECT_EQ(seen, std::vector<std::string>{"mine"});
}

// Logging from several threads while the sink is swapped must neither lose
// the process nor touch a sink after its capture went away (ASan watches).
TEST(SdkLogTest, ConcurrentLoggingWhileSwappingSinks) {
  quoba::testing::LogCapture outer;
  std::atomic<bool> stop{false};
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t) {
    writers.emplace_back([&] {
      while (!stop.load()) SdkLog::d("tick");
    });
  }
  // Each round installs and removes a capture while four threads keep logging, so writers often
  // hold a sink whose capture is being torn down.
  for (int round = 0; round < 200; ++round) {
    quoba::testing::LogCapture inner;
    SdkLog::d("inner");
  }
  stop.store(true);
  // Joining first means "after" is logged only once the inner captures are gone and the outer sink
  // is in use again.
  for (auto& writer : writers) writer.join();
  SdkLog::d("after");
  EXPECT_TRUE(outer.contains("after"));
}

}  // namespace
}  // namespace quoba
