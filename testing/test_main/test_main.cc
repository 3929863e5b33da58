// Main of every test binary. Each binary gets a private user-defaults file,
// and every test starts with the main queue on an empty virtual clock at 0.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/foundation/main_queue.h"

namespace {

class ResetMainQueue : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    foundation::MainQueue::shared().useVirtualClock();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);

  std::string pattern = (std::filesystem::temp_directory_path() / "kit-test-XXXXXX").string();
  const char* dir = ::mkdtemp(pattern.data());
  if (dir == nullptr) return 2;
  const std::filesystem::path home(dir);
  ::setenv("QUOBA_DEFAULTS_PATH", (home / "defaults.json").c_str(), 1);

  foundation::MainQueue::shared().useVirtualClock();
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetMainQueue);
  const int result = RUN_ALL_TESTS();

  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return result;
}
