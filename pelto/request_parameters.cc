/*
 * Builds one request's parameter map key by key. Each setter skips an absent value, writes a
 * present one into map_, or calls refuse() when the value cannot be sent. refuse() keeps only the
 * first error, so error() names the earliest bad key.
 */
#include "pelto/request_parameters.h"

#include "platform/foundation/utf8.h"
#include "platform/sdk/common/json_helpers.h"

namespace quoba::dudaruv {

namespace {
constexpr char kNotUtf8[] = "it is not valid UTF-8 text";
constexpr char kNotJson[] = "it cannot be written as JSON";
constexpr char kNotJsonObject[] = "it cannot be written as a JSON object";
}  // namespace

void RequestParameters::text(std::string_view key, const std::optional<std::string>& value) {
  if (!value) return;
  if (!foundation::isValidUtf8(*value)) return refuse(key, kNotUtf8);
  // A second call with the same key replaces the earlier value.
  map_[std::string(key)] = *value;
}

void RequestParameters::integer(std::string_view key, std::optional<std::int64_t> value) {
  if (value) map_[std::string(key)] = *value;
}

void RequestParameters::boolean(std::string_view key, std::optional<bool> value) {
  if (value) map_[std::string(key)] = *value;
}

void RequestParameters::joined(std::string_view key,
                               const std::optional<std::vector<std::string>>& list) {
  if (!list) return;
  std::string text;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if (i > 0) text += ',';
    text += (*list)[i];
  }
  // The joined text goes through text() so that it gets the same UTF-8 check. For example,
  // ["a","b"] becomes "a,b", and an empty list sends "".
  this->text(key, text);
}

void RequestParameters::jsonArrayText(std::string_view key, const std::vector<std::string>& list) {
  std::optional<std::string> json = toJsonString(list);
  if (!json) return refuse(key, kNotJson);
  map_[std::string(key)] = std::move(*json);
}

void RequestParameters::jsonObjectText(std::string_view key,
                                       const std::optional<foundation::Json>& object) {
  if (!object) return;
  std::optional<std::string> json = toJsonString(*object);
  if (!json) return refuse(key, kNotJsonObject);
  map_[std::string(key)] = std::move(*json);
}

foundation::Json RequestParameters::map() const { return filterNil(map_); }

void RequestParameters::refuse(std::string_view key, std::string_view why) {
  // The first refusal wins, and later bad keys leave error_ as it is. Valid keys set after a
  // refusal are still written to map_.
  if (error_) return;
  error_ = SdkError::clientFailed(
      ClientFailureReason::BadParameter,
      "The parameter \"" + std::string(key) + "\" cannot be sent: " + std::string(why) + ".");
}

}  // namespace quoba::dudaruv
