// A second reading of JSON text, with nlohmann::json, for the harnesses that
// check a reader of the kit against it.
#ifndef FUZZ_JSON_REFERENCE_H_
#define FUZZ_JSON_REFERENCE_H_

#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include "platform/foundation/data.h"
#include "platform/foundation/json.h"

namespace kitfuzz {

struct ReferenceObject {
  foundation::Json json;
  std::size_t depth = 0;            // the deepest nesting of arrays and objects
  bool repeatsTopLevelKey = false;  // the reference keeps only the last
};

// `body` read as one JSON object; none for anything else.
inline std::optional<ReferenceObject> referenceObject(const foundation::Data& body) {
  ReferenceObject found;
  std::set<std::string> keys;
  const auto note = [&](int depth, foundation::Json::parse_event_t event,
                        foundation::Json& parsed) {
    using Event = foundation::Json::parse_event_t;
    if (event == Event::object_start || event == Event::array_start) {
      found.depth = std::max(found.depth, static_cast<std::size_t>(depth) + 1);
    } else if (event == Event::key && depth == 1 &&
               !keys.insert(parsed.get<std::string>()).second) {
      found.repeatsTopLevelKey = true;
    }
    return true;
  };
  found.json = foundation::Json::parse(body, note, /*allow_exceptions=*/false);
  if (found.json.is_discarded() || !found.json.is_object()) return std::nullopt;
  return found;
}

// Whether nlohmann refuses `body` only for a number too large to hold (an
// integer past 64 bits whose double overflows, or an exponent past the
// double's range). The kit reads such a body and leaves that number empty.
inline bool refusedForNumberRange(const foundation::Data& body) {
  try {
    (void)foundation::Json::parse(body);
  } catch (const foundation::Json::out_of_range& error) {
    return error.id == 406;  // number overflow
  } catch (const foundation::Json::exception&) {
  }
  return false;
}

// `json` as text the kit's readers take: nlohmann writes no repeated key,
// and every number as an integer within 64 bits or a finite double.
inline foundation::Data referenceText(const foundation::Json& json) {
  return json.dump(-1, ' ', false, foundation::Json::error_handler_t::replace);
}

}  // namespace kitfuzz

#endif  // FUZZ_JSON_REFERENCE_H_
