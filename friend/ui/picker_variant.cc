#include "friend/ui/picker_variant.h"

#include "friend/api/sdk_resource.h"

namespace quoba::dudaruv {

bool isPopupPickerReuseIdentifier(const std::optional<std::string>& reuseIdentifier) {
  if (!reuseIdentifier) return false;
  std::string lowered = *reuseIdentifier;
  // The marker is ASCII; other bytes, UTF-8 included, stay as they are.
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered.find("popuppicker") != std::string::npos;
}

std::optional<uikit::UIColor> cardColor(bool isPopupPicker) {
  return SdkResource::UIColor(isPopupPicker ? "pelto_gray001s" : "pelto_white000s");
}

}  // namespace quoba::dudaruv
