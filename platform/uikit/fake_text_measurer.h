// FakeTextMeasurer: a deterministic TextMeasurer for tests, independent of
// fonts. Each grapheme cluster is 0.6 x the point size wide; a wide one
// (Hangul, CJK, kana, fullwidth forms, emoji) is 1.0 x; control and
// zero-width characters are 0 wide; the ellipsis is 0.6 x; every line is
// 1.2 x the point size high. The weight changes nothing.
//
// Clusters are approximated: a combining mark, a variation selector, an emoji
// skin-tone modifier, a Hangul vowel or final jamo, and a zero-width joiner
// together with the character after it join the cluster before them.
// Lines break after a space, a tab or an ideographic space (U+3000), which
// hang at the end of a line without counting towards its width.
//
// Stateless; safe on any thread.
#ifndef PLATFORM_UIKIT_FAKE_TEXT_MEASURER_H_
#define PLATFORM_UIKIT_FAKE_TEXT_MEASURER_H_

#include "platform/uikit/text_measurer.h"

namespace uikit {

class FakeTextMeasurer : public TextMeasurer {
 private:
  TextMeasurement measureText(const std::string& text, const UIFont& font, double maxWidth,
                              std::int64_t numberOfLines,
                              NSLineBreakMode lineBreakMode) const override;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_FAKE_TEXT_MEASURER_H_
