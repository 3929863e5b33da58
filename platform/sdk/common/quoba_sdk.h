// QuobaSDK: the SDK's process-wide state. The app starts the SDK with its
// app key (and, when it does not use the production hosts, a host set);
// the request functions read the app key, the hosts and the HTTP transport
// from here.
//
// initSDK() may be called again at any time; each call replaces the app
// key, the hosts and the approval type (tests re-initialise between cases).
// The transport is kept apart: until setTransport() installs one, a libcurl
// transport is made on first use and kept for the rest of the process.
// Every member is safe on any thread.
#ifndef PLATFORM_SDK_COMMON_QUOBA_SDK_H_
#define PLATFORM_SDK_COMMON_QUOBA_SDK_H_

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/common/approval_type.h"
#include "platform/sdk/common/hosts.h"
#include "platform/sdk/common/http_transport.h"

namespace quoba {

class QuobaSDK {
 public:
  static QuobaSDK& shared();

  QuobaSDK(const QuobaSDK&) = delete;
  QuobaSDK& operator=(const QuobaSDK&) = delete;

  // Absent hosts mean the production host set, an absent approval type an
  // empty one.
  void initSDK(std::string appKey, std::optional<Hosts> hosts = {},
               std::optional<ApprovalType> approvalType = {});

  // The app key; none before initSDK() or when it was given empty.
  std::optional<std::string> appKey() const;
  Hosts hosts() const;
  ApprovalType approvalType() const;

  // The transport in use, made on first use when none was set.
  std::shared_ptr<HttpTransport> transport();
  // Installs a transport; null goes back to the default libcurl transport.
  // Requests already sent stay with the transport that took them.
  void setTransport(std::shared_ptr<HttpTransport> transport);

 private:
  QuobaSDK() = default;

  mutable std::mutex mutex_;
  std::string appKey_;
  Hosts hosts_;
  ApprovalType approvalType_;
  std::shared_ptr<HttpTransport> transport_;
  std::shared_ptr<HttpTransport> defaultTransport_;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_QUOBA_SDK_H_
