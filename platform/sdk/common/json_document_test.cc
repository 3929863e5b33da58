#include "platform/sdk/common/json_document.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quoba {
namespace {

using Kind = JsonNode::Kind;

// Equal bit for bit, so that -0.0 is told from 0.0.
bool sameDouble(double left, double right) { return std::memcmp(&left, &right, sizeof left) == 0; }

// The decimal digits of `digits` multiplied `times` times by `factor` (at
// most 9): a power written out in full.
std::string multiplied(std::string digits, int factor, int times) {
  for (int i = 0; i < times; ++i) {
    int carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
      const int product = (*digit - '0') * factor + carry;
      *digit = static_cast<char>('0' + product % 10);
      carry = product / 10;
    }
    if (carry != 0) digits.insert(digits.begin(), static_cast<char>('0' + carry));
  }
  return digits;
}

// `depth` nested arrays (or objects, under the key "k") around 1.
std::string nested(std::size_t depth, bool objects) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += objects ? "{\"k\":" : "[";
  text += "1";
  for (std::size_t i = 0; i < depth; ++i) text += objects ? "}" : "]";
  return text;
}

TEST(JsonDocumentTest, MembersKeepWireOrderKeysAndNesting) {
  const auto document = JsonDocument::parse(
      R"({"z_key":{"deep":[1,[2,[]],{}]},"a":[],"b":"t\u00e9\ud83d\ude00","a":null})");
  ASSERT_TRUE(document);
  const JsonNode root = document->root();
  ASSERT_TRUE(root.isObject());
  EXPECT_EQ(root.size(), 4u);
  std::vector<std::string> keys;
  std::vector<Kind> kinds;
  for (const auto& [key, value] : root.members()) {
    keys.emplace_back(key);
    kinds.push_back(value.kind());
  }
  // Sibling steps skip whole subtrees; duplicate keys stay as sent.
  EXPECT_EQ(keys, (std::vector<std::string>{"z_key", "a", "b", "a"}));
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Object, Kind::Array, Kind::String, Kind::Null}));

  const JsonNode deep = (*(*root.members().begin()).value.members().begin()).value;
  ASSERT_TRUE(deep.isArray());
  EXPECT_EQ(deep.size(), 3u);
  kinds.clear();
  for (const JsonNode element : deep.elements()) kinds.push_back(element.kind());
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Integer, Kind::Array, Kind::Object}));

  auto it = root.members().begin();
  ++it;
  EXPECT_EQ((*it).value.size(), 0u);
  EXPECT_TRUE((*it).value.elements().begin() == (*it).value.elements().end());
  ++it;
  EXPECT_EQ((*it).value.text(), "t\xc3\xa9\xf0\x9f\x98\x80");
  // Other kinds have no elements or members.
  EXPECT_TRUE((*it).value.members().begin() == (*it).value.members().end());
  EXPECT_EQ((*it).value.size(), 0u);
}

TEST(JsonDocumentTest, NumbersKeepTheirKind) {
  const struct {
    const char* text;
    Kind kind;
    double number;
  } cases[] = {
      {"0", Kind::Integer, 0},
      {"-9223372036854775808", Kind::Integer, -9223372036854775808.0},
      {"9223372036854775808", Kind::Unsigned, 9223372036854775808.0},
      {"18446744073709551615", Kind::Unsigned, 18446744073709551615.0},
      {"1.0", Kind::Float, 1.0},
      {"-2.5e2", Kind::Float, -250.0},
      {"-0", Kind::Integer, 0},
      // Below the smallest double: zero with the number's sign, however
      // long the exponent.
      {"1e-400", Kind::Float, 0},
      {"-1e-400", Kind::Float, -0.0},
      {"30.1e-2922337203685477580800", Kind::Float, 0},
      // A number without fraction or exponent is a whole number: beyond the
      // 64-bit integers it is out of range (read as 0), even where a double
      // holds it. One with a fraction or exponent is a double, out of range
      // only beyond the finite doubles.
      {"100000000000000000000", Kind::OutOfRange, 0},
      {"100000000000000000000.0", Kind::Float, 1e20},
      {"1e20", Kind::Float, 1e20},
      {"18446744073709551616.0", Kind::Float, 18446744073709551616.0},
      {"-9223372036854775809e0", Kind::Float, -9223372036854775808.0},
      {"1.7976931348623157e308", Kind::Float, 1.7976931348623157e308},
      {"1.8e308", Kind::OutOfRange, 0},
      {"-1.8e308", Kind::OutOfRange, 0},
  };
  for (const auto& c : cases) {
    const auto document = JsonDocument::parse(c.text);
    ASSERT_TRUE(document) << c.text;
    EXPECT_EQ(document->root().kind(), c.kind) << c.text;
    EXPECT_TRUE(sameDouble(document->root().number(), c.number)) << c.text;
  }
  // A long number reads as exactly as a short one.
  const std::string longNumber = "0." + std::string(300, '0') + "1";
  const auto longDocument = JsonDocument::parse(longNumber);
  ASSERT_TRUE(longDocument);
  EXPECT_EQ(longDocument->root().kind(), Kind::Float);
  EXPECT_EQ(longDocument->root().number(), 1e-301);
  EXPECT_EQ(JsonDocument::parse("-1")->root().integer(), -1);
  EXPECT_EQ(JsonDocument::parse("18446744073709551615")->root().unsignedInteger(),
            18446744073709551615u);
}

