/*
 * Handlers for the fake server's user routes, each mapping a received request and the credentials
 * to a ServerReply. installUserRoutes binds each handler to its method and path. Every handler
 * checks the caller with isUserRequest first, and then rejects the first bad parameter with 400.
 * Parameters are parsed in the non-throwing form, and a good request gets a fixed JSON reply built
 * from the fixture user.
 */
#include "testing/user_fixtures.h"

#include <optional>
#include <string>

#include "platform/foundation/json.h"

namespace quoba::testing {
namespace {

using foundation::Json;

// The fixture user's age; ageAuth compares age_limit with it.
constexpr std::int64_t kFixtureAge = 25;

// A JSON array of texts from a parameter, or none when it is not one.
std::optional<Json> textList(const std::string& text) {
  // Third argument false: malformed text does not throw and simply fails the is_array check.
  Json list = Json::parse(text, nullptr, false);
  // "[]" passes as an empty list; ["a", 1] fails.
  if (!list.is_array()) return std::nullopt;
  for (const Json& item : list) {
    if (!item.is_string()) return std::nullopt;
  }
  return list;
}

// Without keys both properties come back. With keys only the known ones are picked: ["tier","x"]
// gives {"tier":"gold"}, an empty list gives {}, and a repeated key writes the same entry twice.
Json fixtureProperties(const std::optional<Json>& keys) {
  const Json all = {{"nickname", "Fixture"}, {"tier", "gold"}};
  if (!keys) return all;
  Json chosen = Json::object();
  for (const Json& key : *keys) {
    // get<std::string> cannot fail here, since textList accepted only strings.
    const auto found = all.find(key.get<std::string>());
    if (found != all.end()) chosen[key.get<std::string>()] = *found;
  }
  return chosen;
}

ServerReply userMe(const ReceivedRequest& request, const FakeCredentials& credentials) {
  if (!isUserRequest(request, credentials)) return unauthorizedUser();
  const auto secure = request.queryValue("secure_resource");
  // Required, and only the exact texts "true" and "false" pass; "1" is rejected.
  if (!secure || (*secure != "true" && *secure != "false")) {
    return badRequest("invalid secure_resource");
  }
  std::optional<Json> keys;
  // Absent means all properties; a present but malformed value is a 400.
  if (auto text = request.queryValue("property_keys")) {
    keys = textList(*text);
    if (!keys) return badRequest("invalid property_keys");
  }
  // Only the thumbnail URL's scheme depends on secure_resource.
  const std::string scheme = *secure == "true" ? "https" : "http";
  const Json user = {
      {"id", kFixtureUserId},
      {"properties", fixtureProperties(keys)},
      {"quoba_account",
       {{"profile_needs_agreement", false},
        {"profile",
         {{"nickname", "Fixture"},
          {"thumbnail_image_url", scheme + "://img.quoba.example/t/4242.png"},
          {"is_default_image", false}}},
        {"email_needs_agreement", false},
        {"is_email_valid", true},
        {"is_email_verified", true},
        {"email", "fixture@quoba.example"},
        {"age_range", "20-29"},
        {"birthyear", "1999"},
        {"birthday", "0101"},
        {"birthday_type", "solar"},
        {"gender", "female"},
        {"ci_authenticated_at", "2024-01-02T03:04:05.250Z"},
        {"is_quobapelto_user", true},
        {"service_user_id", 9007199254740993},
        {"unification_status", false},
        {"display_id", "fix***@quoba.example"}}},
      {"group_user_token", "fixture-group-token"},
      {"connected_at", "2024-01-02T03:04:05Z"},
      {"synched_at", "2024-02-03T04:05:06.5+09:00"},
      {"has_signed_up", true},
      {"for_dudaruv",
       {{"uuid", "fixture-uuid"},
        {"remaining_invite_count", 10},
        {"remaining_group_msg_count", -1}}},
  };
  return ServerReply{200, user.dump()};
}

ServerReply signup(const ReceivedRequest& request, const FakeCredentials& credentials) {
  if (!isUserRequest(request, credentials)) return unauthorizedUser();
  // Optional; when present it must be an object whose values are all strings ("{}" passes). The
  // properties are not kept, and the reply carries only the id.
  if (auto text = request.formValue("properties")) {
    const Json properties = Json::parse(*text, nullptr, false);
    if (!properties.is_object()) return badRequest("invalid properties");
    for (const auto& [key, value] : properties.items()) {
      if (!value.is_string()) return badRequest("invalid properties");
    }
  }
  return ServerReply{200, Json{{"id", kFixtureUserId}}.dump()};
}

ServerReply ageAuth(const ReceivedRequest& request, const FakeCredentials& credentials) {
  if (!isUserRequest(request, credentials)) return unauthorizedUser();
  // An absent limit stays 0, so bypass is true. A limit of 25 also gives true, 26 gives false, and
  // "19.5" is a 400.
  std::int64_t ageLimit = 0;
  if (auto text = request.queryValue("age_limit")) {
    const Json limit = Json::parse(*text, nullptr, false);
    if (!limit.is_number_integer()) return badRequest("invalid age_limit");
    ageLimit = limit.get<std::int64_t>();
  }
  // property_keys is only checked here; it does not change the reply.
  if (auto text = request.queryValue("property_keys"); text && !textList(*text)) {
    return badRequest("invalid property_keys");
  }
  const Json info = {
      {"id", kFixtureUserId},
      {"auth_level", "identity_verified"},
      {"auth_level_code", 2},
      {"bypass_age_limit", ageLimit <= kFixtureAge},
      {"authenticated_at", "2023-05-06T07:08:09Z"},
      {"ci_needs_agreement", true},
  };
  return ServerReply{200, info.dump()};
}

ServerReply upgradeScopes(const ReceivedRequest& request, const FakeCredentials& credentials) {
  if (!isUserRequest(request, credentials)) return unauthorizedUser();
  const auto text = request.formValue("scopes");
  // An absent, malformed or empty scopes list is a 400.
  const std::optional<Json> scopes = text ? textList(*text) : std::nullopt;
  if (!scopes || scopes->empty()) return badRequest("invalid scopes");
  // An absent token is accepted; only a present, wrong one gets 403 with code -3.
  if (auto guardian = request.formValue("guardian_token");
      guardian && *guardian != kFixtureGuardianToken) {
    return errorReply(403, -3, "invalid guardian token");
  }
  // Scopes are echoed in request order, each as both id and display name, with duplicates
  // repeated.
  Json agreed = Json::array();
  for (const Json& scope : *scopes) {
    agreed.push_back(
        {{"id", scope}, {"display_name", scope}, {"agreed", true}, {"revocable", true}});
  }
  return ServerReply{200, Json{{"id", kFixtureUserId}, {"scopes", agreed}}.dump()};
}

}  // namespace

void installUserRoutes(FakePlatformServer& server, const FakeCredentials& credentials) {
  // Each lambda holds its own copy of the credentials, which the handlers read on the server's
  // threads.
  server.route("GET", "/v2/user/me", [credentials](const ReceivedRequest& request) {
    return userMe(request, credentials);
  });
  server.route("POST", "/v1/user/signup", [credentials](const ReceivedRequest& request) {
    return signup(request, credentials);
  });
  server.route("GET", "/v1/user/age_auth", [credentials](const ReceivedRequest& request) {
    return ageAuth(request, credentials);
  });
  server.route("POST", "/v2/user/upgrade/scopes", [credentials](const ReceivedRequest& request) {
    return upgradeScopes(request, credentials);
  });
}

}  // namespace quoba::testing
