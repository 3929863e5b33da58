// RequestParameters: the parameter map of one messenger request, built key
// by key. An absent value sends no key. A value that cannot go on the wire
// as the text the server expects (text that is not UTF-8, a list or object
// that cannot be written as JSON) is not dropped: it refuses the whole
// request, so that no request ever leaves with a parameter missing or half
// built. error() names the first refused key (never its value).
//
// Used by the messenger calls only. Not thread-safe; one builder per call.
#ifndef PELTO_REQUEST_PARAMETERS_H_
#define PELTO_REQUEST_PARAMETERS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/json.h"
#include "platform/sdk/common/sdk_error.h"

namespace quoba::dudaruv {

class RequestParameters {
 public:
  void text(std::string_view key, const std::optional<std::string>& value);
  void integer(std::string_view key, std::optional<std::int64_t> value);
  void boolean(std::string_view key, std::optional<bool> value);
  // The entries in order, joined with "," (no spaces); an empty list sends
  // the empty text.
  void joined(std::string_view key, const std::optional<std::vector<std::string>>& list);
  // The JSON array text of the texts.
  void jsonArrayText(std::string_view key, const std::vector<std::string>& list);
  // The JSON text of a text-keyed map; anything but a JSON object is refused.
  void jsonObjectText(std::string_view key, const std::optional<foundation::Json>& object);

  // The client error BadParameter for the first refused key; null when none.
  const Error& error() const { return error_; }
  // The map to send, absent entries removed.
  foundation::Json map() const;

 private:
  void refuse(std::string_view key, std::string_view why);

  foundation::Json map_ = foundation::Json::object();
  Error error_;
};

}  // namespace quoba::dudaruv

#endif  // PELTO_REQUEST_PARAMETERS_H_