TEST(JsonDocumentTest, NumbersAtTheEdgesOfDoublesRoundToTheNearest) {
  // The halfway points between the largest double and 2^1024, and between
  // 0 and the smallest double, written out in full (hundreds of digits).
  const std::string aboveLargest = multiplied("18014398509481983", 2, 970);  // 2^1024 - 2^970
  const std::string belowSmallest = multiplied("1", 5, 1075);                // 2^-1075, as e-1075
  std::string justUnder = aboveLargest;
  --justUnder.back();  // the product is even: its last digit is not 0
  justUnder += "." + std::string(500, '9');
  const struct {
    std::string text;
    Kind kind;
    double number;  // 0 for OutOfRange
  } cases[] = {
      // Ties go to the even neighbour; 17 and more digits round once.
      {"9007199254740993.0", Kind::Float, 9007199254740992.0},
      {"9007199254740995.0", Kind::Float, 9007199254740996.0},
      {"3.21343875409479870e-20", Kind::Float, 3.2134387540947987e-20},
      {"123456789012345678.9", Kind::Float, 123456789012345680.0},
      {"2.2250738585072011e-308", Kind::Float, 2.2250738585072009e-308},
      // The largest double, and what still rounds to it.
      {"1.7976931348623158e308", Kind::Float, 1.7976931348623157e308},
      {"1.7976931348623159e308", Kind::OutOfRange, 0},
      {aboveLargest + ".0", Kind::OutOfRange, 0},
      {justUnder, Kind::Float, 1.7976931348623157e308},
      // The smallest double, and what rounds to it or to zero.
      {"4.9406564584124654e-324", Kind::Float, 4.9406564584124654e-324},
      {"2.4703282292062328e-324", Kind::Float, 4.9406564584124654e-324},
      {"2.4703282292062327e-324", Kind::Float, 0},
      {"-2.4e-324", Kind::Float, -0.0},
      {belowSmallest + "e-1075", Kind::Float, 0},
      {belowSmallest + ".0000000001e-1075", Kind::Float, 4.9406564584124654e-324},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const auto document = JsonDocument::parse(c.text);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->root().kind(), c.kind);
    EXPECT_TRUE(sameDouble(document->root().number(), c.number)) << document->root().number();
  }
}

TEST(JsonDocumentTest, NumbersBeyondWhatIsHeldAreKeptOutOfRange) {
  for (const char* number :
       {"18446744073709551616", "99999999999999999999", "1e400", "-1e400", "-9223372036854775809",
        "1.5e99999", "123456789012345678901234567890"}) {
    SCOPED_TRACE(number);
    const auto alone = JsonDocument::parse(number);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->root().kind(), Kind::OutOfRange);
    EXPECT_FALSE(alone->root().isNumber());
    EXPECT_FALSE(alone->root().isNull());
    // Among other values, real nulls and numbers stay what they are.
    const std::string text = std::string("[null,") + number + R"(,1,{"n":null,"x":)" + number +
                             R"(,"y":2.5},null,")" + number + "\"]";
    const auto document = JsonDocument::parse(text);
    ASSERT_TRUE(document);
    std::vector<Kind> kinds;
    for (const JsonNode element : document->root().elements()) kinds.push_back(element.kind());
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Null, Kind::OutOfRange, Kind::Integer, Kind::Object,
                                        Kind::Null, Kind::String}));
    kinds.clear();
    auto object = document->root().elements().begin();
    for (int i = 0; i < 3; ++i) ++object;
    for (const auto& member : (*object).members()) {
      kinds.push_back(member.value.kind());
    }
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Null, Kind::OutOfRange, Kind::Float}));
    // The text of a value that holds one is not kept; its neighbours write.
    EXPECT_FALSE(document->root().toJsonText());
    EXPECT_FALSE((*object).toJsonText());
    EXPECT_EQ((*document->root().elements().begin()).toJsonText(), "null");
    auto after = object;
    EXPECT_EQ((*++after).toJsonText(), "null");
  }
}

