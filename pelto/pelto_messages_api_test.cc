// The message sends end to end: libcurl against the fake platform server.
#include "pelto/pelto_messages_api.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "testing/pelto_test_support.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;

// A template that gives the object it was made with, or none.
class FixedTemplate : public Templatable {
 public:
  // Holds whatever object the test gives, none included, so the default send can be fed templates
  // that have no object or a non-object.
  explicit FixedTemplate(std::optional<Json> object) : object_(std::move(object)) {}
  std::optional<Json> toJsonObject() const override { return object_; }

 private:
  std::optional<Json> object_;
};

// A text template object; its dump() is the exact template_object text the form must carry.
const Json kFeed = {{"object_type", "text"}, {"text", "안녕하세요"}, {"link", Json::object()}};

// Fixture with one helper per send; each passes a completion through await and returns the
// reported pair as an Outcome.
class PeltoMessagesApiTest : public MessengerServerTest {
 protected:
  Outcome<DudaruvMessageSendResult> sendDefault(const Templatable& templatable, ReceiverIdType type,
                                                const std::vector<ReceiverId>& ids) {
    return await<DudaruvMessageSendResult>([&](MessageSendCompletion done) {
      sendDefaultMessageForDudaruv(PeltoApi::shared(), templatable, type, ids, std::move(done));
    });
  }

  Outcome<DudaruvMessageSendResult> sendCustom(std::int64_t templateId,
                                               const std::optional<Json>& args, ReceiverIdType type,
                                               const std::vector<ReceiverId>& ids) {
    return await<DudaruvMessageSendResult>([&](MessageSendCompletion done) {
      sendCustomMessageForDudaruv(PeltoApi::shared(), templateId, args, type, ids, std::move(done));
    });
  }

  Outcome<DudaruvMessageSendResult> sendScrap(const std::string& url,
                                              std::optional<std::int64_t> templateId,
                                              const std::optional<Json>& args, ReceiverIdType type,
                                              const std::vector<ReceiverId>& ids) {
    return await<DudaruvMessageSendResult>([&](MessageSendCompletion done) {
      sendScrapMessageForDudaruv(PeltoApi::shared(), url, templateId, args, type, ids,
                                 std::move(done));
    });
  }

  // The form of the one request, after checking its method and path.
  testing::Fields form(const std::string& path) {
    // Besides the method, path and bearer header, the query must be empty, because every send puts
    // its keys in the form body.
    const auto request = onlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, path);
    EXPECT_EQ(request.header("authorization"), "Bearer " + credentials_.accessToken);
    EXPECT_TRUE(request.query.empty());
    return request.form;
  }
};

// Integers become decimal text, INT64_MIN and negatives included; strings pass as they are, the
// empty one too; order and duplicates are kept.
TEST(ReceiverIdTest, TextFormsKeepOrderAndDuplicates) {
  EXPECT_EQ(receiverIdTexts({ReceiverId(std::int64_t{12}), ReceiverId("fx-uuid-1"),
                             ReceiverId(std::int64_t{-7}), ReceiverId(std::int64_t{12}),
                             ReceiverId(INT64_MIN), ReceiverId("")}),
            (std::vector<std::string>{"12", "fx-uuid-1", "-7", "12", "-9223372036854775808", ""}));
}

// Three uuid receivers, one delivered and two refused: a partial failure still counts as success,
// giving a result and no error.
TEST_F(PeltoMessagesApiTest, DefaultMessageReportsPartialFailures) {
  auto outcome = sendDefault(FixedTemplate(kFeed), ReceiverIdType::Uuid,
                             {"fx-uuid-1", "fx-uuid-3", "fx-uuid-404"});
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  // The form is expected in key order, and the template goes as the dump of its object.
  EXPECT_EQ(form("/v2/api/pelto/message/default/send"),
            (testing::Fields{{"receiver_id_type", "uuid"},
                             {"receiver_ids", R"(["fx-uuid-1","fx-uuid-3","fx-uuid-404"])"},
                             {"template_object", kFeed.dump()}}));

  ASSERT_TRUE(outcome.value && outcome.value->failureInfos);
  EXPECT_EQ(outcome.value->successfulReceiverIds, std::vector<std::string>{"fx-uuid-1"});
  // Each failure group carries its own code or message and the receivers it covers, in the fixture
  // reply's order.
  const auto& failures = *outcome.value->failureInfos;
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].code, -531);
  EXPECT_EQ(failures[0].receiverIds, std::vector<std::string>{"fx-uuid-3"});
  EXPECT_EQ(failures[1].msg, "unknown receiver");
  EXPECT_EQ(failures[1].receiverIds, std::vector<std::string>{"fx-uuid-404"});
}

