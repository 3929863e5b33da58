#include "friend/api/localized_format.h"

namespace quoba::dudaruv {

namespace {

// `format` with the first "%<conversion>" that is not part of a "%%" pair
// replaced by `argument`; everything else copied as it stands.
std::string replaceFirstPlaceholder(std::string_view format, char conversion,
                                    std::string_view argument) {
  std::string out;
  out.reserve(format.size() + argument.size());
  bool replaced = false;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c != '%' || i + 1 == format.size()) {
      out += c;
      ++i;
      continue;
    }
    const char next = format[i + 1];
    if (next == conversion && !replaced) {
      out += argument;
      replaced = true;
    } else {
      // "%%" is kept whole, so its second '%' never starts a placeholder.
      out += c;
      out += next;
    }
    i += 2;
  }
  return out;
}

}  // namespace

std::string formatLocalized(std::string_view format, std::int64_t number) {
  return replaceFirstPlaceholder(format, 'd', std::to_string(number));
}

std::string formatLocalized(std::string_view format, std::string_view text) {
  return replaceFirstPlaceholder(format, '@', text);
}

}  // namespace quoba::dudaruv