TEST(JsonDocumentTest, JsonTextKeepsTheWireForm) {
  const auto document = JsonDocument::parse(
      R"( {"msg": {"z":1, "a":[-1, 2, 3.5, true, false, null], "e": {}, "s": "x\"y\n한", "z":2}} )");
  ASSERT_TRUE(document);
  EXPECT_EQ((*document->root().members().begin()).value.toJsonText(),
            R"({"z":1,"a":[-1,2,3.5,true,false,null],"e":{},"s":"x\"y\n한","z":2})");
}

TEST(JsonDocumentTest, JsonTextWritesNumbersThatReadBackExactly) {
  // Numbers are written as simdjson's writer writes them: at most 17
  // significant digits, usually the fewest that read back (3.2134387540947987e-20
  // takes 17 where 3.213438754094799e-20 reads back too). These bytes go to
  // the server in the sharing template, so they stay as they are.
  const std::string text =
      "[3.21343875409479870e-20,0.1,1e20,-0.0,1.5,5e-324,1.7976931348623157e308,2.5e-5,-1e-400]";
  const auto document = JsonDocument::parse(text);
  ASSERT_TRUE(document);
  const std::optional<std::string> written = document->root().toJsonText();
  EXPECT_EQ(written,
            "[3.2134387540947987e-20,0.1,1e+20,-0.0,1.5,5e-324,1.7976931348623157e+308,"
            "2.5e-05,-0.0]");
  ASSERT_TRUE(written);
  const auto again = JsonDocument::parse(*written);
  ASSERT_TRUE(again);
  auto back = again->root().elements().begin();
  for (const JsonNode number : document->root().elements()) {
    EXPECT_TRUE(sameDouble((*back).number(), number.number())) << number.number();
    ++back;
  }
}

TEST(JsonDocumentTest, DenseTextsParseWhole) {
  // The document is sized by what the parser finds in the text; texts made
  // of nothing but the smallest values need the most of it for their size.
  const auto repeat = [](const std::string& item, std::size_t count, char open, char close) {
    std::string text(1, open);
    for (std::size_t i = 0; i < count; ++i) text += (i ? "," : "") + item;
    return text + close;
  };
  const std::string texts[] = {
      repeat("0", 5000, '[', ']'),
      repeat("\"\"", 5000, '[', ']'),
      repeat("\"\":0", 3000, '{', '}'),
      repeat("[]", 3000, '[', ']'),
      repeat("{}", 3000, '[', ']'),
      repeat("\"\xea\xb0\x80\xf0\x9f\x98\x80\"", 2000, '[', ']'),
      "7",
      "\"\"",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 20));
    // Without spare capacity (a padded copy is parsed) and with it.
    std::string exact = text;
    exact.shrink_to_fit();
    std::string spare = text;
    spare.reserve(text.size() + 100);
    for (const std::string* body : {&exact, &spare}) {
      const auto document = JsonDocument::parse(*body);
      ASSERT_TRUE(document);
      EXPECT_EQ(document->root().toJsonText(), text);
    }
  }
  // Escapes unescape to fewer bytes than they take on the wire.
  const auto escaped = JsonDocument::parse(repeat("\"\\u00e9\\n\\ud83d\\ude00\"", 2000, '[', ']'));
  ASSERT_TRUE(escaped);
  EXPECT_EQ(escaped->root().toJsonText(),
            repeat("\"\xc3\xa9\\n\xf0\x9f\x98\x80\"", 2000, '[', ']'));
}

TEST(JsonDocumentTest, RefusesWhatIsNotOneJsonValue) {
  const std::string texts[] = {
      "",
      "  ",
      "{",
      "[1,]",
      "{\"a\":1} x",
      "nul",
      "'a'",
      "\"\xff\"",          // not UTF-8
      "\"\xe2\x82\"",      // truncated sequence
      "\"\xed\xa0\x80\"",  // encoded surrogate
      "[\"\\ud800\"]",     // lone surrogate escape
      std::string("\"a\0b\"", 5),
      // Numbers that are not JSON, also beside one too large to hold.
      "[01]",
      "[1.]",
      "[-]",
      "[1e+]",
      "[.5]",
      "[1e400,01]",
      "[99999999999999999999x]",
      // Literals are whole words, followed by white space or structure.
      "true\"a\"",
      "[truefalse]",
      "nullx",
      "[1\"a\"]",
      // A backslash belongs in a string, and starts a known escape.
      "[\\]",
      "\"\\x\"",
      "\"\\u00G0\"",
  };
  for (const std::string& text : texts) EXPECT_FALSE(JsonDocument::parse(text)) << text;
}

