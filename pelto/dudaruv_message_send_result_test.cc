/*
 * Tests how DudaruvMessageSendResult is read and written. It decodes a full reply with successes
 * and two failure groups. It keeps an absent key apart from an empty list. Any malformed value
 * fails the whole result. Reply bodies use snake_case keys, while encodeRecord writes the record's
 * camel-case keys and only for set fields.
 */
#include "pelto/dudaruv_message_send_result.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;

// One decoder is shared by every test. It reads the snake_case bodies below, for example
// "failure_info", into the record.
const SdkJSONDecoder kDecoder = SdkJSONDecoder::custom();

TEST(DudaruvMessageSendResultTest, DecodesSuccessesAndFailureGroups) {
  auto result = kDecoder.decode<DudaruvMessageSendResult>(R"({
      "successful_receiver_ids": ["a", "b"],
      "failure_info": [{"code": -531, "msg": "message blocked", "receiver_ids": ["c"]},
                       {"code": -402, "msg": "unknown receiver", "receiver_ids": []}]})");
  // Checking failureInfos here first keeps the dereferences below from touching an empty optional.
  ASSERT_TRUE(result && result->failureInfos);
  EXPECT_EQ(result->successfulReceiverIds, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(result->failureInfos->size(), 2u);
  EXPECT_EQ((*result->failureInfos)[0].code, -531);
  EXPECT_EQ((*result->failureInfos)[0].msg, "message blocked");
  EXPECT_EQ((*result->failureInfos)[0].receiverIds, std::vector<std::string>{"c"});
  // A group with an empty receiver list is still a valid group.
  EXPECT_TRUE((*result->failureInfos)[1].receiverIds.empty());
}

TEST(DudaruvMessageSendResultTest, AbsentAndEmptyStayDistinct) {
  auto none = kDecoder.decode<DudaruvMessageSendResult>("{}");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->successfulReceiverIds);
  EXPECT_FALSE(none->failureInfos);

  // An empty list stays present, unlike the missing key just above.
  auto empty = kDecoder.decode<DudaruvMessageSendResult>(R"({"successful_receiver_ids": []})");
  ASSERT_TRUE(empty && empty->successfulReceiverIds);
  EXPECT_TRUE(empty->successfulReceiverIds->empty());

  // The plural key is not the record's key and is ignored.
  auto plural = kDecoder.decode<DudaruvMessageSendResult>(
      R"({"failure_infos": [{"code": 1, "msg": "m", "receiver_ids": []}]})");
  // An unrecognised key is not an error, so the result still decodes.
  ASSERT_TRUE(plural);
  EXPECT_FALSE(plural->failureInfos);
}

TEST(DudaruvMessageSendResultTest, ABadValueFailsTheWholeResult) {
  // Each body has exactly one wrong value. The first shows that valid successes do not save a
  // result whose failure group lacks "msg".
  for (
      const char* body : {
          R"({"successful_receiver_ids": ["a"], "failure_info": [{"code": 1, "receiver_ids": []}]})",
          R"({"failure_info": [{"code": "1", "msg": "m", "receiver_ids": []}]})",
          R"({"failure_info": [{"code": 1, "msg": "m"}]})",
          R"({"failure_info": {"code": 1, "msg": "m", "receiver_ids": []}})",
          R"({"successful_receiver_ids": [12, 34]})",
          R"({"successful_receiver_ids": "a"})",
          R"([])",
      }) {
    EXPECT_FALSE(kDecoder.decode<DudaruvMessageSendResult>(body)) << body;
  }
}

TEST(DudaruvMessageSendResultTest, EncodesSetFieldsUnderTheirKeys) {
  // A default result writes no key at all.
  EXPECT_EQ(encodeRecord(DudaruvMessageSendResult{}), Json::object());
  EXPECT_EQ(encodeRecord(DudaruvMessageSendResult{std::vector<std::string>{"a"}, std::nullopt}),
            Json::parse(R"({"successfulReceiverIds": ["a"]})"));
  // The group is written with its own camel-case keys, and its empty receiver list becomes [].
  EXPECT_EQ(encodeRecord(DudaruvMessageSendResult{
                std::nullopt, std::vector<DudaruvMessageFailureInfo>{{-1, "m", {}}}}),
            Json::parse(R"({"failureInfo": [{"code": -1, "msg": "m", "receiverIds": []}]})"));
}

}  // namespace
}  // namespace quoba::dudaruv
