/*
 * Tests SharoApi's reply transformation. Each test feeds a body through transform() and checks the
 * share URL built from it, the fields left out, the nesting limit on templates, and the errors for
 * refused bodies, callback arguments and share schemes. The fixture initialises the SDK before
 * each test. The last test checks that instances live in shared pointers, so a request can keep
 * one alive.
 */
#include "platform/sdk/sharo/sharo_api.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/common/json_document.h"
#include "platform/sdk/common/quoba_sdk.h"

namespace quoba {
namespace {

using foundation::Json;
using Fields = std::vector<std::pair<std::string, std::string>>;
using TextMap = std::map<std::string, std::string>;

// Records what the completion received and how often, so tests can check it ran exactly once.
struct Outcome {
  int calls = 0;
  std::optional<SharoResult> result;
  Error error;
};

// The transformation calls its completion before returning, so outcome is still in scope when the
// lambda writes to it; the 200 response given is never looked at.
Outcome transform(const std::optional<foundation::Data>& body,
                  const std::optional<TextMap>& callbackArgs = std::nullopt,
                  const std::string& targetAppKey = "target-key") {
  Outcome outcome;
  SharoApi::shared().transformResponseToSharoResult(
      HttpResponse{200, {}, "http://127.0.0.1/"}, body, targetAppKey, callbackArgs,
      [&](std::optional<SharoResult> result, Error error) {
        ++outcome.calls;
        outcome.result = std::move(result);
        outcome.error = std::move(error);
      });
  return outcome;
}

class SharoApiTest : public ::testing::Test {
 protected:
  void SetUp() override { QuobaSDK::shared().initSDK("app-key"); }
};

TEST_F(SharoApiTest, BuildsTheShareUrlFromTheReply) {
  // Every optional field is set here. The "&" and "=" in the texts show that query values are
  // percent-encoded and come back whole through queryItems.
  const Json reply = {{"template_id", 42},
                      {"template_args", {{"name", "민수 & co"}}},
                      {"template_msg", {{"object_type", "text"}, {"text", "hi=1&x"}}},
                      {"warning_msg", {{"template_object.link", "no web_url"}}},
                      {"argument_msg", Json::object()}};
  Outcome outcome = transform(reply.dump(), TextMap{{"order", "7"}});
  ASSERT_EQ(outcome.calls, 1);
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  ASSERT_TRUE(outcome.result);
  const foundation::URL& url = outcome.result->url;
  EXPECT_EQ(url.scheme(), Hosts::kPeltoSharo);
  EXPECT_EQ(url.host(), "send");
  // The order is fixed: appkey and linkver first, then template_id, template_args and
  // template_json, with lcba last, matching the order the builder appends them.
  EXPECT_EQ(url.queryItems(),
            (Fields{{"appkey", "target-key"},
                    {"linkver", "4.0"},
                    {"template_id", "42"},
                    {"template_args", R"({"name":"민수 & co"})"},
                    {"template_json", R"({"object_type":"text","text":"hi=1&x"})"},
                    {"lcba", R"({"order":"7"})"}}));
  EXPECT_EQ(outcome.result->warningMsg, (TextMap{{"template_object.link", "no web_url"}}));
  // An empty argument_msg stays an empty map rather than becoming absent.
  EXPECT_EQ(outcome.result->argumentMsg, TextMap{});
  // encodeRecord writes the URL as its absolute string.
  EXPECT_EQ(encodeRecord(*outcome.result),
            (Json{{"url", url.absoluteString()},
                  {"warningMsg", {{"template_object.link", "no web_url"}}},
                  {"argumentMsg", Json::object()}}));
}

TEST_F(SharoApiTest, LeavesOutWhatTheReplyAndTheCallerDidNotGive) {
  // The last entry of this host set sets the share scheme to sandbox-sharo, so the URL's scheme
  // can be checked exactly.
  QuobaSDK::shared().initSDK(
      "app-key", Hosts("127.0.0.1:1", Hosts::kVapi, Hosts::kAuth, Hosts::kQauth, Hosts::kPeltoAuth,
                       Hosts::kChannel, "sandbox-sharo"));
  Outcome outcome = transform(R"({"template_msg":{"object_type":"feed"}})");
  ASSERT_TRUE(outcome.result);
  // Only the three fields that are always present appear, and the template's braces, quotes and
  // colon are percent-encoded.
  EXPECT_EQ(outcome.result->url.absoluteString(),
            "sandbox-sharo://send?appkey=target-key&linkver=4.0&template_json="
            "%7B%22object_type%22%3A%22feed%22%7D");
  EXPECT_FALSE(outcome.result->warningMsg);
  EXPECT_FALSE(outcome.result->argumentMsg);
  // Absent warning and argument maps are left out of the encoding.
  EXPECT_EQ(encodeRecord(*outcome.result), (Json{{"url", outcome.result->url.absoluteString()}}));
}

TEST_F(SharoApiTest, TemplatesNestedUpToTheDepthLimitWriteBackWhole) {
  // The reply and "template_msg" take two levels of the limit.
  const auto nested = [](std::size_t arrays) {
    // Builds {"t":…} holding the given number of nested arrays around 0.
    return R"({"t":)" + std::string(arrays, '[') + "0" + std::string(arrays, ']') + "}";
  };
  // With kMaxDepth - 2 arrays, the reply is at the parser's limit once the two levels noted above
  // are counted. One more array goes past the limit and is reported as not a template.
  const std::size_t fits = JsonDocument::kMaxDepth - 2;
  Outcome deepest = transform(R"({"template_msg":)" + nested(fits) + "}");
  ASSERT_TRUE(deepest.result);
  // At the limit, the template's text comes back unchanged.
  EXPECT_EQ(deepest.result->url.params()->at("template_json"), nested(fits));

  Outcome deeper = transform(R"({"template_msg":)" + nested(fits + 1) + "}");
  EXPECT_FALSE(deeper.result);
  ASSERT_NE(deeper.error, nullptr);
  EXPECT_EQ(deeper.error->message(), "The sharing reply is not a sharing template.");
}

TEST_F(SharoApiTest, RepliesThatAreNotASharingTemplateFailClearly) {
  struct Case {
    const char* name;
    std::optional<foundation::Data> body;
    const char* message;
  };
  // Every case is an API failure. Only the absent body has its own message; every other case reads
  // as not a template.
  const Case cases[] = {
      {"no body", std::nullopt, "The sharing reply has no body."},
      {"not JSON", "<html>", "The sharing reply is not a sharing template."},
      {"not UTF-8", "{\"template_msg\":{\"text\":\"\xFF\"}}",
       "The sharing reply is not a sharing template."},
      {"an array", "[]", "The sharing reply is not a sharing template."},
      {"no template", R"({"template_id":1})", "The sharing reply is not a sharing template."},
      {"template not an object", R"({"template_msg":"x"})",
       "The sharing reply is not a sharing template."},
      {"template id not an integer", R"({"template_msg":{},"template_id":"1"})",
       "The sharing reply is not a sharing template."},
      {"template id beyond 64 bits", R"({"template_msg":{},"template_id":18446744073709551616})",
       "The sharing reply is not a sharing template."},
      {"template with a number beyond 64 bits", R"({"template_msg":{"n":[1,1e400]}})",
       "The sharing reply is not a sharing template."},
      {"warnings not texts", R"({"template_msg":{},"warning_msg":{"a":1}})",
       "The sharing reply is not a sharing template."},
  };
  for (const Case& c : cases) {
    Outcome outcome = transform(c.body);
    EXPECT_EQ(outcome.calls, 1) << c.name;
    EXPECT_FALSE(outcome.result) << c.name;
    ASSERT_NE(outcome.error, nullptr) << c.name;
    EXPECT_EQ(outcome.error->kind(), SdkError::Kind::ApiFailed) << c.name;
    EXPECT_EQ(outcome.error->message(), c.message) << c.name;
  }
}

TEST_F(SharoApiTest, CallbackArgumentsThatAreNotUtf8AreRefusedNotDropped) {
  // Callback arguments that cannot be written as JSON produce a BadParameter client error, not an
  // API failure, and the lcba field is not silently dropped.
  Outcome outcome = transform(R"({"template_msg":{}})", TextMap{{"k", "\xC3"}});
  ASSERT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.result);
  ASSERT_NE(outcome.error, nullptr);
  EXPECT_EQ(
      outcome.error->getClientError(),
      std::make_pair(ClientFailureReason::BadParameter,
                     std::string("The server callback arguments cannot be written as JSON.")));
}

TEST_F(SharoApiTest, AShareSchemeThatIsNotAUrlSchemeFails) {
  // Each scheme fails isUrlScheme: it is empty, starts with a digit, contains ":" and "/", or
  // contains a space.
  for (const std::string scheme : {"", "1abc", "evil://x/", "a b"}) {
    QuobaSDK::shared().initSDK(
        "app-key", Hosts(Hosts::kQapi, Hosts::kVapi, Hosts::kAuth, Hosts::kQauth, Hosts::kPeltoAuth,
                         Hosts::kChannel, scheme));
    Outcome outcome = transform(R"({"template_msg":{}})");
    EXPECT_FALSE(outcome.result) << scheme;
    ASSERT_NE(outcome.error, nullptr) << scheme;
    EXPECT_EQ(outcome.error->getClientError()->first, ClientFailureReason::BadParameter);
  }
}

TEST_F(SharoApiTest, InstancesAreSharedPointersSoRequestsCanKeepThemAlive) {
  EXPECT_EQ(&SharoApi::shared(), &SharoApi::shared());
  // shared_from_this works on shared() because that instance is held by a shared_ptr, and it
  // returns the same object.
  std::shared_ptr<SharoApi> kept = SharoApi::shared().shared_from_this();
  EXPECT_EQ(kept.get(), &SharoApi::shared());

  std::weak_ptr<SharoApi> watch;
  {
    // A created instance is separate from shared() and ends with its last owner, as the expired
    // weak_ptr shows.
    std::shared_ptr<SharoApi> own = SharoApi::create();
    watch = own;
    EXPECT_NE(own.get(), &SharoApi::shared());
  }
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace quoba