TEST(JsonDocumentTest, EscapedKeysAndTextsReadUnescapedInAnyOrder) {
  const auto document = JsonDocument::parse(
      R"({"plain":"a","k\u0065y":"line\nbreak","x":["\"q\"","\\",","],"s\/t":"\ud83d\ude00"})");
  ASSERT_TRUE(document);
  std::vector<std::pair<std::string, std::string>> members;
  for (const auto& [key, value] : document->root().members()) {
    if (value.isString()) members.emplace_back(key, value.text());
  }
  // Texts are read after, before and between escaped ones.
  EXPECT_EQ(members, (std::vector<std::pair<std::string, std::string>>{
                         {"plain", "a"}, {"key", "line\nbreak"}, {"s/t", "\xf0\x9f\x98\x80"}}));
  std::vector<std::string> texts;
  auto list = document->root().members().begin();
  ++list;
  ++list;
  ASSERT_EQ((*list).key, "x");
  for (const JsonNode element : (*list).value.elements()) texts.emplace_back(element.text());
  EXPECT_EQ(texts, (std::vector<std::string>{"\"q\"", "\\", ","}));
}

TEST(JsonDocumentTest, DocumentsOfOneThreadLiveSideBySide) {
  // A live document holds the thread's kept index; a second parse on the
  // same thread gets its own, and both stay readable.
  std::optional<JsonDocument> first = JsonDocument::parse(R"(["first",1])");
  std::optional<JsonDocument> second = JsonDocument::parse(R"({"second":[true]})");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->root().toJsonText(), R"(["first",1])");
  EXPECT_EQ(second->root().toJsonText(), R"({"second":[true]})");
  // A document freed on another thread hands the index back.
  std::thread([moved = std::move(first)]() mutable { moved.reset(); }).join();
  second.reset();
  for (int round = 0; round < 3; ++round) {
    const auto again = JsonDocument::parse(R"({"a":"\u0062"})");
    ASSERT_TRUE(again);
    EXPECT_EQ((*again->root().members().begin()).value.text(), "b");
  }
}

TEST(JsonDocumentTest, ThreadsParseAtOnceEachWithItsOwnParser) {
  // Each thread keeps its parser between parses; texts that grow and
  // shrink on several threads at once still parse whole.
  const auto listOf = [](int thread, int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
      text += (i ? ",\"" : "\"") + std::to_string(thread) + "-" + std::to_string(i) + "\"";
    }
    return text + "]";
  };
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([thread, &listOf, &wrong] {
      for (int round = 0; round < 50; ++round) {
        const std::string text = listOf(thread, (round * 37 + thread * 11) % 300);
        const auto document = JsonDocument::parse(text);
        if (!document || document->root().toJsonText() != text) ++wrong[thread];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST(JsonDocumentTest, NestingIsBoundedAtTheDepthLimit) {
  constexpr std::size_t kLimit = JsonDocument::kMaxDepth;
  const struct {
    std::size_t depth;
    bool parses;
  } cases[] = {
      {kLimit - 1, true},
      {kLimit, true},
      {kLimit + 1, false},
      {100'000, false},
  };
  for (const auto& c : cases) {
    for (bool objects : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.depth << (objects ? " objects" : " arrays"));
      const auto document = JsonDocument::parse(nested(c.depth, objects));
      ASSERT_EQ(document.has_value(), c.parses);
      if (!document) continue;
      // The innermost value is there, and the text writes back whole.
      JsonNode node = document->root();
      for (std::size_t i = 0; i < c.depth; ++i) {
        node = objects ? (*node.members().begin()).value : *node.elements().begin();
      }
      EXPECT_EQ(node.integer(), 1);
      EXPECT_EQ(document->root().toJsonText(), nested(c.depth, objects));
    }
  }
  // An empty array or object counts as a level too.
  std::string emptyBelow = nested(kLimit, false);
  emptyBelow.replace(emptyBelow.find('1'), 1, "[]");
  EXPECT_FALSE(JsonDocument::parse(emptyBelow));
  // Arrays and objects count alike.
  std::string mixed = nested(kLimit / 2, true);
  mixed.replace(mixed.find('1'), 1, nested(kLimit / 2, false));
  EXPECT_TRUE(JsonDocument::parse(mixed));
  mixed.replace(mixed.find('1'), 1, "[1]");
  EXPECT_FALSE(JsonDocument::parse(mixed));
}

}  // namespace
}  // namespace quoba
