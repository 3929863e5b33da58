// Image addresses that replies carry as text: the field is read leniently
// as a text and then made a URL. A missing, null or non-text value, the
// empty text and a text that does not parse as a URL all give no URL.
// Pure function; safe on any thread.
#ifndef PELTO_LENIENT_URL_H_
#define PELTO_LENIENT_URL_H_

#include <optional>
#include <string_view>

#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"

namespace quoba::dudaruv {

std::optional<foundation::URL> lenientUrlFromText(KeyedReader& in, std::string_view key);

}  // namespace quoba::dudaruv

#endif  // PELTO_LENIENT_URL_H_
