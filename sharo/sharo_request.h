// SharoRequest: sends one sharing request and hands its reply to the
// platform's transformation; the one road shared by the partner sharing
// calls (dudaruv_sharo.h).
//
// send() composes the URL on the main API host with `path`, drops the absent
// (null) entries of `parameters` and POSTs through API::appKeyResponseData,
// which adds "Authorization: QuobaAK <app key>"; without an app key nothing
// is sent and the completion gets the client error Unknown. The reply is
// transformed where it arrives (on the transport's worker): a failure of the
// request function passes unchanged without transforming; the
// transformation's error passes unchanged; neither result nor error becomes
// the client error Unknown "sharoResult is nil". The pending reply holds a
// strong reference to `api` (taken with shared_from_this(), so `api` must
// be owned by a std::shared_ptr, as every SharoApi is), so the instance that
// converts it is alive when it arrives; it is let go on the main queue.
//
// The completion runs once, on the main queue, with exactly one of a result
// and an error. An empty completion is allowed: the request is sent and the
// outcome dropped. Call on the main thread.
#ifndef SHARO_SHARO_REQUEST_H_
#define SHARO_SHARO_REQUEST_H_

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/json_fwd.h"
#include "platform/sdk/sharo/sharo_api.h"

namespace quoba::dudaruv {

class SharoRequest {
 public:
  static void send(SharoApi& api, std::string_view path, const foundation::Json& parameters,
                   const std::string& targetAppKey,
                   const std::optional<std::map<std::string, std::string>>& serverCallbackArgs,
                   SharoResultCompletion completion);
};

}  // namespace quoba::dudaruv

#endif  // SHARO_SHARO_REQUEST_H_
