/*
 * Turns arbitrary bytes into well-formed UTF-8, settles out-of-range measurement arguments, and
 * only then hands the text to a subclass's measureText. It also keeps one process-wide current
 * measurer behind a mutex. current() builds the default on first use: the Pango one, or the fake
 * one with a note on stderr when the fonts fail to load. setCurrent() replaces the current
 * measurer for later calls, while callers keep whatever shared_ptr they already hold.
 */
#include "platform/uikit/text_measurer.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/foundation/utf8.h"
#include "platform/uikit/fake_text_measurer.h"
#include "platform/uikit/pango_text_measurer.h"

namespace uikit {
namespace {

constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

// Length of the sequence that `lead` begins; 0 for a byte that begins none.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

std::mutex& currentMutex() {
  // Allocated and never freed, so the mutex and slot outlive every static destructor at exit.
  static std::mutex* const mutex = new std::mutex();
  return *mutex;
}

std::shared_ptr<const TextMeasurer>& currentSlot() {
  static auto* const slot = new std::shared_ptr<const TextMeasurer>();
  return *slot;
}

// The pinned-font measurer; the fake one, with a note, when the fonts are
// missing, so a program without them still lays out instead of failing.
std::shared_ptr<const TextMeasurer> defaultMeasurer() {
  if (std::shared_ptr<const TextMeasurer> pango = PangoTextMeasurer::create()) return pango;
  std::fprintf(stderr,
               "uikit: the pinned fonts %s and %s could not be loaded; text is measured with "
               "fixed metrics\n",
               PangoTextMeasurer::kRegularFontPath, PangoTextMeasurer::kBoldFontPath);
  return std::make_shared<FakeTextMeasurer>();
}

}  // namespace

std::string wellFormedText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
    const std::string_view sequence = text.substr(i, length);
    // A lead byte of a longer sequence near the end yields a short substr, which is replaced byte
    // by byte. For a two-byte truncated sequence, the lead and the lone following byte each become
    // one replacement.
    if (length == 0 || sequence.size() < length || !foundation::isValidUtf8(sequence)) {
      result += kReplacementCharacter;
      ++i;
      continue;
    }
    // A NUL byte is a valid one-byte sequence but is dropped rather than copied.
    if (sequence[0] != '\0') result += sequence;
    i += length;
  }
  return result;
}

TextMeasurement TextMeasurer::measure(std::string_view text, const UIFont& font, double maxWidth,
                                      std::int64_t numberOfLines,
                                      NSLineBreakMode lineBreakMode) const {
  if (!(font.pointSize() > 0)) return {};
  const std::string valid = wellFormedText(text);
  if (valid.empty()) return {};
  // An infinite, NaN, zero or negative width means no limit.
  if (!std::isfinite(maxWidth) || !(maxWidth > 0)) maxWidth = kUnlimitedWidth;
  if (numberOfLines < 0) numberOfLines = 0;
  return measureText(valid, font, maxWidth, numberOfLines, lineBreakMode);
}

std::shared_ptr<const TextMeasurer> TextMeasurer::current() {
  std::lock_guard<std::mutex> lock(currentMutex());
  std::shared_ptr<const TextMeasurer>& slot = currentSlot();
  // Filled lazily, and again after setCurrent(nullptr).
  if (slot == nullptr) slot = defaultMeasurer();
  return slot;
}

void TextMeasurer::setCurrent(std::shared_ptr<const TextMeasurer> measurer) {
  std::lock_guard<std::mutex> lock(currentMutex());
  currentSlot() = std::move(measurer);
}

}  // namespace uikit
