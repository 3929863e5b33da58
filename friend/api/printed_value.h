// How the picker's logs print values, in the debugging form the picker's
// log lines have always used: an absent value as nil, a present one as
// Optional(...), texts quoted and escaped, enum cases by name qualified with
// the library and type (QuobaDudaruvSDKFriend.ViewAppearance.auto), lists in
// square brackets with ", " between elements.
//
// Pure functions; any thread. Internal to the picker library.
#ifndef FRIEND_API_PRINTED_VALUE_H_
#define FRIEND_API_PRINTED_VALUE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quoba::dudaruv::printing {

// "QuobaDudaruvSDKFriend." + type.
std::string qualified(std::string_view type);

// The qualified type and case name: "QuobaDudaruvSDKFriend.<type>.<case>",
// the case name from toString(value).
template <class E>
std::string caseName(std::string_view type, E value) {
  return qualified(type) + "." + std::string(toString(value));
}

// nil, or Optional(<what `print` makes of the value>).
template <class T, class Print>
std::string printedOptional(const std::optional<T>& value, Print print) {
  return value ? "Optional(" + print(*value) + ")" : "nil";
}

// [a, b] with each element as `print` makes it.
template <class T, class Print>
std::string listed(const std::vector<T>& list, Print print) {
  std::string text = "[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ", ";
    text += print(list[i]);
  }
  return text + "]";
}

std::string printed(const std::optional<std::string>& text);
std::string printed(std::optional<std::int64_t> number);
std::string printed(std::optional<bool> flag);

template <class E>
std::string printed(std::string_view type, std::optional<E> value) {
  return printedOptional(value, [type](E v) { return caseName(type, v); });
}

}  // namespace quoba::dudaruv::printing

#endif  // FRIEND_API_PRINTED_VALUE_H_
