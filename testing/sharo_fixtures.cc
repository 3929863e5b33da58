/*
 * Answers the three POST sharing routes of the fake server: default, scrap and validate. Each
 * handler first calls checkCommon, which wants the app key, sharo_ver "4.0" and a non-empty
 * target_app_key. It then checks its own form fields and builds a 200 reply through sharoReply.
 * Any field it refuses gets 400 with code -2 and the message "invalid <field>".
 */
#include "testing/sharo_fixtures.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/json.h"

namespace quoba::testing {
namespace {

using foundation::Json;

constexpr char kDefaultPath[] = "/v2/api/sharo/default";
constexpr char kScrapPath[] = "/v2/api/sharo/scrap";
constexpr char kValidatePath[] = "/v2/api/sharo/validate";

ServerReply invalid(const std::string& what) { return errorReply(400, -2, "invalid " + what); }

// Unlike integerValue, from_chars takes no leading whitespace or '+'. So " 5" and "+5" give none,
// as do "" and "12abc", where end stops short.
std::optional<std::int64_t> integerField(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// substr clamps to the text's length, so a prefix longer than the text simply fails to match.
bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// What every sharing request must carry; an error reply when it does not.
std::optional<ServerReply> checkCommon(const ReceivedRequest& request,
                                       const FakeCredentials& credentials) {
  // Credentials are checked first, so a wrong key gets 401 even when other fields are also bad.
  if (!isAppRequest(request, credentials)) return unauthorizedApp();
  if (request.formValue("sharo_ver") != "4.0") return invalid("sharo_ver");
  if (request.formValue("target_app_key").value_or("").empty()) return invalid("target_app_key");
  return std::nullopt;
}

// "template_args" as sent: absent, or a JSON object of texts (nullopt
// inside means it was malformed).
std::optional<std::optional<Json>> templateArgs(const ReceivedRequest& request) {
  const auto text = request.formValue("template_args");
  if (!text) return std::optional<Json>();
  Json args = Json::parse(*text, nullptr, false);
  if (!args.is_object()) return std::nullopt;
  for (const auto& [name, value] : args.items()) {
    if (!value.is_string()) return std::nullopt;
  }
  return std::optional<Json>(std::move(args));
}

ServerReply sharoReply(Json templateMsg, std::optional<std::int64_t> templateId,
                       const std::optional<Json>& args, Json argumentMsg = Json::object()) {
  Json reply{{"template_msg", std::move(templateMsg)},
             {"warning_msg", Json::object()},
             {"argument_msg", std::move(argumentMsg)}};
  // template_id and template_args appear in the reply only when given; the default route passes
  // neither.
  if (templateId) reply["template_id"] = *templateId;
  if (args) reply["template_args"] = *args;
  return ServerReply{200, reply.dump()};
}

ServerReply defaultSharo(const ReceivedRequest& request, const FakeCredentials& credentials) {
  if (auto refused = checkCommon(request, credentials)) return *refused;
  // An absent template_object is read as empty text. A valid object is echoed back unchanged as
  // template_msg.
  Json object = Json::parse(request.formValue("template_object").value_or(""), nullptr, false);
  if (!object.is_object() || !object.contains("object_type") ||
      (object["object_type"] != "text" && object["object_type"] != "feed")) {
    return invalid("template_object");
  }
  return sharoReply(std::move(object), std::nullopt, std::nullopt);
}

ServerReply scrapSharo(const ReceivedRequest& request, const FakeCredentials& credentials) {
  if (auto refused = checkCommon(request, credentials)) return *refused;
  const std::string url = request.formValue("request_url").value_or("");
  if (!(startsWith(url, "https://") || startsWith(url, "http://")) ||
      url.find("://") + 3 == url.size()) {
    return invalid("request_url");
  }
  std::optional<std::int64_t> templateId;
  // Here template_id is optional, but if sent it must equal kSharoFixtureTemplateId. "abc" parses
  // to none, which differs from the id and is refused.
  if (auto text = request.formValue("template_id")) {
    templateId = integerField(*text);
    if (templateId != kSharoFixtureTemplateId) return invalid("template_id");
  }
  const auto args = templateArgs(request);
  if (!args) return invalid("template_args");
  // Both links echo request_url back.
  Json page{{"object_type", "feed"},
            {"content",
             {{"title", "Scraped page"},
              {"image_url", "https://img.quoba.example/scrap.png"},
              {"link", {{"web_url", url}, {"mobile_web_url", url}}}}}};
  return sharoReply(std::move(page), templateId, *args);
}

ServerReply validateSharo(const ReceivedRequest& request, const FakeCredentials& credentials) {
  if (auto refused = checkCommon(request, credentials)) return *refused;
  // In validate, template_id is required: an absent one is read as "", parses to none and is
  // refused.
  const auto templateId = integerField(request.formValue("template_id").value_or(""));
  if (templateId != kSharoFixtureTemplateId) return invalid("template_id");
  const auto args = templateArgs(request);
  if (!args) return invalid("template_args");
  Json missing = Json::object();
  // argument_msg lists each of name and item that the args lack, and both when no args were sent.
  // For example, {"name":"A"} gives {"item":"not given"}.
  for (const char* name : {"name", "item"}) {
    if (!*args || !(*args)->contains(name)) missing[name] = "not given";
  }
  // The ${name} and ${item} placeholders are returned as they are, not filled in.
  Json custom{{"object_type", "feed"},
              {"content",
               {{"title", "${name} shared ${item}"},
                {"image_url", "https://img.quoba.example/custom.png"},
                {"link", {{"web_url", "https://shop.quoba.example/${item}"}}}}}};
  return sharoReply(std::move(custom), templateId, *args, std::move(missing));
}

}  // namespace

// Each route captures credentials by value, so the handlers do not depend on the caller's object
// staying alive.
void installSharoRoutes(FakePlatformServer& server, const FakeCredentials& credentials) {
  server.route("POST", kDefaultPath, [credentials](const ReceivedRequest& request) {
    return defaultSharo(request, credentials);
  });
  server.route("POST", kScrapPath, [credentials](const ReceivedRequest& request) {
    return scrapSharo(request, credentials);
  });
  server.route("POST", kValidatePath, [credentials](const ReceivedRequest& request) {
    return validateSharo(request, credentials);
  });
}

}  // namespace quoba::testing
