// Golden files for tests that check a long text, such as a view-tree dump
// from uikit::describe(): the expected text lives in a file beside the
// test's source, in its folder's "golden/" subfolder, and is reviewed in the
// diff like code.
//
//   EXPECT_TRUE(testing::matchesGoldenFile(uikit::describe(*row), __FILE__, "row_disabled"));
//
// compares the text with golden/row_disabled.txt next to the test file. A
// mismatch fails with a line diff ("-" the file, "+" the text, with line
// numbers); a missing file fails and says how to make it. With
// KIT_UPDATE_GOLDEN=1 in the environment the file is written instead (its
// folder made when needed) and the check passes, so one run records a new
// or changed text for review.
//
// `testSourceFile` is the test's __FILE__. The build may name sources
// relative to the build tree (a compiler cache that rewrites paths does
// so); such a name is found under the source tree this library was built
// from. Main thread of the test; the file system is the only state.
#ifndef TESTING_TEST_MAIN_GOLDEN_FILE_H_
#define TESTING_TEST_MAIN_GOLDEN_FILE_H_

#include <gtest/gtest.h>

#include <string_view>

namespace quoba::testing {

::testing::AssertionResult matchesGoldenFile(std::string_view actual,
                                             std::string_view testSourceFile,
                                             std::string_view name);

}  // namespace quoba::testing

#endif  // TESTING_TEST_MAIN_GOLDEN_FILE_H_
