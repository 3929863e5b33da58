/*
 * Tests matchesGoldenFile in a fresh temporary folder that holds a test source file. SetUp saves
 * and clears KIT_UPDATE_GOLDEN, and TearDown restores it and deletes the folder. One case goes
 * from a missing file to writing it, then a match, then a mismatch diff, and finally a value other
 * than "1". The other checks that a name relative to the build tree resolves under the source
 * tree.
 */
#include "testing/test_main/golden_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace quoba::testing {
namespace {

namespace fs = std::filesystem;

// A scratch folder with a stand-in test source, and KIT_UPDATE_GOLDEN under
// the test's control (restored afterwards).
class GoldenFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before clearing so TearDown can restore it; clearing keeps the caller's environment
    // from making these checks write.
    if (const char* value = std::getenv(kVariable)) saved_ = value;
    ::unsetenv(kVariable);
    std::string pattern = (fs::temp_directory_path() / "golden-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in pattern's buffer, so afterwards pattern names the folder it
    // made.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // The file must exist, because locateSource takes an absolute name as it is only when it
    // exists; golden files then go to folder_/golden.
    source_ = (folder_ / "view_test.cc").string();
    std::ofstream(source_) << "// stand-in\n";
  }
  void TearDown() override {
    if (saved_) {
      ::setenv(kVariable, saved_->c_str(), 1);
    } else {
      ::unsetenv(kVariable);
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::string golden(const std::string& name) const {
    std::ifstream file(folder_ / "golden" / (name + ".txt"));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  static constexpr char kVariable[] = "KIT_UPDATE_GOLDEN";
  std::optional<std::string> saved_;
  fs::path folder_;
  std::string source_;
};

TEST_F(GoldenFileTest, WritesOnRequestThenComparesWithADiff) {
  const std::string text = "UIView frame=(0,0,375,56)\n  UILabel text=\"Mina\"\n  UIImageView\n";

  const auto missing = matchesGoldenFile(text, source_, "row");
  EXPECT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("KIT_UPDATE_GOLDEN=1"), std::string::npos);

  ::setenv(kVariable, "1", 1);
  EXPECT_TRUE(matchesGoldenFile(text, source_, "row"));
  EXPECT_EQ(golden("row"), text);
  ::unsetenv(kVariable);

  EXPECT_TRUE(matchesGoldenFile(text, source_, "row"));
  const auto changed = matchesGoldenFile(
      "UIView frame=(0,0,375,56)\n  UILabel text=\"Jun\"\n  UIImageView\n", source_, "row");
  EXPECT_FALSE(changed);
  const std::string message = changed.message();
  // The changed second line shows as "-" then "+", each with its line number; the context lines
  // around it are not checked.
  EXPECT_NE(message.find("- 2:   UILabel text=\"Mina\"\n+ 2:   UILabel text=\"Jun\"\n"),
            std::string::npos)
      << message;
  // Another value than 1 does not rewrite.
  ::setenv(kVariable, "yes", 1);
  EXPECT_FALSE(matchesGoldenFile("other\n", source_, "row"));
  // The file still holds the first text, so "yes" did not rewrite it.
  EXPECT_EQ(golden("row"), text);
}

TEST_F(GoldenFileTest, SourceNamedRelativeToTheBuildTreeIsFoundInTheSourceTree) {
  // A compiler cache may name sources relative to the build folder.
  const auto result =
      matchesGoldenFile("x\n", "../../testing/test_main/golden_file_test.cc", "no_such_golden");
  EXPECT_FALSE(result);
  // The golden file named is the absolute one beside this very test.
  const std::string message = result.message();
  // fs::path streams in quotes, so "\"/" shows the path named is absolute.
  EXPECT_NE(message.find("no golden file \"/"), std::string::npos) << message;
  EXPECT_NE(message.find("/testing/test_main/golden/no_such_golden.txt"), std::string::npos)
      << message;

  // No tail of this name exists under the source root, so locateSource fails.
  EXPECT_FALSE(matchesGoldenFile("x\n", "nowhere/at_all_test.cc", "row"));
}

}  // namespace
}  // namespace quoba::testing
