#include "testing/platform_fixtures.h"

#include "platform/foundation/json.h"
#include "testing/pelto_fixtures.h"
#include "testing/sharo_fixtures.h"
#include "testing/user_fixtures.h"

namespace quoba::testing {
namespace {

using foundation::Json;

// GET /v2/user/scopes/sdk: consent of picked users, app-key authorised.
ServerReply userScopes(const ReceivedRequest& request, const FakeCredentials& credentials) {
  if (!isAppRequest(request, credentials)) return unauthorizedApp();
  auto group = request.queryValue("scope_group");
  if (!group || (*group != "friend" && *group != "chat_member")) {
    return badRequest("invalid scope_group");
  }
  Json ids = Json::parse(request.queryValue("target_ids").value_or(""), nullptr, false);
  if (!ids.is_array()) return badRequest("invalid target_ids");
  Json reply = Json::array();
  for (const Json& id : ids) {
    if (!id.is_number_integer()) return badRequest("invalid target_ids");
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

bool isUserRequest(const ReceivedRequest& request, const FakeCredentials& credentials) {
  return request.header("authorization") == "Bearer " + credentials.accessToken;
}

bool isAppRequest(const ReceivedRequest& request, const FakeCredentials& credentials) {
  return request.header("authorization") == "QuobaAK " + credentials.appKey;
}

ServerReply unauthorizedUser() { return errorReply(401, -401, "this access token does not exist"); }

ServerReply unauthorizedApp() { return errorReply(401, -401, "invalid app key"); }

ServerReply badRequest(const std::string& message) { return errorReply(400, -2, message); }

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
  installUserRoutes(server, credentials);
  installPeltoRoutes(server, credentials);
  installSharoRoutes(server, credentials);
}

}  // namespace quoba::testing
