// Test support for the picker rows' tests: what a select mark shows in
// words, and a row's golden dump (its describe() tree and the mark).
// describe() does not tell the three mark images apart, so the dump names
// the mark's image and tint in a last line. Main thread only; for test
// binaries only.
#ifndef TESTING_PICKER_ROWS_TEST_SUPPORT_H_
#define TESTING_PICKER_ROWS_TEST_SUPPORT_H_

#include <string>

#include "friend/api/sdk_resource.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/image_view.h"

namespace quoba::dudaruv {

// "off", "check", "radio" or "none" by the bundle image the mark shows,
// then its tint as #RRGGBBAA in the mark's appearance, and " hidden" when
// it is hidden.
inline std::string selectMarkSummary(const uikit::UIImageView& mark) {
  std::string shown = mark.image() ? "unknown image" : "none";
  const std::pair<const char*, const char*> names[] = {
      {"friendspickerBtnSelectOff", "off"},
      {"friendspickerBtnSelectOnCheck", "check"},
      {"friendspickerBtnSelectOnRadio", "radio"},
  };
  for (const auto& [name, word] : names) {
    const auto image = SdkResource::UIImage(name);
    if (mark.image() && image && image->rgba() == mark.image()->rgba() &&
        mark.image()->renderingMode() == uikit::UIImageRenderingMode::alwaysTemplate) {
      shown = word;
    }
  }
  return shown + " tint=" + uikit::describeColor(mark.tintColor(), mark.traitCollection()) +
         (mark.isHidden() ? " hidden" : "");
}

// describe(view) and a last line "selectMark=<summary>".
inline std::string rowDump(const uikit::UIView& view, const uikit::UIImageView& mark) {
  return uikit::describe(view) + "selectMark=" + selectMarkSummary(mark) + "\n";
}

}  // namespace quoba::dudaruv

#endif  // TESTING_PICKER_ROWS_TEST_SUPPORT_H_