TEST_F(PeltoMessagesApiTest, IntegerIdsTravelAsStringsMixedInOrder) {
  // Integer and text ids are mixed, with a duplicate: all go as strings in the given order, and
  // the duplicate is kept.
  auto outcome = sendDefault(FixedTemplate(kFeed), ReceiverIdType::UserId,
                             {std::int64_t{1002}, "1001", std::int64_t{1002}});
  ASSERT_TRUE(outcome.value);
  const auto fields = form("/v2/api/pelto/message/default/send");
  // Checked by position: the receiver id type comes first and the id array second.
  EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"receiver_id_type", "user_id"}));
  EXPECT_EQ(fields[1].second, R"(["1002","1001","1002"])");
  EXPECT_EQ(outcome.value->successfulReceiverIds,
            (std::vector<std::string>{"1002", "1001", "1002"}));
  server_.clearReceived();

  // An empty receiver list is still sent, as the empty JSON array.
  auto empty = sendDefault(FixedTemplate(kFeed), ReceiverIdType::ChatId, {});
  ASSERT_TRUE(empty.value);
  EXPECT_EQ(onlyRequest().formValue("receiver_ids"), "[]");
}

TEST_F(PeltoMessagesApiTest, CustomMessageSendsTemplateIdAndArguments) {
  const Json args = {{"name", "김철수"}, {"count", 3}};
  // Template id 0 must still be sent; the arguments go as the dump of their object.
  auto outcome = sendCustom(0, args, ReceiverIdType::ChatId, {std::int64_t{501}});
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  // Listed in key order: template_args comes before template_id, although the code adds the id
  // first.
  EXPECT_EQ(form("/v2/api/pelto/message/send"), (testing::Fields{{"receiver_id_type", "chat_id"},
                                                                 {"receiver_ids", R"(["501"])"},
                                                                 {"template_args", args.dump()},
                                                                 {"template_id", "0"}}));
  EXPECT_EQ(outcome.value->successfulReceiverIds, std::vector<std::string>{"501"});
  server_.clearReceived();

  // Absent arguments send no template_args key.
  ASSERT_TRUE(sendCustom(7, std::nullopt, ReceiverIdType::Uuid, {"fx-uuid-2"}).value);
  EXPECT_EQ(form("/v2/api/pelto/message/send"),
            (testing::Fields{{"receiver_id_type", "uuid"},
                             {"receiver_ids", R"(["fx-uuid-2"])"},
                             {"template_id", "7"}}));
}

TEST_F(PeltoMessagesApiTest, ScrapMessageSendsOnlyWhatIsGiven) {
  // An empty URL goes as an empty field, and the absent id and arguments send no keys.
  ASSERT_TRUE(sendScrap("", std::nullopt, std::nullopt, ReceiverIdType::Uuid, {"fx-uuid-1"}).value);
  EXPECT_EQ(form("/v2/api/pelto/message/scrap/send"),
            (testing::Fields{{"receiver_id_type", "uuid"},
                             {"receiver_ids", R"(["fx-uuid-1"])"},
                             {"request_url", ""}}));
  server_.clearReceived();

  // A URL with its own query and non-ASCII text must arrive as given, and a negative template id
  // is sent as is.
  const std::string url = "https://news.example/a?b=1&c=한글";
  ASSERT_TRUE(sendScrap(url, -5, Json{{"k", "v"}}, ReceiverIdType::Uuid, {"fx-uuid-1"}).value);
  EXPECT_EQ(form("/v2/api/pelto/message/scrap/send"),
            (testing::Fields{{"receiver_id_type", "uuid"},
                             {"receiver_ids", R"(["fx-uuid-1"])"},
                             {"request_url", url},
                             {"template_args", R"({"k":"v"})"},
                             {"template_id", "-5"}}));
}

