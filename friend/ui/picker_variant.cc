/*
 * Classifies picker reuse identifiers as popup or full screen, reads the tile count a row's
 * identifier carries, and names each variant's card colour from the resource bundle.
 */
#include "friend/ui/picker_variant.h"

#include <charconv>
#include <string_view>

#include "friend/api/sdk_resource.h"

namespace quoba::dudaruv {

bool isPopupPickerReuseIdentifier(const std::optional<std::string>& reuseIdentifier) {
  if (!reuseIdentifier) return false;
  std::string lowered = *reuseIdentifier;
  // The marker is ASCII; other bytes, UTF-8 included, stay as they are.
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // A substring match, so the marker counts wherever it sits in the identifier.
  return lowered.find("popuppicker") != std::string::npos;
}

std::int64_t reuseIdentifierNumber(const std::optional<std::string>& reuseIdentifier) {
  if (!reuseIdentifier) return 1;
  std::string_view rest = *reuseIdentifier;
  std::string_view last;
  // Keeps the last non-empty piece between '#' signs: "a#5#" leaves "5", and an identifier without
  // '#' is its own piece.
  while (!rest.empty()) {
    const std::size_t hash = rest.find('#');
    const std::string_view piece = rest.substr(0, hash);
    if (!piece.empty()) last = piece;
    if (hash == std::string_view::npos) break;
    rest.remove_prefix(hash + 1);
  }
  // A decimal integer with an optional sign, nothing else, within range.
  if (last.size() > 1 && last.front() == '+' && last[1] != '-') last.remove_prefix(1);
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), number);
  if (last.empty() || error != std::errc() || end != last.data() + last.size()) return 1;
  return number;
}

std::optional<uikit::UIColor> cardColor(bool isPopupPicker) {
  return SdkResource::UIColor(isPopupPicker ? "pelto_gray001s" : "pelto_white000s");
}

}  // namespace quoba::dudaruv
