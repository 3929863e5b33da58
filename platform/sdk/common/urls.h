// Urls: full request URLs on a host of the host set in use
// (QuobaSDK::shared().hosts()).
//
// compose() gives "https://" + host + path. A loopback host
// ("127.x.y.z[:port]", "localhost[:port]", "[::1][:port]"), which only
// tests and the demo use, gets "http://" instead. The path must start with
// "/" and come from a constant (Paths, DudaruvPaths); it is not escaped.
// Safe on any thread.
#ifndef PLATFORM_SDK_COMMON_URLS_H_
#define PLATFORM_SDK_COMMON_URLS_H_

#include <string>
#include <string_view>

namespace quoba {

// The hosts of the host set that serve requests.
enum class HostType { Qapi, Vapi, Auth, Qauth, Channel, SharerSharo };

class Urls {
 public:
  // On the main REST API host.
  static std::string compose(std::string_view path);
  static std::string compose(HostType hostType, std::string_view path);
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_URLS_H_
