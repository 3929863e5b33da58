// SharoRequest: sends one sharing request and hands its reply to the
// platform's transformation; the one road shared by the partner sharing
// calls (dudaruv_sharo.h).
//
// send() builds the "Authorization: QuobaAK <app key>" header, composes the
// URL on the main API host with `path`, drops the absent (null) entries of
// `parameters` and POSTs through API::responseData. The pending reply holds
// a strong reference to `api` (taken with shared_from_this(), so `api` must
// be owned by a std::shared_ptr, as every SharoApi is), so the instance that
// converts it is alive when it arrives. The completion runs
// once, on the main queue. Call on the main thread.
#ifndef SHARO_SHARO_REQUEST_H_
#define SHARO_SHARO_REQUEST_H_

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/json.h"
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
