/*
 * Checks a test's text against a golden file kept beside the test's source, or rewrites that file
 * when KIT_UPDATE_GOLDEN is exactly "1". matchesGoldenFile first resolves the test source with
 * locateSource and derives golden/<name>.txt from it. It then either writes the text or reads the
 * file and compares the two byte for byte. On a mismatch, lineDiff builds a line diff from the
 * longest common subsequence of the lines split by splitLines. The file system and that one
 * variable are the only state involved.
 */
#include "testing/test_main/golden_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace quoba::testing {
namespace {

namespace fs = std::filesystem;

// Lines shown around each change of a diff.
constexpr std::size_t kContext = 2;

// The test's source file on disk: the name itself when it is there, else
// the longest tail of the name that lies under the source tree.
std::optional<fs::path> locateSource(std::string_view testSourceFile) {
  // For "../../testing/x.cc" the parts are "..", "..", "testing" and "x.cc", and the candidates
  // are tried longest tail first under the source root, so the first one that exists wins. A
  // relative name is never tried against the working folder.
  const fs::path given(testSourceFile);
  // The error_code forms of exists do not throw; an error just counts as not found.
  std::error_code error;
  if (given.is_absolute() && fs::exists(given, error)) return given;
  std::vector<fs::path> parts(given.begin(), given.end());
  for (std::size_t skip = 0; skip < parts.size(); ++skip) {
    fs::path tail;
    for (std::size_t i = skip; i < parts.size(); ++i) tail /= parts[i];
    const fs::path candidate = fs::path(KIT_SOURCE_ROOT) / tail;
    if (fs::exists(candidate, error)) return candidate;
  }
  return std::nullopt;
}

// A final line break adds no empty last line, so "a\nb\n" and "a\nb" both give {"a", "b"}, while
// "\n" gives {""} and "" gives no lines.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A line diff of `expected` against `actual` from their longest common
// subsequence: changed lines with kContext lines around them.
std::string lineDiff(std::string_view expected, std::string_view actual) {
  const std::vector<std::string> a = splitLines(expected);
  const std::vector<std::string> b = splitLines(actual);
  // common[i][j]: length of the longest common subsequence of a[i..], b[j..].
  std::vector<std::vector<std::size_t>> common(a.size() + 1,
                                               std::vector<std::size_t>(b.size() + 1, 0));
  // Filled from the bottom right, with the extra row and column left at 0; "i-- > 0" counts down
  // to 0 without unsigned wrap-around. Example: a={"x","y"}, b={"y"} gives common[1][0]=1 and
  // common[0][0]=max(1,0)=1.
  for (std::size_t i = a.size(); i-- > 0;) {
    for (std::size_t j = b.size(); j-- > 0;) {
      common[i][j] =
          a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  struct Line {
    char mark;  // ' ', '-' or '+'
    std::size_t number;
    const std::string* text;
  };
  std::vector<Line> script;
  std::size_t i = 0;
  std::size_t j = 0;
  // Equal lines are kept. Otherwise a deletion is preferred while it keeps the common subsequence
  // at least as long, so a changed line prints "-" before "+". Example: a={"Mina"}, b={"Jun"}
  // gives "- 1" and then "+ 1".
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      script.push_back({' ', i + 1, &a[i]});
      ++i;
      ++j;
    } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
      script.push_back({'-', i + 1, &a[i]});
      ++i;
    } else {
      script.push_back({'+', j + 1, &b[j]});
      ++j;
    }
  }
  std::ostringstream out;
  std::optional<std::size_t> lastShown;
  // A line is shown when it or any line within kContext steps of it is a change; with a single
  // change at step 5, steps 3 to 7 are shown.
  for (std::size_t k = 0; k < script.size(); ++k) {
    bool nearChange = false;
    const std::size_t from = k >= kContext ? k - kContext : 0;
    for (std::size_t n = from; n < script.size() && n <= k + kContext; ++n) {
      nearChange = nearChange || script[n].mark != ' ';
    }
    if (!nearChange) continue;
    // "..." marks only a gap between two shown runs, never the start.
    if (lastShown && *lastShown + 1 != k) out << "  ...\n";
    out << script[k].mark << ' ' << script[k].number << ": " << *script[k].text << '\n';
    lastShown = k;
  }
  // splitLines loses the final line break, so "a\n" and "a" give identical scripts; this note is
  // then the only sign of the difference. Empty texts are skipped because back() needs a
  // character.
  if (!expected.empty() && !actual.empty() &&
      (expected.back() == '\n') != (actual.back() == '\n')) {
    out << "(the two differ in the line break at the end)\n";
  }
  return out.str();
}

bool updating() {
  const char* value = std::getenv("KIT_UPDATE_GOLDEN");
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace

::testing::AssertionResult matchesGoldenFile(std::string_view actual,
                                             std::string_view testSourceFile,
                                             std::string_view name) {
  const std::optional<fs::path> source = locateSource(testSourceFile);
  if (!source) {
    return ::testing::AssertionFailure()
           << "cannot find the test source " << testSourceFile << " under " << KIT_SOURCE_ROOT;
  }
  // Example: source /root/testing/test_main/golden_file_test.cc and name "row" give
  // /root/testing/test_main/golden/row.txt.
  const fs::path golden = source->parent_path() / "golden" / (std::string(name) + ".txt");

  if (updating()) {
    std::error_code error;
    // The error is left unchecked; a folder that could not be made makes the flush below fail.
    fs::create_directories(golden.parent_path(), error);
    std::ofstream file(golden, std::ios::binary | std::ios::trunc);
    file << actual;
    // An update passes without comparing, since the text just written is the golden file.
    if (!file.flush()) return ::testing::AssertionFailure() << "cannot write " << golden;
    return ::testing::AssertionSuccess() << "wrote " << golden;
  }

  // Binary, so the comparison sees the exact bytes, line breaks included.
  std::ifstream file(golden, std::ios::binary);
  if (!file) {
    return ::testing::AssertionFailure()
           << "no golden file " << golden << "; run the test with KIT_UPDATE_GOLDEN=1 to write it";
  }
  std::ostringstream stored;
  stored << file.rdbuf();
  const std::string expected = stored.str();
  if (expected == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the text differs from " << golden << " (- file, + text; KIT_UPDATE_GOLDEN=1 rewrites "
         << "it):\n"
         << lineDiff(expected, actual);
}

}  // namespace quoba::testing
