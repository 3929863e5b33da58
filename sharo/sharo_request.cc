/*
 * Sends one sharing POST through API::appKeyResponseData and turns the reply into exactly one of a
 * SharoResult and an error for the caller's completion. readReply wraps the completion around a
 * converter that runs where the reply arrives. The converter holds a strong reference to the api
 * and copies of the target key and callback arguments, since the caller's references do not
 * outlive send(). Request failures skip the transformation. Otherwise the transformation's
 * reported outcome is read back from shared state it fills before returning.
 */
#include "sharo/sharo_request.h"

#include <memory>
#include <utility>

#include "platform/foundation/json.h"
#include "platform/sdk/common/api.h"
#include "platform/sdk/common/json_helpers.h"
#include "platform/sdk/common/record_reply.h"
#include "platform/sdk/common/request_core.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/common/urls.h"

namespace quoba::dudaruv {

namespace {

constexpr char kNoResult[] = "sharoResult is nil";

}  // namespace

void SharoRequest::send(SharoApi& api, std::string_view path, const foundation::Json& parameters,
                        const std::string& targetAppKey,
                        const std::optional<std::map<std::string, std::string>>& serverCallbackArgs,
                        SharoResultCompletion completion) {
  // filterNil drops the nulls that absent values became, so those keys are never sent.
  API::appKeyResponseData(
      HttpMethod::POST, Urls::compose(path), filterNil(parameters), std::nullopt, ApiType::QApi,
      /*logging=*/true,
      readReply<SharoResult>(
          std::move(completion),
          [api = api.shared_from_this(), targetAppKey, serverCallbackArgs](
              std::optional<HttpResponse> response, std::optional<foundation::Data> body,
              Error error) -> ReplyOutcome<SharoResult> {
            // A transport or HTTP failure is passed on as it is, and the transformation is never
            // called.
            if (error) return {std::nullopt, std::move(error)};
            // The transformation reads the body here, where the reply
            // arrived. It reports before it returns, into state that a late
            // report could not outlive.
            auto transformed = std::make_shared<ReplyOutcome<SharoResult>>();
            api->transformResponseToSharoResult(
                response, body, targetAppKey, serverCallbackArgs,
                [transformed](std::optional<SharoResult> result, Error transformError) {
                  transformed->value = std::move(result);
                  transformed->error = std::move(transformError);
                });
            // The transformation's error takes priority over any value it also reported.
            if (transformed->error) return {std::nullopt, transformed->error};
            if (!transformed->value) {
              return {std::nullopt,
                      SdkError::clientFailed(ClientFailureReason::Unknown, kNoResult)};
            }
            return {transformed->value, nullptr};
          }));
}

}  // namespace quoba::dudaruv
