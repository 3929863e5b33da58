// PangoTextMeasurer: measures text with Pango (FreeType back end) in one
// pinned font, so results never depend on the fonts installed on the machine:
// a private font configuration holds only NanumGothic (regular and medium
// weights) and NanumGothic Bold (semibold and bold). Hinting is off, glyph
// positions are not rounded, and the resolution is 72 dpi, so one device
// unit is one point.
//
// Thread-safe: measurements are serialised by an internal lock (the Pango
// context is not shared outside this object). The measurer owns its font map
// and context.
#ifndef PLATFORM_UIKIT_PANGO_TEXT_MEASURER_H_
#define PLATFORM_UIKIT_PANGO_TEXT_MEASURER_H_

#include <memory>
#include <mutex>

#include "platform/uikit/text_measurer.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;

namespace uikit {

class PangoTextMeasurer : public TextMeasurer {
 public:
  static constexpr char kRegularFontPath[] = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
  static constexpr char kBoldFontPath[] = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";
  static constexpr char kFontFamily[] = "NanumGothic";

  // Null when either font file cannot be loaded.
  static std::shared_ptr<PangoTextMeasurer> create();

  ~PangoTextMeasurer() override;
  PangoTextMeasurer(const PangoTextMeasurer&) = delete;
  PangoTextMeasurer& operator=(const PangoTextMeasurer&) = delete;

 private:
  PangoTextMeasurer(PangoFontMap* fontMap, PangoContext* context);

  TextMeasurement measureText(const std::string& text, const UIFont& font, double maxWidth,
                              std::int64_t numberOfLines,
                              NSLineBreakMode lineBreakMode) const override;

  PangoFontMap* fontMap_;     // owned
  PangoContext* context_;     // owned
  mutable std::mutex mutex_;  // guards context_ and every layout made from it
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_PANGO_TEXT_MEASURER_H_
