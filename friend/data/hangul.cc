#include "friend/data/hangul.h"

#include <array>

#include "platform/foundation/unicode.h"
#include "platform/uikit/text_measurer.h"

namespace quoba::dudaruv {
namespace {

constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr char32_t kSyllablesPerInitial = 588;  // 21 vowels x 28 finals
constexpr char32_t kFinalCount = 28;
constexpr char32_t kVowelCount = 21;

constexpr std::array<char32_t, 19> kChosungIndexes = {
    0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141, 0x3142, 0x3143, 0x3145,
    0x3146, 0x3147, 0x3148, 0x3149, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

// The medial vowels are the consecutive code points U+314F..U+3163.
constexpr char32_t kFirstJungsung = 0x314F;

// Entry 0 is one space: a syllable without a final consonant.
constexpr std::array<char32_t, 28> kJongsungIndexes = {
    0x0020, 0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136, 0x3137, 0x3139, 0x313A,
    0x313B, 0x313C, 0x313D, 0x313E, 0x313F, 0x3140, 0x3141, 0x3142, 0x3144, 0x3145,
    0x3146, 0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

// Line terminators as a regular expression's "." refuses to match them.
bool isLineTerminator(char32_t c) {
  return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isSyllable(char32_t c) { return c >= kFirstSyllable && c <= kLastSyllable; }

char32_t jamo(char32_t syllable, JamoType jamoType) {
  const char32_t s = syllable - kFirstSyllable;
  switch (jamoType) {
    case JamoType::Chosung:
      return kChosungIndexes[s / kSyllablesPerInitial];
    case JamoType::Jungsung:
      return kFirstJungsung + (s / kFinalCount) % kVowelCount;
    case JamoType::Jongsung:
      return kJongsungIndexes[s % kFinalCount];
  }
  return syllable;
}

void appendJamo(std::string_view text, JamoType jamoType, std::string& out) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    const std::size_t start = offset;
    const char32_t c = foundation::nextCodePoint(text, offset);
    if (isSyllable(c)) {
      foundation::appendUtf8(jamo(c, jamoType), out);
    } else if (c == foundation::kReplacementCharacter) {
      foundation::appendUtf8(c, out);
    } else {
      out.append(text.substr(start, offset - start));
    }
  }
}

std::string extractJamo(std::string_view text, JamoType jamoType) {
  std::string out;
  out.reserve(text.size());
  appendJamo(text, jamoType, out);
  return out;
}

}  // namespace

std::string chosungs(std::string_view text, JamoType jamoType) {
  return extractJamo(text, jamoType);
}

std::string jungsungs(std::string_view text, JamoType jamoType) {
  return extractJamo(text, jamoType);
}

std::string jongsungs(std::string_view text, JamoType jamoType) {
  return extractJamo(text, jamoType);
}

char32_t chosungOf(char32_t codePoint) {
  return isSyllable(codePoint) ? jamo(codePoint, JamoType::Chosung) : codePoint;
}

void appendChosungs(std::string_view text, std::string& out) {
  appendJamo(text, JamoType::Chosung, out);
}

bool containsHangulSyllable(std::string_view text) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    if (isSyllable(foundation::nextCodePoint(text, offset))) return true;
  }
  return false;
}

std::string toMasking(std::string_view text) {
  const std::vector<std::string_view> characters = foundation::graphemeClusters(text);
  const std::size_t count = characters.size();
  if (count == 1) return foundation::sanitizedUtf8(text);
  if (count == 3) {
    std::string masked(characters[0]);
    masked += '*';
    masked += characters[2];
    return foundation::sanitizedUtf8(masked);
  }
  // Half the characters are kept, but the mask goes by code points: every
  // code point with at least `kept` code points before it becomes one "*",
  // so a character made of several code points (a flag) uses up more of
  // what is shown. Positions run over the whole text: a line break does not
  // start the count again (that would show the start of every later line),
  // but the break itself is kept.
  const std::size_t kept = count / 2;
  std::string masked;
  masked.reserve(text.size());
  std::size_t position = 0;
  std::size_t offset = 0;
  while (offset < text.size()) {
    const char32_t c = foundation::nextCodePoint(text, offset);
    if (position < kept || isLineTerminator(c)) {
      foundation::appendUtf8(c, masked);
    } else {
      masked += '*';
    }
    ++position;
  }
  return masked;
}

std::vector<std::uint32_t> asciiArray(std::string_view text) {
  std::vector<std::uint32_t> values;
  for (const char c : text) {
    // Bytes below 0x80 are exactly the ASCII code points of UTF-8 text; an
    // ill-formed byte is never below 0x80.
    if (static_cast<unsigned char>(c) < 0x80) values.push_back(static_cast<unsigned char>(c));
  }
  return values;
}

std::uint32_t hashCode(std::string_view text) {
  std::uint32_t h = 0;
  for (const char c : text) {
    const auto v = static_cast<unsigned char>(c);
    if (v < 0x80) h = h * 31u + v;
  }
  return h;
}

std::optional<std::uint32_t> asciiValue(std::string_view character) {
  for (const char c : character) {
    const auto v = static_cast<unsigned char>(c);
    if (v < 0x80) return v;
  }
  return std::nullopt;
}

double getLabelWidth(std::string_view text, const uikit::UIFont& usedFont,
                     std::optional<double> maxWidth) {
  const double width = uikit::TextMeasurer::current()->measure(text, usedFont).size.width;
  if (maxWidth && *maxWidth <= width) return *maxWidth;
  return width;
}

}  // namespace quoba::dudaruv
