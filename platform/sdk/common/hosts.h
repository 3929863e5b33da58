// The host set the SDK addresses: nine host names and URL schemes. A value;
// the SDK keeps the one in use (QuobaSDK::shared().hosts()).
//
// Every field defaults to the production value, so Hosts() is the production
// host set. Host names are ours, under the reserved ".example" domain.
#ifndef PLATFORM_SDK_COMMON_HOSTS_H_
#define PLATFORM_SDK_COMMON_HOSTS_H_

#include <string>
#include <utility>

namespace quoba {

struct Hosts {
  static constexpr const char* kQapi = "api.quoba.example";
  static constexpr const char* kVapi = "vapi.quoba.example";
  static constexpr const char* kAuth = "accounts.quoba.example";
  static constexpr const char* kQauth = "oauth.quoba.example";
  static constexpr const char* kPeltoAuth = "quobatrellumauth";
  static constexpr const char* kChannel = "channel.quoba.example";
  static constexpr const char* kPeltoSharo = "quobasharo";
  static constexpr const char* kPeltoSharoVersion = "quobapelto-5.9.7";
  static constexpr const char* kSharerSharo = "sharer.quoba.example";

  // The designated initializer: fields in this order, each defaulted.
  // (Parameter names differ from the fields only to keep -Wshadow quiet.)
  explicit Hosts(std::string qapiValue = kQapi, std::string vapiValue = kVapi,
                 std::string authValue = kAuth, std::string qauthValue = kQauth,
                 std::string peltoAuthValue = kPeltoAuth, std::string channelValue = kChannel,
                 std::string peltoSharoValue = kPeltoSharo,
                 std::string peltoSharoVersionValue = kPeltoSharoVersion,
                 std::string sharerSharoValue = kSharerSharo)
      : qapi(std::move(qapiValue)),
        vapi(std::move(vapiValue)),
        auth(std::move(authValue)),
        qauth(std::move(qauthValue)),
        peltoAuth(std::move(peltoAuthValue)),
        channel(std::move(channelValue)),
        peltoSharo(std::move(peltoSharoValue)),
        peltoSharoVersion(std::move(peltoSharoVersionValue)),
        sharerSharo(std::move(sharerSharoValue)) {}

  std::string qapi;
  std::string vapi;
  std::string auth;
  std::string qauth;
  std::string peltoAuth;
  std::string channel;
  std::string peltoSharo;
  std::string peltoSharoVersion;
  std::string sharerSharo;

  bool operator==(const Hosts&) const = default;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_HOSTS_H_
