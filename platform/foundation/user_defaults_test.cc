/*
 * Checks UserDefaults, a store of string values backed by a JSON file. Each instance keeps its own
 * copy of the values, writes every change to the file at once, and rereads the file only on
 * reload(). The fixture gives each test a fresh private temporary folder and deletes it
 * afterwards, so no two tests share files. The tests cover round trips, removal, missing folders,
 * corrupt files moved aside to "<path>.corrupt", paths that cannot be read or written, refusal of
 * non-UTF-8 text, concurrent writers, the text encoding, and how the standard path is picked from
 * environment variables.
 */
#include "platform/foundation/user_defaults.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/json.h"
#include "testing/environment_variable.h"

namespace foundation {
namespace {

namespace fs = std::filesystem;
using quoba::testing::EnvironmentVariable;

// Reads the whole file in binary mode so bytes compare exactly. A file that cannot be opened
// yields an empty string, because the unopened stream reports end of input at once.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is destroyed at the end of the statement, so the file is flushed and closed
// before the next line reads it. Binary mode keeps the bytes untranslated.
void writeText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Returns only the names of direct entries, not recursive ones. A set makes the comparison ignore
// listing order.
std::set<std::string> fileNames(const fs::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class UserDefaultsTest : public testing::Test {
 protected:
  // mkdtemp replaces the XXXXXX in the buffer in place and creates the folder. If it fails, the
  // ASSERT stops the test before any path is used.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "user-defaults-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // Only the folder exists at this point; each test decides whether defaults.json is created.
    path_ = dir_ / "defaults.json";
  }
  // remove_all also takes away any .corrupt files and nested folders a test left behind.
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  fs::path path_;
};

TEST_F(UserDefaultsTest, ValuesReachTheFileAndAFreshInstance) {
  UserDefaults writer(path_.string());
  // set takes the value first and the key second, so this stores "Cbt" under "phase".
  writer.set("Cbt", "phase");
  writer.set("친구 ✓", "이름");
  // Stores an empty value, which must read back as "" and not as absent.
  writer.set("", "empty");

  UserDefaults reader(path_.string());
  EXPECT_EQ(reader.string("phase"), "Cbt");
  EXPECT_EQ(reader.string("이름"), "친구 ✓");
  EXPECT_EQ(reader.string("empty"), "");  // empty, not absent
  EXPECT_EQ(reader.string("other"), std::nullopt);

  // The file is compared as parsed JSON, so spacing and key order do not matter.
  const Json onDisk = Json::parse(readText(path_));
  EXPECT_EQ(onDisk, (Json{{"phase", "Cbt"}, {"이름", "친구 ✓"}, {"empty", ""}}));
  // Masking with perms::all drops the special bits, leaving exactly owner read and write.
  EXPECT_EQ(fs::status(path_).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // Only the file itself is left behind: no temporary files.
  EXPECT_EQ(fileNames(dir_), std::set<std::string>{"defaults.json"});

  writer.set("Dev", "phase");
  EXPECT_EQ(reader.string("phase"), "Cbt");  // each instance keeps its copy
  // reload rereads the file, so the reader now sees the writer's later value.
  reader.reload();
  EXPECT_EQ(reader.string("phase"), "Dev");
}

TEST_F(UserDefaultsTest, RemoveObjectWritesAtOnce) {
  UserDefaults defaults(path_.string());
  defaults.set("v", "k");
  defaults.set("w", "keep");
  defaults.removeObject("k");
  // Removing a key that was never set must not fail or disturb the other keys.
  defaults.removeObject("never-set");
  EXPECT_EQ(defaults.string("k"), std::nullopt);

  // A fresh instance reads the file, proving the removal was written and not only applied in
  // memory.
  UserDefaults fresh(path_.string());
  EXPECT_EQ(fresh.string("k"), std::nullopt);
  EXPECT_EQ(fresh.string("keep"), "w");
}

TEST_F(UserDefaultsTest, MissingFileReadsEmptyAndWritesCreateItsFolders) {
  const fs::path nested = dir_ / "a" / "b" / "defaults.json";
  UserDefaults defaults(nested.string());
  EXPECT_EQ(defaults.string("k"), std::nullopt);
  EXPECT_FALSE(fs::exists(dir_ / "a"));  // reading creates nothing

  // synchronize writes even when nothing is stored, creating folders a and b and an empty JSON
  // object.
  EXPECT_TRUE(defaults.synchronize());
  EXPECT_EQ(Json::parse(readText(nested)), Json::object());
  defaults.set("v", "k");
  EXPECT_EQ(UserDefaults(nested.string()).string("k"), "v");
}

TEST_F(UserDefaultsTest, CorruptFileReadsEmptyAndIsKeptAside) {
  const std::string cases[] = {
      "",
      "not json",
      "{\"k\": \"v\"",   // truncated
      "[\"k\", \"v\"]",  // not an object
      "\"k\"",
      "{\"k\": 1}",  // not a string value
      "{\"k\": \"v\", \"n\": null}",
      "{\"k\": \"\xFF\xFE\"}",  // not UTF-8
  };
  // The aside name is the store's path with ".corrupt" appended.
  const fs::path aside = path_.string() + ".corrupt";
  for (const std::string& content : cases) {
    SCOPED_TRACE(testing::PrintToString(content));
    // Clears the previous case's aside file, so the byte comparison below checks only this case.
    fs::remove(aside);
    writeText(path_, content);

    UserDefaults defaults(path_.string());
    // Capture begins after construction, so the single report of the corrupt file must come no
    // later than the first lookup.
    testing::internal::CaptureStderr();
    EXPECT_EQ(defaults.string("k"), std::nullopt);
    const std::string log = testing::internal::GetCapturedStderr();

    // The corrupt file is moved, not copied: nothing is left at the original path.
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_EQ(readText(aside), content);  // kept, byte for byte
    EXPECT_NE(log.find(path_.string()), std::string::npos) << log;
    // Exactly one log line is expected, and it must name the path.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    // Only cases that contain "v" can show whether a stored value leaked into the log.
    if (content.find("\"v\"") != std::string::npos) {
      EXPECT_EQ(log.find("\"v\""), std::string::npos) << "a value was logged: " << log;
    }

    defaults.set("new", "k");  // the store works on after the move
    EXPECT_EQ(UserDefaults(path_.string()).string("k"), "new");
    // Writing the new file leaves the aside copy untouched.
    EXPECT_EQ(readText(aside), content);
  }
}

TEST_F(UserDefaultsTest, UnwritableFolderReportsFailureAndKeepsValuesInMemory) {
  // A regular file where the folder should be: writing fails even for root.
  writeText(dir_ / "blocker", "x");
  // The parent of this path is a regular file, so the folder cannot be created and every write
  // fails.
  UserDefaults defaults((dir_ / "blocker" / "defaults.json").string());
  testing::internal::CaptureStderr();
  defaults.set("v", "k");
  EXPECT_FALSE(defaults.synchronize());
  // Discards the failure log; only the outcome matters here.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(defaults.string("k"), "v");
  EXPECT_EQ(readText(dir_ / "blocker"), "x");

  // An empty path gives a store that lives only in memory, so synchronize reports false.
  UserDefaults memoryOnly("");
  memoryOnly.set("v", "k");
  EXPECT_EQ(memoryOnly.string("k"), "v");
  EXPECT_FALSE(memoryOnly.synchronize());
}

TEST_F(UserDefaultsTest, FileThatCannotBeReadIsNeverOverwritten) {
  // A folder in place of the file: opening works, reading fails.
  fs::create_directory(path_);
  writeText(path_ / "inside", "data");
  // The path is a folder, so loading fails. The store then refuses to write so the unreadable
  // content is never replaced.
  UserDefaults defaults(path_.string());
  testing::internal::CaptureStderr();
  EXPECT_EQ(defaults.string("k"), std::nullopt);
  defaults.set("v", "k");
  EXPECT_FALSE(defaults.synchronize());
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(path_.string()), std::string::npos);
  EXPECT_EQ(readText(path_ / "inside"), "data");

  // Once the obstacle is gone, a reload makes the store writable again.
  fs::remove_all(path_);
  // After reload the path is simply missing, which reads as empty and makes writes allowed again.
  defaults.reload();
  defaults.set("v", "k");
  EXPECT_TRUE(defaults.synchronize());
  EXPECT_EQ(UserDefaults(path_.string()).string("k"), "v");
}

TEST_F(UserDefaultsTest, CorruptFileThatCannotBeMovedAsideIsNeverOverwritten) {
  writeText(path_, "not json");
  const fs::path aside = path_.string() + ".corrupt";
  fs::create_directory(aside);
  writeText(aside / "inside", "data");  // a non-empty folder: the rename fails

  UserDefaults defaults(path_.string());
  testing::internal::CaptureStderr();
  EXPECT_EQ(defaults.string("k"), std::nullopt);
  defaults.set("v", "k");
  // The corrupt file could not be moved aside, so the store will not overwrite it and synchronize
  // fails.
  EXPECT_FALSE(defaults.synchronize());
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(path_.string()), std::string::npos);
  EXPECT_EQ(readText(path_), "not json");
  EXPECT_EQ(defaults.string("k"), "v");  // kept in memory meanwhile
}

TEST_F(UserDefaultsTest, RefusesTextThatIsNotUtf8) {
  UserDefaults defaults(path_.string());
  defaults.set("ok", "k");
  testing::internal::CaptureStderr();
  // A value that is not valid UTF-8 is refused.
  defaults.set("\xFF", "k");
  // A key that is not valid UTF-8 is refused.
  defaults.set("v", "\xC3");
  // Each refusal must leave a log line.
  EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
  EXPECT_EQ(defaults.string("k"), "ok");
  EXPECT_TRUE(defaults.synchronize());
  EXPECT_EQ(Json::parse(readText(path_)), (Json{{"k", "ok"}}));
}

TEST_F(UserDefaultsTest, ConcurrentWritersLoseNothing) {
  UserDefaults defaults(path_.string());
  std::vector<std::thread> threads;
  // Four threads each set ten distinct keys (4 × 10 = 40). Each set rewrites the file, so the
  // final file holds all 40 only if no write replaces it with a copy missing another thread's key.
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&defaults, t] {
      for (int i = 0; i < 10; ++i) {
        const std::string key = std::to_string(t) + "-" + std::to_string(i);
        defaults.set(key, key);
        // Each thread must read back its own key right after setting it.
        EXPECT_EQ(defaults.string(key), key);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(Json::parse(readText(path_)).size(), 40u);
}

TEST(UserDefaultsTextTest, WrittenValuesReadBackUnchanged) {
  using Values = std::map<std::string, std::string>;
  // The cases cover an empty map, an empty key and value, an embedded NUL, quotes, backslashes,
  // control characters, multi-byte text and JSON-like text. Every one must survive textFromValues
  // followed by valuesFromText.
  const Values cases[] = {
      {},
      {{"", ""}},
      {{std::string("a\0b", 3), std::string("\0", 1)}},
      {{"quote\"back\\slash", "tab\tline\nfeed\x7F\x01"}},
      {{"이름", "친구 ✓"}, {"emoji", "\xF0\x9F\x98\x80"}, {"{}", "[]"}},
  };
  for (const Values& values : cases) {
    const std::string text = UserDefaults::textFromValues(values);
    EXPECT_EQ(UserDefaults::valuesFromText(text), values) << text;
  }
  // A single value that is not a string makes the whole text rejected, not only that entry.
  EXPECT_EQ(UserDefaults::valuesFromText(R"({"k": "v", "n": 1})"), std::nullopt);
  // Text that is not valid UTF-8 inside a string is rejected as a whole.
  EXPECT_EQ(UserDefaults::valuesFromText("{\"k\": \"\xC3\"}"), std::nullopt);
}

TEST(UserDefaultsPathTest, StandardPathFollowsTheEnvironment) {
  EnvironmentVariable override("QUOBA_DEFAULTS_PATH");
  EnvironmentVariable config("XDG_CONFIG_HOME");
  EnvironmentVariable home("HOME");
  struct Case {
    const char* override;
    const char* config;
    const char* home;
    std::string expected;
  };
  // A non-empty QUOBA_DEFAULTS_PATH wins. If it is empty or unset, an absolute XDG_CONFIG_HOME is
  // used. A relative, empty or unset XDG_CONFIG_HOME falls back to HOME. For example, the fourth
  // case gives "/home/u" + "/.config/quoba/defaults.json". With nothing set the result is "",
  // which the store treats as memory only.
  const Case cases[] = {
      {"/tmp/x/d.json", "/cfg", "/home/u", "/tmp/x/d.json"},
      {"", "/cfg", "/home/u", "/cfg/quoba/defaults.json"},
      {nullptr, "/cfg", "/home/u", "/cfg/quoba/defaults.json"},
      {nullptr, "relative", "/home/u", "/home/u/.config/quoba/defaults.json"},
      {nullptr, "", "/home/u", "/home/u/.config/quoba/defaults.json"},
      {nullptr, nullptr, "/home/u", "/home/u/.config/quoba/defaults.json"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // A nullptr case stands for an unset variable, and "" stands for one set to empty text; the
    // cases tell the two apart.
    override.set(c.override);
    config.set(c.config);
    home.set(c.home);
    EXPECT_EQ(UserDefaults::standardPath(), c.expected);
  }
}

// The test environment must set QUOBA_DEFAULTS_PATH, so standard() uses that file and not the
// user's own.
TEST(UserDefaultsPathTest, StandardStoreUsesTheTestsPrivateFile) {
  const char* path = ::getenv("QUOBA_DEFAULTS_PATH");
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(UserDefaults::standard().path(), path);
  // standard() returns the same object on every call.
  EXPECT_EQ(&UserDefaults::standard(), &UserDefaults::standard());
}

}  // namespace
}  // namespace foundation
