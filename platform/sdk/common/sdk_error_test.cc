/*
 * Checks SdkError's factories, accessors and describe() line. Client errors give their reason and
 * message back, the other kinds give no client error, an API failure keeps an absent message apart
 * from an empty one, and apiFailedReply picks the server's code and msg out of a reply body. Each
 * case builds an Error through a factory and reads it back only through the public accessors, so
 * the cases share no state and may run in any order.
 */
#include "platform/sdk/common/sdk_error.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdk/common/json_document.h"

namespace quoba {
namespace {

TEST(SdkErrorTest, ClientErrorGivesReasonAndMessageBack) {
  const Error error = SdkError::clientFailed(ClientFailureReason::BadParameter, "limit too big");
  EXPECT_EQ(error->kind(), SdkError::Kind::ClientFailed);
  const auto client = error->getClientError();
  ASSERT_TRUE(client.has_value());
  EXPECT_EQ(client->first, ClientFailureReason::BadParameter);
  EXPECT_EQ(client->second, "limit too big");
  // describe() puts the reason's name in parentheses and appends the message after a colon.
  EXPECT_EQ(error->describe(), "ClientFailed(BadParameter): limit too big");
}

TEST(SdkErrorTest, OtherKindsHaveNoClientError) {
  EXPECT_FALSE(SdkError::apiFailedMessage("Data is nil")->getClientError());
  EXPECT_FALSE(SdkError::transportFailed("Timeout was reached")->getClientError());
}

TEST(SdkErrorTest, ApiFailedMessageKeepsAbsentAndPresentApart) {
  const Error without = SdkError::apiFailedMessage(std::nullopt);
  EXPECT_EQ(without->kind(), SdkError::Kind::ApiFailed);
  // A null message stays absent rather than becoming empty, and describe() then adds no colon; an
  // empty text, checked below, stays present.
  EXPECT_FALSE(without->message().has_value());
  EXPECT_FALSE(without->statusCode().has_value());
  EXPECT_EQ(without->describe(), "ApiFailed");

  const Error with = SdkError::apiFailedMessage("Data is nil");
  EXPECT_EQ(with->message(), "Data is nil");
  EXPECT_EQ(with->describe(), "ApiFailed: Data is nil");

  EXPECT_EQ(SdkError::apiFailedMessage("")->message(), "");
}

TEST(SdkErrorTest, ApiFailedReplyReadsTheServersErrorObject) {
  struct Case {
    const char* body;
    std::optional<std::int64_t> code;
    std::optional<std::string> message;
  };
  // Each row pairs a body with the code and msg expected from it. A body that breaks JSON
  // anywhere, even after both fields were already found, gives neither, since readServerError
  // returns nothing on any read fault. A code of 1.0 is a floating-point number and is skipped, so
  // a later -3 is still taken.
  const Case cases[] = {
      {R"({"code":-401,"msg":"this access token does not exist"})", -401,
       "this access token does not exist"},
      {R"({"code":-2})", -2, std::nullopt},
      {R"({"msg":"only a message"})", std::nullopt, "only a message"},
      {R"({"code":"-401","msg":7})", std::nullopt, std::nullopt},  // wrong kinds are ignored
      {R"({"code":-1.5})", std::nullopt, std::nullopt},
      {R"({"code":18446744073709551615})", std::nullopt, std::nullopt},  // beyond int64
      {R"([{"code":-401}])", std::nullopt, std::nullopt},
      {"<html>Bad Gateway</html>", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"{\"msg\":\"\xff\"}", std::nullopt, std::nullopt},  // invalid UTF-8
      {R"({"code":-1,"code":-2,"msg":"first","msg":"second"})", -1, "first"},
      {R"({"code":1.0,"code":-3})", -3, std::nullopt},  // the first that is an integer
      {R"({"code":-1,"msg":"m","x":[1,2)", std::nullopt, std::nullopt},  // not JSON
  };
  // Members other than the two are stepped through within the nesting limit.
  const auto nestedBody = [](std::size_t depth) {
    // detail holds `depth` nested empty lists whose outer list is stepped over at depth 1, so the
    // innermost sits at depth `depth`: kMaxDepth - 1 stays under the limit in stepOver, and
    // kMaxDepth reaches it and fails the whole body.
    return R"({"code":-1,"detail":)" + std::string(depth, '[') + std::string(depth, ']') +
           R"(,"msg":"m"})";
  };
  const std::string atLimit = nestedBody(JsonDocument::kMaxDepth - 1);
  const std::string overLimit = nestedBody(JsonDocument::kMaxDepth);
  // A body beyond 64 KB is not read.
  const std::string large = R"({"code":-1,"msg":"m","pad":")" + std::string(64 * 1024, 'x') + "\"}";
  const Case bodies[] = {
      {atLimit.c_str(), -1, "m"},
      {overLimit.c_str(), std::nullopt, std::nullopt},
      {large.c_str(), std::nullopt, std::nullopt},
  };
  // The literal rows and the built bodies are merged so one loop checks both; the built rows point
  // into strings that stay alive until the loop ends.
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), std::begin(bodies), std::end(bodies));
  for (const auto& c : all) {
    // Only the first 80 characters are traced, so the 64 KB body does not flood a failure message.
    SCOPED_TRACE(std::string(c.body).substr(0, 80));
    const Error error = SdkError::apiFailedReply(502, c.body);
    EXPECT_EQ(error->kind(), SdkError::Kind::ApiFailed);
    // The status is kept as given whatever the body holds, even when nothing could be read from
    // it.
    EXPECT_EQ(error->statusCode(), 502);
    EXPECT_EQ(error->apiErrorCode(), c.code);
    EXPECT_EQ(error->message(), c.message);
  }
}

TEST(SdkErrorTest, DescribeShowsStatusCodeAndMessage) {
  EXPECT_EQ(SdkError::apiFailedReply(401, R"({"code":-401,"msg":"expired"})")->describe(),
            "ApiFailed(status 401, code -401): expired");
  // An empty body gives no code and no message, so only the status shows in parentheses and no
  // colon follows.
  EXPECT_EQ(SdkError::apiFailedReply(500, "")->describe(), "ApiFailed(status 500)");
  EXPECT_EQ(SdkError::transportFailed("Timeout was reached")->describe(),
            "TransportFailed: Timeout was reached");
}

TEST(SdkErrorTest, ReasonsPrintTheirNamesAsWritten) {
  std::ostringstream out;
  out << ClientFailureReason::Cancelled << " " << ClientFailureReason::BadParameter << " "
      << ClientFailureReason::TokenNotFound << " " << ClientFailureReason::Unknown;
  // operator<< writes toString's text, which spells each enumerator as declared.
  EXPECT_EQ(out.str(), "Cancelled BadParameter TokenNotFound Unknown");
}

}  // namespace
}  // namespace quoba
