// formatLocalized(): fills a text of the strings table that takes one
// argument, such as "You can select up to %d people." or "%@ members".
//
// The strings table is data shipped beside the library, so its texts are
// never handed to printf: a text with a stray "%s" or "%n" must not make the
// program read or write an argument that is not there. Only the first
// placeholder of the expected kind is replaced, "%d" by the number or "%@"
// by the text; "%%" and every other '%' sequence (a second placeholder
// included) stay exactly as they are. A text without the placeholder comes
// back unchanged.
//
// Pure functions; safe on any thread.
#ifndef FRIEND_API_LOCALIZED_FORMAT_H_
#define FRIEND_API_LOCALIZED_FORMAT_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace quoba::dudaruv {

// `format` with its first "%d" replaced by `number` in decimal.
std::string formatLocalized(std::string_view format, std::int64_t number);

// `format` with its first "%@" replaced by `text`.
std::string formatLocalized(std::string_view format, std::string_view text);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_LOCALIZED_FORMAT_H_
