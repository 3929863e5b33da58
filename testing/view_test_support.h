// LayoutCheckedTest: a test fixture for views that fails the test when its
// layout passes log a warning (an unsatisfiable, ambiguous or unsettled
// layout). It captures the layout log for the test's duration and restores
// the previous hook afterwards. Main thread only. For test binaries only
// (uses GoogleTest).
#ifndef TESTING_VIEW_TEST_SUPPORT_H_
#define TESTING_VIEW_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/layout_engine.h"

namespace quoba::dudaruv {

class LayoutCheckedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousHook_ = uikit::setLayoutLogHook(
        [this](const std::string& message) { layoutWarnings_.push_back(message); });
  }
  void TearDown() override {
    uikit::setLayoutLogHook(previousHook_);
    EXPECT_TRUE(layoutWarnings_.empty()) << layoutWarnings_.front();
  }

 private:
  std::vector<std::string> layoutWarnings_;
  uikit::LayoutLogHook previousHook_;
};

}  // namespace quoba::dudaruv

#endif  // TESTING_VIEW_TEST_SUPPORT_H_
