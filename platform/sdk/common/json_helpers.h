// JSON helpers for building request parameters: JSON text of lists and maps,
// dropping absent (null) entries, merging maps. Pure functions; safe on any
// thread.
//
// JSON text is compact (no spaces), keeps non-ASCII text as UTF-8, and is
// refused (no value) when it cannot be valid JSON: text that is not valid
// UTF-8, or a number that is not finite.
#ifndef PLATFORM_SDK_COMMON_JSON_HELPERS_H_
#define PLATFORM_SDK_COMMON_JSON_HELPERS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/json_fwd.h"

namespace quoba {

// The JSON text of any value; none when it cannot be written.
std::optional<std::string> toJsonText(const foundation::Json& value);

// "[1,2,3]".
std::optional<std::string> toJsonString(const std::vector<std::int64_t>& list);
// "[\"a\",\"b\"]"; none when an entry is not valid UTF-8.
std::optional<std::string> toJsonString(const std::vector<std::string>& list);
// The JSON text of a text-keyed map; none when `object` is not a JSON object
// or cannot be written.
std::optional<std::string> toJsonString(const foundation::Json& object);

// The map without its null entries (only the top level is looked at).
// A value that is not an object is handed back unchanged: there is nothing
// to filter, and the request functions then refuse it as parameters rather
// than silently sending nothing.
foundation::Json filterNil(const foundation::Json& map);

// Adds every entry of `from` to `into` unchanged; an entry of `from`
// replaces one of the same name. Nothing changes when `from` is not an
// object, or when `into` is neither an object nor null (a null `into`
// becomes the object of `from`'s entries).
void merge(foundation::Json& into, const foundation::Json& from);

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_JSON_HELPERS_H_
