#include "platform/foundation/bundle.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/foundation/main_queue.h"

namespace foundation {
namespace {

namespace fs = std::filesystem;

class BundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("foundation_bundle_test_" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "inner.lproj");
    std::ofstream(folder_ / "colors.json") << "{}";
    std::ofstream(folder_ / "README") << "";
    std::ofstream(folder_.parent_path() / "outside.json") << "{}";
  }
  void TearDown() override {
    fs::remove_all(folder_);
    fs::remove(folder_.parent_path() / "outside.json");
  }

  fs::path folder_;
};

TEST_F(BundleTest, OnlyFoldersOpen) {
  const std::optional<Bundle> bundle = Bundle::atPath(folder_.string() + "/");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->bundlePath(), folder_.string());
  EXPECT_EQ(Bundle::atPath("/")->bundlePath(), "/");
  EXPECT_FALSE(Bundle::atPath((folder_ / "colors.json").string()));
  EXPECT_FALSE(Bundle::atPath((folder_ / "missing").string()));
  EXPECT_FALSE(Bundle::atPath(""));
}

TEST_F(BundleTest, ResourcesAreFoundByPlainNamesOnly) {
  const Bundle bundle = *Bundle::atPath(folder_.string());
  EXPECT_EQ(bundle.pathForResource("colors", "json"), (folder_ / "colors.json").string());
  EXPECT_EQ(bundle.pathForResource("inner", "lproj"), (folder_ / "inner.lproj").string());
  EXPECT_EQ(bundle.pathForResource("README", ""), (folder_ / "README").string());
  EXPECT_FALSE(bundle.pathForResource("colors", "png"));

  const std::pair<std::string_view, std::string_view> refused[] = {
      {"", "json"},
      {".", ""},
      {"../outside", "json"},
      {"..", "json"},
      {"inner.lproj/../colors", "json"},
      {"..\\outside", "json"},
      {"colors", "json/.."},
      {"outside", "/../json"},
      {std::string_view("colors\0x", 8), "json"},
  };
  for (const auto& [name, type] : refused) {
    SCOPED_TRACE(std::string(name) + " . " + std::string(type));
    EXPECT_FALSE(bundle.pathForResource(name, type));
  }
}

TEST(BundleLibraryTest, LibraryAndProgramFolders) {
  // MainQueue::shared lives in the foundation library.
  const std::optional<Bundle> library =
      Bundle::forLibraryContaining(reinterpret_cast<const void*>(&MainQueue::shared));
  ASSERT_TRUE(library);
  // The build names the platform libraries after the package.
  EXPECT_TRUE(library->pathForResource("libQuobaDudaruvKit_foundation", "so"));

  const Bundle program = Bundle::mainBundle();
  EXPECT_EQ(fs::path(program.bundlePath()), fs::canonical("/proc/self/exe").parent_path());
  static const int kInThisProgram = 0;
  EXPECT_EQ(Bundle::forLibraryContaining(&kInThisProgram), program);

  const int onTheStack = 0;
  EXPECT_FALSE(Bundle::forLibraryContaining(&onTheStack));
  EXPECT_FALSE(Bundle::forLibraryContaining(nullptr));
}

}  // namespace
}  // namespace foundation
