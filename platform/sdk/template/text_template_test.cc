/*
 * Tests TextTemplate output. A template with every field is checked, then partial ones showing
 * that absent fields are omitted rather than nulled. A table lists templates that must give no
 * object, because a required field is missing or some text is not UTF-8.
 */
#include "platform/sdk/template/text_template.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/foundation/json.h"

namespace quoba {
namespace {

using foundation::Json;

// Both URLs are set, so the full expectation includes both link keys.
const Link kLink{"https://shop.example/item", "https://m.shop.example/item"};

TEST(TextTemplateTest, WritesEveryFieldWithItsObjectType) {
  TextTemplate full("새 상품 a&b", kLink, "보기");
  EXPECT_EQ(full.toJsonObject(), Json::parse(R"({
    "object_type": "text", "text": "새 상품 a&b", "button_title": "보기",
    "link": {"web_url": "https://shop.example/item",
             "mobile_web_url": "https://m.shop.example/item"}})"));

  // Absent fields are left out, never written as null; an empty button
  // title is still a title.
  TextTemplate partial("hi", Link{std::nullopt, "https://m.shop.example"}, "");
  EXPECT_EQ(partial.toJsonObject(), Json::parse(R"({
    "object_type": "text", "text": "hi", "button_title": "",
    "link": {"mobile_web_url": "https://m.shop.example"}})"));
  TextTemplate noButton("hi", Link{"https://shop.example", std::nullopt});
  // Dereferenced without a check because text and link are valid here, so an object is expected.
  EXPECT_FALSE(noButton.toJsonObject()->contains("button_title"));
}

TEST(TextTemplateTest, NoObjectWhenARequiredFieldIsMissingOrTextIsNotUtf8) {
  // This string, which the case names treat as not UTF-8, is reused in the text, a URL and the
  // button title. That shows each place is checked, even though Link itself writes URLs as given.
  const std::string badUtf8 = "caf\xC3";
  struct Case {
    const char* name;
    TextTemplate value;
  };
  const Case cases[] = {
      {"empty text", TextTemplate("", kLink)},
      {"link without URLs", TextTemplate("hi", Link{})},
      {"text not UTF-8", TextTemplate(badUtf8, kLink)},
      {"URL not UTF-8", TextTemplate("hi", Link{"https://x.example/" + badUtf8, std::nullopt})},
      {"button title not UTF-8", TextTemplate("hi", kLink, badUtf8)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.toJsonObject(), std::nullopt) << c.name;
  }
}

}  // namespace
}  // namespace quoba
