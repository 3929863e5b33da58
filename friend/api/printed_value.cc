/*
 * Supplies the non-template printers for log lines: type names prefixed with the library name, and
 * optional texts, numbers and flags shown as nil or Optional(...).
 */
#include "friend/api/printed_value.h"

#include "platform/uikit/describe.h"

namespace quoba::dudaruv::printing {

namespace {

// Enum cases and option objects print qualified with the library's name.
constexpr std::string_view kModule = "QuobaDudaruvSDKFriend";

}  // namespace

std::string qualified(std::string_view type) {
  return std::string(kModule) + "." + std::string(type);
}

std::string printed(const std::optional<std::string>& text) {
  // Texts go through uikit's quoting, so embedded quotes come out escaped, as the SelectedChat
  // test expects.
  return printedOptional(text, [](const std::string& t) { return uikit::describeQuoted(t); });
}

std::string printed(std::optional<std::int64_t> number) {
  return printedOptional(number, [](std::int64_t n) { return std::to_string(n); });
}

std::string printed(std::optional<bool> flag) {
  // Flags print as the words true and false, not as 1 and 0.
  return printedOptional(flag, [](bool f) { return std::string(f ? "true" : "false"); });
}

}  // namespace quoba::dudaruv::printing
