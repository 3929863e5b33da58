/*
 * Tests Bundle against a scratch folder made for each process under the temp folder. The tests
 * check that only folders open, that names which could leave the folder are refused, that strings
 * tables follow the preferred languages, that JSON files are cached without growing on misses, and
 * that library and program folders are found. SetUp writes one file beside the folder, so an
 * escaping name would find something real; TearDown removes it too.
 */
#include "platform/foundation/bundle.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/foundation/json.h"
#include "platform/foundation/locale.h"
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
    // outside.json sits in the parent folder, so "../outside" would exist if that name were not
    // refused.
    std::ofstream(folder_.parent_path() / "outside.json") << "{}";
  }
  void TearDown() override {
    fs::remove_all(folder_);
    fs::remove(folder_.parent_path() / "outside.json");
  }

  fs::path folder_;
};

TEST_F(BundleTest, OnlyFoldersOpen) {
  // Normalizing drops the trailing slash, so the stored path equals folder_ without it. "/" stays
  // "/" because it is the root.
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

  // Each pair is refused for its name or its type: an empty or "." name, a slash or backslash,
  // "..", or a NUL. The string_view with explicit length 8 keeps the NUL and the byte after it.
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

// A strings table "T" in Korean and English; the folder name is the test's
// own, since what bundles hold is kept process-wide.
class BundleStringsTest : public BundleTest {
 protected:
  void SetUp() override {
    BundleTest::SetUp();
    fs::create_directories(folder_ / "strings" / "ko.lproj");
    fs::create_directories(folder_ / "strings" / "en.lproj");
    // ja.lproj exists but has no T.json, so the lookup must go on to the next language rather than
    // stop at the folder.
    fs::create_directories(folder_ / "strings" / "ja.lproj");  // no table in it
    std::ofstream(folder_ / "strings" / "ko.lproj" / "T.json") << R"({"hello": "안녕"})";
    std::ofstream(folder_ / "strings" / "en.lproj" / "T.json")
        << R"({"hello": "Hello", "count": 3})";
  }
  void TearDown() override {
    // Passing nullopt undoes the languages this test set, so they do not carry into later tests.
    Locale::setPreferredLanguagesForTesting(std::nullopt);
    BundleTest::TearDown();
  }
};

TEST_F(BundleStringsTest, EachLookupFollowsThePreferredLanguages) {
  const Bundle bundle = *Bundle::atPath((folder_ / "strings").string());
  // The cases run in order against one bundle. Going back to {"ko"} after {"en"} shows that the
  // languages are read on every call, even after both tables were cached.
  const struct {
    std::vector<std::string> languages;
    std::string key;
    std::string text;
  } cases[] = {
      {{"ko"}, "hello", "안녕"},       {{"en"}, "hello", "Hello"},
      {{"ko"}, "hello", "안녕"},        // back again, after both tables were read
      {{"ja", "ko"}, "hello", "안녕"},  // a folder without the table is skipped
      {{"fr"}, "hello", "Hello"},       // no table for any: English
      {{"ko"}, "missing", "missing"},   // the first table found decides
      {{"en"}, "count", "count"},       // not a text
  };
  for (const auto& [languages, key, text] : cases) {
    SCOPED_TRACE(languages.front() + ": " + key);
    Locale::setPreferredLanguagesForTesting(languages);
    // For {"ko"} and "missing", ko.lproj/T.json is found but lacks the key, so the key itself
    // comes back and en is never tried.
    EXPECT_EQ(bundle.localizedString(key, "T"), text);
  }
  // "../T" is refused as a table name, and "Other" is in no language folder, so both return the
  // key.
  EXPECT_EQ(bundle.localizedString("hello", "../T"), "hello");
  EXPECT_EQ(bundle.localizedString("hello", "Other"), "hello");
}

TEST_F(BundleTest, JsonFilesAreReadOnceAndMissingNamesAddNothing) {
  fs::create_directories(folder_ / "json");
  std::ofstream(folder_ / "json" / "table.json") << R"({"a": 1})";
  std::ofstream(folder_ / "json" / "list.json") << "[1]";
  const Bundle bundle = *Bundle::atPath((folder_ / "json").string());

  const std::shared_ptr<const Json> table = bundle.jsonObjectForResource("table", "json");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->at("a"), 1);
  // list.json parses, but as an array, not an object, so it gives null.
  EXPECT_FALSE(bundle.jsonObjectForResource("list", "json"));
  EXPECT_FALSE(bundle.jsonObjectForResource("../json/table", "json"));
  // Far more misses than any cache holds: if they were kept, they would
  // push the table out and the next lookup would read it afresh.
  for (int i = 0; i < 1000; ++i) {
    EXPECT_FALSE(bundle.jsonObjectForResource("missing" + std::to_string(i), "json"));
  }
  // Pointer equality shows that the cached object came back, not a fresh read.
  EXPECT_EQ(bundle.jsonObjectForResource("table", "json"), table);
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
  // A static in the test binary lies in the program itself, whose loaded entry has an empty name,
  // so the lookup resolves to mainBundle().
  EXPECT_EQ(Bundle::forLibraryContaining(&kInThisProgram), program);

  const int onTheStack = 0;
  // A stack address lies in no loaded file, so no bundle is found.
  EXPECT_FALSE(Bundle::forLibraryContaining(&onTheStack));
  EXPECT_FALSE(Bundle::forLibraryContaining(nullptr));
}

}  // namespace
}  // namespace foundation
