#include "platform/sdk/common/json_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quoba {
namespace {

using foundation::Json;
using Kind = JsonNode::Kind;

TEST(JsonDocumentTest, MembersKeepWireOrderKeysAndNesting) {
  const auto document = JsonDocument::parse(
      R"({"z_key":{"deep":[1,[2,[]],{}]},"a":[],"b":"t\u00e9\ud83d\ude00","a":null})");
  ASSERT_TRUE(document);
  const JsonNode root = document->root();
  ASSERT_TRUE(root.isObject());
  EXPECT_EQ(root.size(), 4u);
  std::vector<std::string> keys;
  for (const JsonNode member : root) keys.emplace_back(member.key());
  // Sibling steps skip whole subtrees; duplicate keys stay as sent.
  EXPECT_EQ(keys, (std::vector<std::string>{"z_key", "a", "b", "a"}));

  const JsonNode deep = *(*root.begin()).begin();
  ASSERT_TRUE(deep.isArray());
  EXPECT_EQ(deep.size(), 3u);
  std::vector<Kind> kinds;
  for (const JsonNode element : deep) kinds.push_back(element.kind());
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Unsigned, Kind::Array, Kind::Object}));

  auto it = root.begin();
  ++it;
  EXPECT_EQ((*it).size(), 0u);
  EXPECT_TRUE((*it).begin() == (*it).end());
  ++it;
  EXPECT_EQ((*it).text(), "t\xc3\xa9\xf0\x9f\x98\x80");
}

TEST(JsonDocumentTest, NumbersKeepTheirKind) {
  const struct {
    const char* text;
    Kind kind;
    double number;
  } cases[] = {
      {"0", Kind::Unsigned, 0},
      {"18446744073709551615", Kind::Unsigned, 18446744073709551615.0},
      {"-9223372036854775808", Kind::Integer, -9223372036854775808.0},
      {"1.0", Kind::Float, 1.0},
      {"-2.5e2", Kind::Float, -250.0},
      {"18446744073709551616", Kind::Float, 18446744073709551616.0},
  };
  for (const auto& c : cases) {
    const auto document = JsonDocument::parse(c.text);
    ASSERT_TRUE(document) << c.text;
    EXPECT_EQ(document->root().kind(), c.kind) << c.text;
    EXPECT_EQ(document->root().number(), c.number) << c.text;
  }
  EXPECT_EQ(JsonDocument::parse("-1")->root().integer(), -1);
  EXPECT_EQ(JsonDocument::parse("18446744073709551615")->root().unsignedInteger(),
            18446744073709551615u);
}

TEST(JsonDocumentTest, ToJsonGivesTheSameValue) {
  const std::string text =
      R"({"msg":{"object_type":"feed","n":[-1,2,3.5,true,false,null],"e":{},"s":"x\"y"}})";
  const auto document = JsonDocument::parse(text);
  ASSERT_TRUE(document);
  const Json json = document->root().toJson();
  EXPECT_EQ(json, Json::parse(text));
  EXPECT_TRUE(json["msg"]["n"][1].is_number_unsigned());
  EXPECT_TRUE(json["msg"]["n"][0].is_number_integer());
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
  };
  for (const std::string& text : texts) EXPECT_FALSE(JsonDocument::parse(text)) << text;
}

}  // namespace
}  // namespace quoba
