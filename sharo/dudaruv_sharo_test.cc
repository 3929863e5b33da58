// The partner sharing calls end to end: libcurl against the fake platform
// server, checking the exact wire form of each call and what it delivers.
#include "sharo/dudaruv_sharo.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/json.h"
#include "platform/sdk/common/json_helpers.h"
#include "platform/sdk/template/text_template.h"
#include "testing/empty_completions.h"
#include "testing/sharo_test_support.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;
using testing::kSharoFixtureTemplateId;
using testing::ReceivedRequest;

// The template mixes non-ASCII text with '&' and '=', which must reach the server as data inside
// one form value, not as separators.
const TextTemplate kTemplate("오늘의 특가 a&b=c", Link{"https://shop.example/1", std::nullopt},
                             "보기");
// The reference text for every default form; value() throws during static initialisation if the
// template cannot be written.
const std::string kTemplateText = toJsonString(*kTemplate.toJsonObject()).value();

class DudaruvSharoTest : public SharoServerTest {
 protected:
  // Checks shared by every call that is sent: a POST with no query string, the calling app's key
  // in Authorization, and a form-encoded body.
  void expectSharingRequest(const ReceivedRequest& request, const std::string& path) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, path);
    EXPECT_TRUE(request.query.empty());
    EXPECT_EQ(request.header("authorization"), "QuobaAK " + credentials_.appKey);
    EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    // formOf keeps one entry per key, so a count below that of the raw form means some key was
    // sent more than once.
    EXPECT_EQ(formOf(request).size(), request.form.size()) << "a parameter was sent twice";
  }
};

TEST_F(DudaruvSharoTest, DefaultSharoSendsTheTemplateAndDeliversTheShareUrl) {
  SharoOutcome outcome = await([&](SharoResultCompletion done) {
    // Callback arguments are given so the test can show they reach the share URL as "lcba" while
    // staying out of the form.
    defaultSharo(*api_, "target-key", kTemplateText, TextMap{{"order", "17"}}, std::move(done));
  });
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  ASSERT_TRUE(outcome.value);

  const ReceivedRequest request = onlyRequest();
  expectSharingRequest(request, "/v2/api/sharo/default");
  // The callback arguments are never sent.
  EXPECT_EQ(formOf(request), (TextMap{{"sharo_ver", "4.0"},
                                      {"template_object", kTemplateText},
                                      {"target_app_key", "target-key"}}));

  const auto query = outcome.value->url.params().value();
  EXPECT_EQ(outcome.value->url.scheme(), Hosts::kPeltoSharo);
  EXPECT_EQ(query.at("appkey"), "target-key");
  // The template is compared after parsing, so the key order or spacing of the server's text does
  // not matter.
  EXPECT_EQ(Json::parse(query.at("template_json")), *kTemplate.toJsonObject());
  // "lcba" holds the callback map written as JSON text.
  EXPECT_EQ(query.at("lcba"), R"({"order":"17"})");
  EXPECT_EQ(outcome.value->warningMsg, TextMap{});
  // The fake api_ records each transformation call; exactly one, with the caller's target key and
  // callback arguments.
  ASSERT_EQ(api_->calls.size(), 1u);
  EXPECT_EQ(api_->calls[0].targetAppKey, "target-key");
  EXPECT_EQ(api_->calls[0].serverCallbackArgs, (TextMap{{"order", "17"}}));
}

TEST_F(DudaruvSharoTest, TheThreeDefaultFormsSendTheSameTemplateText) {
  // The Templatable, Json object and JSON-text overloads, run in turn; each must send exactly
  // kTemplateText.
  const std::function<void(SharoResultCompletion)> forms[] = {
      [&](SharoResultCompletion done) {
        defaultSharo(*api_, "t", kTemplate, std::nullopt, std::move(done));
      },
      [&](SharoResultCompletion done) {
        defaultSharo(*api_, "t", *kTemplate.toJsonObject(), std::nullopt, std::move(done));
      },
      [&](SharoResultCompletion done) {
        defaultSharo(*api_, "t", kTemplateText, std::nullopt, std::move(done));
      },
  };
  for (const auto& form : forms) {
    // Cleared before each form so that onlyRequest() sees this form's request alone.
    server_.clearReceived();
    SharoOutcome outcome = await(form);
    EXPECT_EQ(outcome.error, nullptr);
    EXPECT_EQ(onlyRequest().formValue("template_object"), kTemplateText);
  }
  ASSERT_EQ(api_->calls.size(), 3u);
  // The last form passed std::nullopt; absent callback arguments stay absent and do not turn into
  // an empty map.
  EXPECT_EQ(api_->calls[2].serverCallbackArgs, std::nullopt);
}

