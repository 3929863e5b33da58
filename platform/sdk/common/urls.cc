#include "platform/sdk/common/urls.h"

#include "platform/foundation/url.h"
#include "platform/sdk/common/quoba_sdk.h"

namespace quoba {

namespace {

std::string hostOf(const Hosts& hosts, HostType hostType) {
  switch (hostType) {
    case HostType::Qapi:
      return hosts.qapi;
    case HostType::Vapi:
      return hosts.vapi;
    case HostType::Auth:
      return hosts.auth;
    case HostType::Qauth:
      return hosts.qauth;
    case HostType::Channel:
      return hosts.channel;
    case HostType::SharerSharo:
      return hosts.sharerSharo;
  }
  return hosts.qapi;
}

}  // namespace

std::string Urls::compose(std::string_view path) { return compose(HostType::Qapi, path); }

std::string Urls::compose(HostType hostType, std::string_view path) {
  const std::string host = hostOf(QuobaSDK::shared().hosts(), hostType);
  const auto probe = foundation::URL::parse("http://" + host + "/");
  // Only a bare authority counts: a host text that smuggles a path or query
  // in is composed with https like any other.
  const bool loopback =
      probe && probe->isLoopback() && probe->path() == "/" && !probe->query() && !probe->fragment();
  return (loopback ? "http://" : "https://") + host + std::string(path);
}

}  // namespace quoba
