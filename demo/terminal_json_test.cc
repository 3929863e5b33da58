#include "demo/terminal_json.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/foundation/json.h"
#include "platform/foundation/unicode.h"

namespace dudaruv_host {
namespace {

using foundation::Json;

std::string utf8(char32_t c) {
  std::string text;
  foundation::appendUtf8(c, text);
  return text;
}

std::string escape(char32_t c) {
  char text[7];
  std::snprintf(text, sizeof text, "\\u%04x", static_cast<unsigned>(c));
  return text;
}

struct Case {
  std::string text;     // a string value, as UTF-8
  std::string written;  // how it stands in the output, between its quotes
};

// Each case's text stands between letters, as a key and as a value; the
// output is exactly the library's dump with the case's form, and parses
// back to the same value.
void expectWritten(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const std::string text = "a" + c.text + "b";
    const std::string written = "a" + c.written + "b";
    const Json value = {{text, Json::array({text, 1})}};
    const std::string out = terminalJson(value, -1);
    EXPECT_EQ(out, "{\"" + written + "\":[\"" + written + "\",1]}") << written;
    EXPECT_EQ(Json::parse(out), value) << written;
    const std::string indented = terminalJson(value, 2);
    EXPECT_EQ(indented, "{\n  \"" + written + "\": [\n    \"" + written + "\",\n    1\n  ]\n}")
        << written;
    EXPECT_EQ(Json::parse(indented), value) << written;
  }
}

TEST(TerminalJsonTest, EscapesDelAndEveryC1Control) {
  std::vector<Case> cases;
  for (char32_t c = 0x7F; c <= 0x9F; ++c) cases.push_back({utf8(c), escape(c)});
  ASSERT_EQ(cases.size(), 33u);
  EXPECT_EQ(cases[0].written, "\\u007f");
  EXPECT_EQ(cases[0x9B - 0x7F].written, "\\u009b");
  expectWritten(cases);
}

TEST(TerminalJsonTest, EscapesBidirectionalEmbeddingsOverridesAndIsolates) {
  std::vector<Case> cases;
  for (char32_t c : {U'\u202A', U'\u202B', U'\u202C', U'\u202D', U'\u202E', U'\u2066', U'\u2067',
                     U'\u2068', U'\u2069'}) {
    cases.push_back({utf8(c), escape(c)});
  }
  EXPECT_EQ(cases[4].written, "\\u202e");
  expectWritten(cases);
}

// The library's own escapes of C0 controls, in the same lower-case hex.
TEST(TerminalJsonTest, KeepsTheLibrarysEscapesOfC0Controls) {
  expectWritten({
      {"\x1b[2J", "\\u001b[2J"},
      {"\x07", "\\u0007"},
      {"\x1f", "\\u001f"},
      {std::string(1, '\0'), "\\u0000"},
      {"\n\r\t", "\\n\\r\\t"},
      {"\"\\", "\\\"\\\\"},
  });
}

// Other text, bidirectional marks and the neighbours of the escaped ranges
// included, stays plain UTF-8.
TEST(TerminalJsonTest, LeavesOtherTextAsItIs) {
  std::vector<Case> cases = {
      {"김철수", "김철수"},
      {"\U0001F600", "\U0001F600"},
      {"\U0001F469\u200D\U0001F467", "\U0001F469\u200D\U0001F467"},
      {"שלום", "שלום"},
      {"~", "~"},
  };
  for (char32_t c : {U'\u200E', U'\u200F', U'\u061C', U'\u00A0', U'\u00FF', U'\u2029', U'\u202F',
                     U'\u2065', U'\u206A', U'\uFFFD'}) {
    cases.push_back({utf8(c), utf8(c)});
  }
  expectWritten(cases);
}

// Text that is not UTF-8 is written as U+FFFD, which is left as it is; the
// escaped code points next to it are still escaped.
TEST(TerminalJsonTest, ReplacesTextThatIsNotUtf8) {
  const Json value = "\xC2\x9B\xFF\xC2\xE2\x80\xAE";
  EXPECT_EQ(terminalJson(value, -1), "\"\\u009b\uFFFD\uFFFD\\u202e\"");
}

TEST(TerminalJsonTest, WritesOtherValuesAsTheLibraryDoes) {
  const Json value = Json::parse(
      R"({"count": 3, "ratio": -0.5, "none": null, "yes": true, "list": [], "object": {}})");
  EXPECT_EQ(terminalJson(value, -1), value.dump(-1));
  EXPECT_EQ(terminalJson(value, 2), value.dump(2));
  EXPECT_EQ(terminalJson(value, 0), value.dump(0));
}

}  // namespace
}  // namespace dudaruv_host