// A part of the message that cannot be written never leaves half a request.
TEST_F(PeltoMessagesApiTest, UnwritablePartsSendNothing) {
  // A JSON string whose bytes are not UTF-8, so any object holding it cannot be written.
  const Json badText = std::string("\xC3\x28");
  // Each case names itself for the trace and starts one send with the completion it is handed.
  struct Case {
    const char* name;
    std::function<void(MessageSendCompletion)> start;
  };
  // Three templates that fail in turn: no object, an array instead of an object, and an object
  // with bad text.
  const FixedTemplate noObject(std::nullopt);
  const FixedTemplate notAnObject(Json::array({1, 2}));
  const FixedTemplate badUtf8({{"text", badText}});
  const std::vector<Case> cases = {
      {"template without object",
       [&](MessageSendCompletion done) {
         sendDefaultMessageForDudaruv(PeltoApi::shared(), noObject, ReceiverIdType::Uuid, {"a"},
                                      std::move(done));
       }},
      {"template giving an array",
       [&](MessageSendCompletion done) {
         sendDefaultMessageForDudaruv(PeltoApi::shared(), notAnObject, ReceiverIdType::Uuid, {"a"},
                                      std::move(done));
       }},
      {"template text not UTF-8",
       [&](MessageSendCompletion done) {
         sendDefaultMessageForDudaruv(PeltoApi::shared(), badUtf8, ReceiverIdType::Uuid, {"a"},
                                      std::move(done));
       }},
      {"receiver id not UTF-8",
       [&](MessageSendCompletion done) {
         sendDefaultMessageForDudaruv(PeltoApi::shared(), FixedTemplate(kFeed),
                                      ReceiverIdType::Uuid, {"a", "\xFF"}, std::move(done));
       }},
      {"arguments with infinity",
       [&](MessageSendCompletion done) {
         // JSON has no form for infinity, so these arguments cannot be written.
         sendCustomMessageForDudaruv(PeltoApi::shared(), 1, Json{{"x", INFINITY}},
                                     ReceiverIdType::Uuid, {"a"}, std::move(done));
       }},
      {"arguments not an object",
       [&](MessageSendCompletion done) {
         sendCustomMessageForDudaruv(PeltoApi::shared(), 1, Json("text"), ReceiverIdType::Uuid,
                                     {"a"}, std::move(done));
       }},
      {"arguments key not UTF-8",
       [&](MessageSendCompletion done) {
         // A key that is not UTF-8 fails the arguments, even though their value is fine.
         sendScrapMessageForDudaruv(PeltoApi::shared(), "https://a.example", std::nullopt,
                                    Json{{"\xFE", 1}}, ReceiverIdType::Uuid, {"a"},
                                    std::move(done));
       }},
      {"request URL not UTF-8",
       [&](MessageSendCompletion done) {
         // A URL whose trailing bytes are not UTF-8 is refused just like a bad receiver id.
         sendScrapMessageForDudaruv(PeltoApi::shared(), "https://a.example/\xE0\x80", std::nullopt,
                                    std::nullopt, ReceiverIdType::Uuid, {"a"}, std::move(done));
       }},
  };
  // Every case must end in a bad-parameter client error and no value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto outcome = await<DudaruvMessageSendResult>(c.start);
    ASSERT_NE(outcome.error, nullptr);
    // Asserted first, so the next line never reads an absent client error.
    ASSERT_TRUE(outcome.error->getClientError());
    EXPECT_EQ(outcome.error->getClientError()->first, ClientFailureReason::BadParameter);
    EXPECT_FALSE(outcome.value);
  }
  // Checked once after the loop: none of the eight cases may have reached the server.
  EXPECT_TRUE(server_.received().empty());
}

}  // namespace
}  // namespace quoba::dudaruv
