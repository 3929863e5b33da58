#include "sharo/sharo_request.h"

#include <memory>
#include <utility>

#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/api.h"
#include "platform/sdk/common/json_helpers.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/common/urls.h"

namespace quoba::dudaruv {

namespace {

constexpr char kNoAppKey[] = "The SDK has no app key, so the sharing request was not sent.";
constexpr char kNoResult[] = "sharoResult is nil";

}  // namespace

void SharoRequest::send(SharoApi& api, std::string_view path, const foundation::Json& parameters,
                        const std::string& targetAppKey,
                        const std::optional<std::map<std::string, std::string>>& serverCallbackArgs,
                        SharoResultCompletion completion) {
  const std::optional<std::string> appKey = QuobaSDK::shared().appKey();
  if (!appKey) {
    // Never sent without the header; reported on the main queue like every
    // other outcome, never inside this call.
    foundation::MainQueue::shared().async([completion = std::move(completion)] {
      completion(std::nullopt, SdkError::clientFailed(ClientFailureReason::Unknown, kNoAppKey));
    });
    return;
  }

  API::responseData(
      HttpMethod::POST, Urls::compose(path), filterNil(parameters),
      Headers{{"Authorization", "QuobaAK " + *appKey}}, SessionType::Api, ApiType::QApi,
      /*logging=*/true,
      [api = api.shared_from_this(), targetAppKey, serverCallbackArgs,
       completion = std::move(completion)](std::optional<HttpResponse> response,
                                           std::optional<foundation::Data> body, Error error) {
        if (error) {
          completion(std::nullopt, std::move(error));
          return;
        }
        api->transformResponseToSharoResult(
            response, body, targetAppKey, serverCallbackArgs,
            [completion](std::optional<SharoResult> result, Error transformError) {
              if (transformError) {
                completion(std::nullopt, std::move(transformError));
              } else if (!result) {
                completion(std::nullopt,
                           SdkError::clientFailed(ClientFailureReason::Unknown, kNoResult));
              } else {
                completion(std::move(result), nullptr);
              }
            });
      });
}

}  // namespace quoba::dudaruv
