// Main of every test binary. Each binary gets a private user-defaults file,
// and every test starts with the main queue on an empty virtual clock at 0,
// English as the preferred language and the fake text measurer, whose
// metrics do not depend on fonts (programs measure with the pinned fonts).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/locale.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/fake_text_measurer.h"
#include "platform/uikit/text_measurer.h"

// Fontconfig's process-wide default configuration, which Pango loads on a
// thread of its own when text is first measured or drawn, is never freed; it
// is not ours to free, so the leak checker is told to pass over it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

class ResetProcessState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    foundation::MainQueue::shared().useVirtualClock();
    // Texts looked up by language do not depend on the machine's locale.
    foundation::Locale::setPreferredLanguagesForTesting(std::vector<std::string>{"en"});
    foundation::Locale::setCurrentForTesting(std::string("en"));
    uikit::TextMeasurer::setCurrent(std::make_shared<uikit::FakeTextMeasurer>());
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
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetProcessState);
  const int result = RUN_ALL_TESTS();

  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return result;
}
