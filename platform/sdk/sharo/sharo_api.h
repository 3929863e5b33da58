// SharoApi: the SDK's sharing module. Its one service here is the reply
// transformation: it turns the body of a sharing request's reply into a
// SharoResult, the URL that opens the messenger's share screen.
//
// The reply body is a JSON object:
//   "template_msg"  object, required: the template as the server validated it
//   "template_id"   integer, optional
//   "template_args" object of texts, optional
//   "warning_msg", "argument_msg"  objects of texts, optional
// The URL is "<share scheme>://send?" (the scheme is Hosts::peltoSharo of the
// host set in use) with the percent-encoded query fields "appkey" (the target
// app's key), "linkver" ("4.0"), "template_id" and "template_args" when the
// reply has them, "template_json" (the JSON text of "template_msg") and
// "lcba" (the JSON text of the server callback arguments) when those are
// given.
//
// Ownership: instances are held by std::shared_ptr (create(), or the one of
// shared(), which lives until the process ends), so that a request in flight
// can keep the instance that converts its reply alive. The transformation
// is a pure function of its inputs and the host set: it may run on any
// thread and calls its completion exactly once, before it returns (an empty
// completion is allowed; nothing is done then).
#ifndef PLATFORM_SDK_SHARO_SHARO_API_H_
#define PLATFORM_SDK_SHARO_SHARO_API_H_

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/json_fwd.h"
#include "platform/sdk/common/http_transport.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/sharo/sharo_result.h"

namespace quoba {

// Gets exactly one of a result and an error.
using SharoResultCompletion = std::function<void(std::optional<SharoResult>, Error)>;

class SharoApi : public std::enable_shared_from_this<SharoApi> {
 public:
  // The process-wide instance, created on first use; never destroyed.
  static SharoApi& shared();
  static std::shared_ptr<SharoApi> create();

  virtual ~SharoApi();
  SharoApi(const SharoApi&) = delete;
  SharoApi& operator=(const SharoApi&) = delete;

  // Fails with an API error when `data` is absent ("The sharing reply has no
  // body.") or is not the reply above ("The sharing reply is not a sharing
  // template."), and with a BadParameter client error when the server
  // callback arguments cannot be written as JSON text. `response` is not
  // looked at: only successful replies reach the transformation.
  virtual void transformResponseToSharoResult(
      const std::optional<HttpResponse>& response, const std::optional<foundation::Data>& data,
      const std::string& targetAppKey,
      const std::optional<std::map<std::string, std::string>>& serverCallbackArgs,
      const SharoResultCompletion& completion);

 protected:
  SharoApi() = default;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_SHARO_SHARO_API_H_
