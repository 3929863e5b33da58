#include "testing/platform_fixtures.h"

#include "platform/foundation/json.h"

namespace quoba::testing {
namespace {

using foundation::Json;

bool hasAuthorization(const ReceivedRequest& request, const std::string& expected) {
  auto value = request.header("authorization");
  return value && *value == expected;
}

// GET /v2/user/scopes/sdk: consent of picked users, app-key authorised.
ServerReply userScopes(const ReceivedRequest& request, const FakeCredentials& credentials) {
  if (!hasAuthorization(request, "QuobaAK " + credentials.appKey)) {
    return errorReply(401, -401, "invalid app key");
  }
  auto group = request.queryValue("scope_group");
  if (!group || (*group != "friend" && *group != "chat_member")) {
    return errorReply(400, -2, "invalid scope_group");
  }
  Json ids = Json::parse(request.queryValue("target_ids").value_or(""), nullptr, false);
  if (!ids.is_array()) return errorReply(400, -2, "invalid target_ids");
  Json reply = Json::array();
  for (const Json& id : ids) {
    if (!id.is_number_integer()) return errorReply(400, -2, "invalid target_ids");
    for (const FixtureConsent& consent : fixtureConsents()) {
      if (consent.id == id.get<std::int64_t>()) {
        reply.push_back({{"id", consent.id},
                         {"profile_nickname", consent.profileNickname},
                         {"profile_image", consent.profileImage}});
      }
    }
  }
  return ServerReply{200, reply.dump()};
}

}  // namespace

const std::vector<FixtureConsent>& fixtureConsents() {
  static const std::vector<FixtureConsent> consents = {
      {1001, true, true},
      {1002, true, false},
      {1003, false, false},
  };
  return consents;
}

void installPlatformRoutes(FakePlatformServer& server, const FakeCredentials& credentials) {
  server.route("GET", "/v2/user/scopes/sdk", [credentials](const ReceivedRequest& request) {
    return userScopes(request, credentials);
  });
}

}  // namespace quoba::testing
