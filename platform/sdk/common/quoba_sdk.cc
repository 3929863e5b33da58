#include "platform/sdk/common/quoba_sdk.h"

#include <utility>

#include "platform/sdk/common/curl_http_transport.h"

namespace quoba {

QuobaSDK& QuobaSDK::shared() {
  // Never destroyed: transport workers may still complete while the process
  // exits.
  static QuobaSDK* sdk = new QuobaSDK();
  return *sdk;
}

void QuobaSDK::initSDK(std::string appKey, std::optional<Hosts> hosts,
                       std::optional<ApprovalType> approvalType) {
  std::lock_guard<std::mutex> lock(mutex_);
  appKey_ = std::move(appKey);
  hosts_ = std::move(hosts).value_or(Hosts());
  approvalType_ = std::move(approvalType).value_or(ApprovalType());
}

std::optional<std::string> QuobaSDK::appKey() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (appKey_.empty()) return std::nullopt;
  return appKey_;
}

Hosts QuobaSDK::hosts() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return hosts_;
}

ApprovalType QuobaSDK::approvalType() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return approvalType_;
}

std::shared_ptr<HttpTransport> QuobaSDK::transport() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (transport_) return transport_;
  if (!defaultTransport_) defaultTransport_ = std::make_shared<CurlHttpTransport>();
  return defaultTransport_;
}

void QuobaSDK::setTransport(std::shared_ptr<HttpTransport> transport) {
  std::shared_ptr<HttpTransport> previous;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    previous = std::exchange(transport_, std::move(transport));
  }
  // Released outside the lock: a transport's destructor completes its queued
  // requests, whose callbacks may call back into the SDK.
}

}  // namespace quoba
