/*
 * Turns JSON values into compact JSON text and refuses any value that text cannot hold. It also
 * drops null entries from a JSON object and merges one object's entries into another.
 */
#include "platform/sdk/common/json_helpers.h"

#include <cmath>
#include <exception>

#include "platform/foundation/json.h"

namespace quoba {

namespace {

// Walks the value depth first. Only float numbers can be NaN or infinite, so integers are never
// tested, and an array or object fails when any element at any depth fails.
bool hasNonFiniteNumber(const foundation::Json& value) {
  if (value.is_number_float()) return !std::isfinite(value.get<double>());
  if (value.is_structured()) {
    for (const auto& item : value) {
      if (hasNonFiniteNumber(item)) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> toJsonText(const foundation::Json& value) {
  // Strict writing below deals only with bad UTF-8, so non-finite numbers have to be caught here
  // first.
  if (hasNonFiniteNumber(value)) return std::nullopt;
  // Strict writing: invalid UTF-8 throws, and is turned into no value.
  try {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, foundation::Json::error_handler_t::strict);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> toJsonString(const std::vector<std::int64_t>& list) {
  return toJsonText(foundation::Json(list));
}

std::optional<std::string> toJsonString(const std::vector<std::string>& list) {
  return toJsonText(foundation::Json(list));
}

std::optional<std::string> toJsonString(const foundation::Json& object) {
  if (!object.is_object()) return std::nullopt;
  return toJsonText(object);
}

foundation::Json filterNil(const foundation::Json& map) {
  if (!map.is_object()) return map;
  foundation::Json result = foundation::Json::object();
  for (const auto& [name, value] : map.items()) {
    // Only top-level nulls are dropped; a nested object is copied whole, so {"e":{"inner":null}}
    // keeps its inner null.
    if (!value.is_null()) result[name] = value;
  }
  return result;
}

void merge(foundation::Json& into, const foundation::Json& from) {
  if (!from.is_object()) return;
  // A null `into` becomes an empty object before the object check, so merging into a default-made
  // Json works.
  if (into.is_null()) into = foundation::Json::object();
  if (!into.is_object()) return;
  // A same-named entry already in `into` is overwritten, and null values from `from` are copied
  // too.
  for (const auto& [name, value] : from.items()) into[name] = value;
}

}  // namespace quoba
