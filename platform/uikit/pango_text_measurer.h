// PangoTextMeasurer: measures text with Pango (FreeType back end) in one
// pinned font, so results never depend on the fonts installed on the machine:
// a private font configuration holds only NanumGothic (regular and medium
// weights) and NanumGothic Bold (semibold and bold). Hinting is off, glyph
// positions are not rounded, and the resolution is 72 dpi, so one device
// unit is one point.
//
// Thread-safe: any thread may measure on any measurer. Every measurer lays
// out through one process-wide font map, made by the first create() and
// never freed, since Pango's own font thread may still be finishing work for
// the map after a measurer that asked for it is gone. Pango font maps are not
// thread-safe, so measurements on all measurers take turns under the map's
// lock. Each measurer owns its Pango context, made from that map and not
// shared outside this object.
#ifndef PLATFORM_UIKIT_PANGO_TEXT_MEASURER_H_
#define PLATFORM_UIKIT_PANGO_TEXT_MEASURER_H_

#include <memory>
#include <mutex>

#include "platform/uikit/text_measurer.h"

typedef struct _PangoContext PangoContext;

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
  PangoTextMeasurer(PangoContext* context, std::mutex* fontMapMutex);

  TextMeasurement measureText(const std::string& text, const UIFont& font, double maxWidth,
                              std::int64_t numberOfLines,
                              NSLineBreakMode lineBreakMode) const override;

  PangoContext* const context_;     // owned
  std::mutex* const fontMapMutex_;  // the shared font map's lock; guards context_ and its layouts
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_PANGO_TEXT_MEASURER_H_