TEST_F(DudaruvSharoTest, AnAbsentTemplateTextIsLeftOutAndTheServerDecides) {
  SharoOutcome outcome = await([&](SharoResultCompletion done) {
    // The request still goes out without "template_object", and the server's 400 reaches the
    // caller unchanged.
    defaultSharo(*api_, "t", std::nullopt, std::nullopt, std::move(done));
  });
  const ReceivedRequest request = onlyRequest();
  expectSharingRequest(request, "/v2/api/sharo/default");
  EXPECT_EQ(formOf(request), (TextMap{{"sharo_ver", "4.0"}, {"target_app_key", "t"}}));
  EXPECT_FALSE(outcome.value);
  ASSERT_NE(outcome.error, nullptr);
  EXPECT_EQ(outcome.error->statusCode(), 400);
  EXPECT_EQ(outcome.error->message(), "invalid template_object");
  EXPECT_TRUE(api_->calls.empty()) << "a failed request never reaches the transformation";
}

// A template or arguments the caller gave that cannot be written would go
// out as a request missing that part: nothing is sent instead.
TEST_F(DudaruvSharoTest, UnwritableTemplatesAndArgumentsSendNothing) {
  // Seven calls, matched by index with keys[] below, so the two arrays must keep the same order.
  const std::function<void(SharoResultCompletion)> forms[] = {
      [&](SharoResultCompletion done) {  // a required field missing
        defaultSharo(*api_, "t", TextTemplate("", Link{"https://x.example", std::nullopt}),
                     std::nullopt, std::move(done));
      },
      [&](SharoResultCompletion done) {  // text that is not UTF-8
        // Built straight as Json, so it goes through defaultSharoWithObject and the writing check
        // there.
        defaultSharo(*api_, "t", Json{{"object_type", "text"}, {"text", "\xC3("}}, std::nullopt,
                     std::move(done));
      },
      [&](SharoResultCompletion done) {  // not an object
        defaultSharo(*api_, "t", Json::array({1, 2}), std::nullopt, std::move(done));
      },
      [&](SharoResultCompletion done) {
        scrapSharo(*api_, "t", "https://news.example", std::nullopt, TextMap{{"k", "\xFF"}},
                   std::nullopt, std::move(done));
      },
      [&](SharoResultCompletion done) {
        customSharo(*api_, "t", kSharoFixtureTemplateId, TextMap{{"\xFF", "v"}}, std::nullopt,
                    std::move(done));
      },
      [&](SharoResultCompletion done) {  // written into the share URL, never sent
        customSharo(*api_, "t", kSharoFixtureTemplateId, std::nullopt, TextMap{{"k", "\xC3"}},
                    std::move(done));
      },
      [&](SharoResultCompletion done) {
        defaultSharo(*api_, "t", std::optional<std::string>("\xFF"), std::nullopt, std::move(done));
      },
  };
  // Each refusal names the key whose value could not be written.
  const char* const keys[] = {"template_object", "template_object", "template_object",
                              "template_args",   "template_args",   "lcba",
                              "template_object"};
  // Each form must end in a client error BadParameter whose message holds its key in double
  // quotes.
  for (std::size_t i = 0; i < std::size(forms); ++i) {
    SharoOutcome outcome = await(forms[i]);
    EXPECT_FALSE(outcome.value);
    ASSERT_NE(outcome.error, nullptr);
    ASSERT_TRUE(outcome.error->getClientError());
    EXPECT_EQ(outcome.error->getClientError()->first, ClientFailureReason::BadParameter);
    EXPECT_NE(outcome.error->getClientError()->second.find(std::string("\"") + keys[i] + "\""),
              std::string::npos)
        << outcome.error->describe();
  }
  // Checked once after all seven: none reached the server or the transformation.
  EXPECT_TRUE(server_.received().empty());
  EXPECT_TRUE(api_->calls.empty());
}

TEST_F(DudaruvSharoTest, ScrapSharoSendsOnlyWhatIsGiven) {
  SharoOutcome full = await([&](SharoResultCompletion done) {
    // The URL has its own '?', '&' and non-ASCII text, which must arrive as one unchanged
    // "request_url" value.
    scrapSharo(*api_, "target-key", "https://news.example/a?b=1&c=한", kSharoFixtureTemplateId,
               TextMap{{"title", "제목 & more"}}, TextMap{{"cb", "1"}}, std::move(done));
  });
  ASSERT_EQ(full.error, nullptr) << full.error->describe();
  ReceivedRequest request = onlyRequest();
  expectSharingRequest(request, "/v2/api/sharo/scrap");
  EXPECT_EQ(formOf(request), (TextMap{{"sharo_ver", "4.0"},
                                      {"request_url", "https://news.example/a?b=1&c=한"},
                                      {"template_id", std::to_string(kSharoFixtureTemplateId)},
                                      {"target_app_key", "target-key"},
                                      {"template_args", R"({"title":"제목 & more"})"}}));
  // The fixture server's reply carries the template id and arguments, which the transformation
  // puts into the share URL.
  const auto query = full.value->url.params().value();
  EXPECT_EQ(query.at("template_id"), std::to_string(kSharoFixtureTemplateId));
  EXPECT_EQ(query.at("template_args"), R"({"title":"제목 & more"})");

  struct Case {
    const char* name;
    std::optional<TextMap> templateArgs;
    TextMap expectedForm;
  };
  const TextMap bare{{"sharo_ver", "4.0"},
                     {"request_url", "https://news.example"},
                     {"target_app_key", "target-key"}};
  TextMap withEmptyArgs = bare;
  // An empty map is written as "{}" and sent, unlike an absent one.
  withEmptyArgs["template_args"] = "{}";
  const Case cases[] = {
      {"no id, no arguments", std::nullopt, bare},
      {"an empty map is still sent", TextMap{}, withEmptyArgs},
  };
  for (const Case& c : cases) {
    server_.clearReceived();
    SharoOutcome outcome = await([&](SharoResultCompletion done) {
      scrapSharo(*api_, "target-key", "https://news.example", std::nullopt, c.templateArgs,
                 std::nullopt, std::move(done));
    });
    EXPECT_EQ(outcome.error, nullptr) << c.name;
    // The whole form is compared, which also shows that the absent template id sent no key.
    EXPECT_EQ(formOf(onlyRequest()), c.expectedForm) << c.name;
  }
}

