// The names of foundation/json.h without the JSON library's full header: for
// headers that only pass JSON values or bodies along (declarations,
// references, std::optional parameters). Code that builds or reads a Json
// value includes foundation/json.h.
#ifndef PLATFORM_FOUNDATION_JSON_FWD_H_
#define PLATFORM_FOUNDATION_JSON_FWD_H_

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/data.h"

namespace foundation {

using Json = nlohmann::json;

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_JSON_FWD_H_
