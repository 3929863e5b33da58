/*
 * Tests FeedTemplate output. A full template and one without a description are compared against
 * parsed JSON. A table of templates, each with a single defect, must each give no object.
 * content() is a valid block, so every table case differs from a passing template in exactly one
 * field.
 */
#include "platform/sdk/template/feed_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/json.h"

namespace quoba {
namespace {

using foundation::Json;

// Holds only a web URL, so the expected link objects contain just "web_url".
const Link kLink{"https://shop.example/item", std::nullopt};

Content content() {
  return Content{"Autumn sale", "https://img.example/a.png", "Up to 50%", kLink};
}

TEST(FeedTemplateTest, WritesContentAndButtonsInOrder) {
  FeedTemplate feed(content(), {Button{"Open", kLink},
                                Button{"App", Link{std::nullopt, "https://m.shop.example"}}});
  EXPECT_EQ(feed.toJsonObject(), Json::parse(R"({
    "object_type": "feed",
    "content": {"title": "Autumn sale", "image_url": "https://img.example/a.png",
                "description": "Up to 50%", "link": {"web_url": "https://shop.example/item"}},
    "buttons": [{"title": "Open", "link": {"web_url": "https://shop.example/item"}},
                {"title": "App", "link": {"mobile_web_url": "https://m.shop.example"}}]})"));

  // After the reset the "description" key must be absent, not null.
  Content bare = content();
  bare.description.reset();
  EXPECT_EQ(FeedTemplate(bare).toJsonObject(), Json::parse(R"({
    "object_type": "feed",
    "content": {"title": "Autumn sale", "image_url": "https://img.example/a.png",
                "link": {"web_url": "https://shop.example/item"}}})"));
}

TEST(FeedTemplateTest, NoObjectWhenAnyPartIsMissingOrTextIsNotUtf8) {
  // Copies the valid content, applies one change, and wraps it with no buttons, so any failure can
  // only come from the content.
  auto with = [](auto change) {
    Content value = content();
    change(value);
    return FeedTemplate(value);
  };
  struct Case {
    const char* name;
    FeedTemplate value;
  };
  // Button cases keep the content valid, so these isolate button failures, including one from the
  // text check alone.
  const Case cases[] = {
      {"empty title", with([](Content& c) { c.title.clear(); })},
      {"empty image URL", with([](Content& c) { c.imageUrl.clear(); })},
      {"content link without URLs", with([](Content& c) { c.link = Link{}; })},
      {"description not UTF-8", with([](Content& c) { c.description = "\xFF"; })},
      {"button without title", FeedTemplate(content(), {Button{"", kLink}})},
      {"button link without URLs", FeedTemplate(content(), {Button{"Open", Link{}}})},
      {"button title not UTF-8", FeedTemplate(content(), {Button{"\xED\xA0\x80", kLink}})},
  };
  for (const Case& c : cases) {
    // The case name is streamed so a failure says which defect slipped through.
    EXPECT_EQ(c.value.toJsonObject(), std::nullopt) << c.name;
  }
}

}  // namespace
}  // namespace quoba