TEST_F(DudaruvSharoTest, CustomSharoAlwaysSendsTheTemplateId) {
  SharoOutcome outcome = await([&](SharoResultCompletion done) {
    customSharo(*api_, "target-key", kSharoFixtureTemplateId, TextMap{{"name", "민수"}},
                std::nullopt, std::move(done));
  });
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  ReceivedRequest request = onlyRequest();
  expectSharingRequest(request, "/v2/api/sharo/validate");
  EXPECT_EQ(formOf(request), (TextMap{{"sharo_ver", "4.0"},
                                      {"template_id", std::to_string(kSharoFixtureTemplateId)},
                                      {"target_app_key", "target-key"},
                                      {"template_args", R"({"name":"민수"})"}}));
  // The fixture server's reply reports a missing template argument, which comes back in
  // argumentMsg.
  EXPECT_EQ(outcome.value->argumentMsg, (TextMap{{"item", "not given"}}));
  // No callback arguments were given, so the share URL has no "lcba".
  EXPECT_FALSE(outcome.value->url.params()->contains("lcba"));

  // Zero is a template id like any other; the server refuses this one.
  server_.clearReceived();
  SharoOutcome zero = await([&](SharoResultCompletion done) {
    // Zero is sent like any other id, with no template arguments.
    customSharo(*api_, "target-key", 0, std::nullopt, std::nullopt, std::move(done));
  });
  EXPECT_EQ(
      formOf(onlyRequest()),
      (TextMap{{"sharo_ver", "4.0"}, {"template_id", "0"}, {"target_app_key", "target-key"}}));
  ASSERT_NE(zero.error, nullptr);
  EXPECT_EQ(zero.error->message(), "invalid template_id");
}

TEST_F(DudaruvSharoTest, EmptyTargetAppKeyAndRequestUrlGoOutUnchanged) {
  SharoOutcome outcome = await([&](SharoResultCompletion done) {
    // Empty strings are sent as empty values; only absent (null) values are left out.
    scrapSharo(*api_, "", "", std::nullopt, std::nullopt, std::nullopt, std::move(done));
  });
  EXPECT_EQ(formOf(onlyRequest()),
            (TextMap{{"sharo_ver", "4.0"}, {"request_url", ""}, {"target_app_key", ""}}));
  ASSERT_NE(outcome.error, nullptr);
  EXPECT_EQ(outcome.error->message(), "invalid target_app_key");
}

TEST_F(DudaruvSharoTest, EmptyCompletionsAreAllowed) {
  SharoApi& api = *api_;
  // Each entry runs its call with an empty completion against the 200 reply below; the two entries
  // marked false are the calls that are refused before sending.
  quoba::testing::expectEmptyCompletionsAreHarmless(
      {
          {"default, text", [&] { defaultSharo(api, "t", kTemplateText, std::nullopt, {}); }},
          {"default, template", [&] { defaultSharo(api, "t", kTemplate, std::nullopt, {}); }},
          {"default, object",
           [&] { defaultSharo(api, "t", *kTemplate.toJsonObject(), std::nullopt, {}); }},
          {"scrap",
           [&] {
             scrapSharo(api, "t", "https://news.example", std::nullopt, std::nullopt, TextMap{},
                        {});
           }},
          {"custom",
           [&] { customSharo(api, "t", kSharoFixtureTemplateId, TextMap{}, std::nullopt, {}); }},
          {"refused template", [&] { defaultSharo(api, "t", Json::array(), std::nullopt, {}); },
           false},
          {"refused callback arguments",
           [&] {
             // The callback arguments cannot be written, so this call ends in a refusal that no
             // completion receives.
             customSharo(api, "t", 1, std::nullopt, TextMap{{"k", "\xFF"}}, {});
           },
           false},
      },
      quoba::testing::FakeReply::status(200, R"({"template_msg":{}})"));
}

}  // namespace
}  // namespace quoba::dudaruv
