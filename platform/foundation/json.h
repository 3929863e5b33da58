// JSON values, the counterpart of the platform's JSON serialisation: a
// text-keyed map of any values ([String: Any]) is a Json object.
#ifndef PLATFORM_FOUNDATION_JSON_H_
#define PLATFORM_FOUNDATION_JSON_H_

#include <nlohmann/json.hpp>

#include "platform/foundation/json_fwd.h"

#endif  // PLATFORM_FOUNDATION_JSON_H_
