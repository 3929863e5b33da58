#include "platform/foundation/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace foundation {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool isAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// "ko-KR" and "ko_KR" name the same ICU locale.
icu::Locale icuLocale(std::string_view identifier) {
  std::string name(identifier);
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return icu::Locale(name.c_str());
}

// Appends the lower case of `text` code point by code point (ill-formed
// bytes as U+FFFD); false when some code point needs the full rules, with
// `out` partly written.
bool appendSimpleLowercase(std::string_view text, std::string& out) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    const std::size_t start = offset;
    const char32_t c = nextCodePoint(text, offset);
    if (c < 0x80) {
      out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
      continue;
    }
    const std::optional<char32_t> lower = simpleLowercase(c);
    if (!lower) return false;
    if (*lower == c && c != kReplacementCharacter) {
      out.append(text.substr(start, offset - start));
    } else {
      appendUtf8(*lower, out);
    }
  }
  return true;
}

std::string lowercasedWith(std::string_view text, const char* locale) {
  // Without locale rules most texts lower-case code point by code point.
  if (*locale == '\0') {
    std::string lower;
    lower.reserve(text.size());
    if (appendSimpleLowercase(text, lower)) return lower;
  }
  const std::string valid = sanitizedUtf8(text);
  std::string lower;
  lower.reserve(valid.size());
  icu::StringByteSink<std::string> sink(&lower);
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8ToLower(locale, 0, icu::StringPiece(valid.data(), valid.size()), sink, nullptr,
                            status);
  // Lower-casing well-formed text cannot fail short of memory exhaustion;
  // the text itself is the least surprising answer then.
  return U_SUCCESS(status) ? lower : valid;
}

// Code points that lower-case to themselves without asking ICU: Hangul
// jamo and syllables and CJK ideographs have no letter case.
bool hasNoCase(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3);
}

// Code points whose full lower case is not their simple one-to-one lower
// case in the root locale: "İ" becomes two code points, "Σ" depends on
// its neighbours.
bool needsFullLowerCasing(char32_t c) { return c == 0x0130 || c == 0x03A3; }

}  // namespace

struct LocaleCollator {
  std::unique_ptr<icu::Collator> icu;
};

namespace {

// One case-insensitive collator per locale identifier, built on first use
// and kept for the process. Collators are immutable after set-up, so
// compare() and getSortKey() may run on them from any thread.
const LocaleCollator& collator(std::string_view identifier) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<LocaleCollator>, std::less<>> collators;
  std::lock_guard<std::mutex> lock(mutex);
  if (auto it = collators.find(identifier); it != collators.end()) return *it->second;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icuLocale(identifier), status));
  if (U_FAILURE(status) || made == nullptr) {
    status = U_ZERO_ERROR;
    made.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
  }
  // Secondary strength: base letters and accents count, letter case does not.
  made->setStrength(icu::Collator::SECONDARY);
  auto entry = std::make_unique<LocaleCollator>(LocaleCollator{std::move(made)});
  return *collators.emplace(std::string(identifier), std::move(entry)).first->second;
}

// The calling thread's character break iterator, built on first use.
icu::BreakIterator& characterIterator() {
  thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::BreakIterator>(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  }();
  return *iterator;
}

// The byte offsets at which grapheme clusters end, in order.
std::vector<std::size_t> graphemeEnds(std::string_view text) {
  std::vector<std::size_t> ends;
  if (text.empty()) return ends;
  UErrorCode status = U_ZERO_ERROR;
  UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
  icu::BreakIterator& iterator = characterIterator();
  iterator.setText(utext, status);
  if (U_SUCCESS(status)) {
    iterator.first();
    for (int32_t end = iterator.next(); end != icu::BreakIterator::DONE; end = iterator.next()) {
      ends.push_back(static_cast<std::size_t>(end));
    }
  }
  // Detach the iterator from the text before the text goes away.
  iterator.setText(icu::UnicodeString());
  utext_close(utext);
  if (ends.empty() || ends.back() != text.size()) ends.push_back(text.size());
  return ends;
}

}  // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& offset) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
  const std::size_t left = text.size() - offset;
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    offset += 1;
    return lead;
  }
  std::size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  }
  if (length == 0 || left < length) {
    offset += 1;
    return kReplacementCharacter;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (!isContinuation(byte(i))) {
      offset += 1;
      return kReplacementCharacter;
    }
    value = (value << 6) | (byte(i) & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    offset += 1;
    return kReplacementCharacter;
  }
  offset += length;
  return value;
}

void appendUtf8(char32_t codePoint, std::string& out) {
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    codePoint = kReplacementCharacter;
  }
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

std::string sanitizedUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t offset = 0;
  while (offset < text.size()) {
    const std::size_t start = offset;
    const char32_t codePoint = nextCodePoint(text, offset);
    if (codePoint == kReplacementCharacter) {
      appendUtf8(codePoint, out);
    } else {
      out.append(text.substr(start, offset - start));
    }
  }
  return out;
}

std::optional<char32_t> simpleLowercase(char32_t codePoint) {
  if (codePoint < 0x80) {
    return codePoint >= 'A' && codePoint <= 'Z' ? codePoint - 'A' + 'a' : codePoint;
  }
  if (hasNoCase(codePoint)) return codePoint;
  if (needsFullLowerCasing(codePoint)) return std::nullopt;
  if (codePoint > 0x10FFFF) return kReplacementCharacter;
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(codePoint)));
}

std::string lowercased(std::string_view text) { return lowercasedWith(text, ""); }

std::string lowercased(std::string_view text, std::string_view locale) {
  return lowercasedWith(text, icuLocale(locale).getName());
}

bool lowercasedContains(std::string_view text, std::string_view lowercaseNeedle) {
  constexpr std::size_t kBufferSize = 512;
  char buffer[kBufferSize];
  std::size_t length = 0;
  std::size_t offset = 0;
  while (offset < text.size()) {
    const std::size_t start = offset;
    const char32_t c = nextCodePoint(text, offset);
    if (length + 4 > kBufferSize)
      return lowercased(text).find(lowercaseNeedle) != std::string::npos;
    if (c < 0x80) {
      buffer[length++] =
          (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
      continue;
    }
    const std::optional<char32_t> lower = simpleLowercase(c);
    if (!lower) return lowercased(text).find(lowercaseNeedle) != std::string::npos;
    if (*lower == c && c != kReplacementCharacter) {
      for (std::size_t i = start; i < offset; ++i) buffer[length++] = text[i];
      continue;
    }
    // The lower case may be shorter or longer than the original ("K" as the
    // Kelvin sign becomes ASCII "k"), but never more than 4 bytes.
    std::string encoded;
    appendUtf8(*lower, encoded);
    for (const char byte : encoded) buffer[length++] = byte;
  }
  return std::string_view(buffer, length).find(lowercaseNeedle) != std::string_view::npos;
}

int compareCaseInsensitive(std::string_view a, std::string_view b, std::string_view locale) {
  const std::string validA = sanitizedUtf8(a);
  const std::string validB = sanitizedUtf8(b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result =
      collator(locale).icu->compareUTF8(icu::StringPiece(validA.data(), validA.size()),
                                        icu::StringPiece(validB.data(), validB.size()), status);
  if (U_FAILURE(status)) return validA.compare(validB);
  return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

std::string sortKey(std::string_view text, std::string_view locale) {
  SortKeys keys(locale);
  keys.add({}, text);
  return std::string(keys[0]);
}

// Entries of the collator cache live for the process, so the pointer stays
// valid.
SortKeys::SortKeys(std::string_view locale) : collator_(&collator(locale)) {}

void SortKeys::reserve(std::size_t count, std::size_t bytesPerKey) {
  ends_.reserve(count);
  bytes_.reserve(count * bytesPerKey);
}

void SortKeys::add(std::string_view prefix, std::string_view text) {
  // The code points of prefix and text as UTF-16, ill-formed bytes as
  // U+FFFD, exactly as ICU reads the sanitized text.
  utf16_.clear();
  for (const std::string_view part : {prefix, text}) {
    std::size_t offset = 0;
    while (offset < part.size()) {
      const char32_t c = nextCodePoint(part, offset);
      if (c < 0x10000) {
        utf16_ += static_cast<char16_t>(c);
      } else {
        utf16_ += static_cast<char16_t>(0xD7C0 + (c >> 10));
        utf16_ += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
      }
    }
  }
  const icu::Collator& byLocale = *collator_->icu;
  const std::size_t begin = bytes_.size();
  const auto length16 = static_cast<int32_t>(utf16_.size());
  std::size_t room = std::max<std::size_t>(64, utf16_.size() * 4);
  bytes_.resize(begin + room);
  auto* out = reinterpret_cast<uint8_t*>(bytes_.data() + begin);
  int32_t length = byLocale.getSortKey(utf16_.data(), length16, out, static_cast<int32_t>(room));
  if (length > static_cast<int32_t>(room)) {
    room = static_cast<std::size_t>(length);
    bytes_.resize(begin + room);
    out = reinterpret_cast<uint8_t*>(bytes_.data() + begin);
    length = byLocale.getSortKey(utf16_.data(), length16, out, length);
  }
  // The key ends in a 0 byte that adds nothing to the order.
  bytes_.resize(begin + (length > 0 ? static_cast<std::size_t>(length - 1) : 0));
  ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

std::vector<std::uint32_t> SortKeys::stableOrder() const {
  // Most comparisons are settled by a key's first sixteen bytes, kept beside
  // its number as two integers so that they need no look into the buffer
  // (names that share a first syllable often share the first eight). A key
  // has no 0 byte, so padding a short key with zeros keeps the order (and
  // equal heads of a short key mean equal keys). Ties of whole keys go by
  // number, which makes the unstable sort give the stable order.
  static constexpr std::size_t kHeadBytes = 16;
  struct Entry {
    std::uint64_t head;
    std::uint64_t next;
    std::uint32_t number;
  };
  const auto bigEndian = [](std::string_view key, std::size_t from) {
    std::uint64_t value = 0;
    for (std::size_t b = from; b < from + 8; ++b) {
      value = (value << 8) | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0u);
    }
    return value;
  };
  std::vector<Entry> entries(size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view key = (*this)[i];
    entries[i] = Entry{bigEndian(key, 0), bigEndian(key, 8), static_cast<std::uint32_t>(i)};
  }
  std::sort(entries.begin(), entries.end(), [this](const Entry& a, const Entry& b) {
    if (a.head != b.head) return a.head < b.head;
    if (a.next != b.next) return a.next < b.next;
    const std::string_view keyA = (*this)[a.number];
    const std::string_view keyB = (*this)[b.number];
    const int tails = keyA.substr(std::min(kHeadBytes, keyA.size()))
                          .compare(keyB.substr(std::min(kHeadBytes, keyB.size())));
    return tails != 0 ? tails < 0 : a.number < b.number;
  });
  std::vector<std::uint32_t> order;
  order.reserve(entries.size());
  for (const Entry& entry : entries) order.push_back(entry.number);
  return order;
}

std::size_t graphemeCount(std::string_view text) {
  if (isAscii(text)) {
    std::size_t count = text.size();
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      if (text[i] == '\r' && text[i + 1] == '\n') --count;
    }
    return count;
  }
  return graphemeEnds(text).size();
}

void forEachGrapheme(std::string_view text, const std::function<void(std::string_view)>& visit) {
  for (const std::string_view cluster : graphemeClusters(text)) visit(cluster);
}

std::vector<std::string_view> graphemeClusters(std::string_view text) {
  std::vector<std::string_view> clusters;
  std::size_t start = 0;
  for (const std::size_t end : graphemeEnds(text)) {
    clusters.push_back(text.substr(start, end - start));
    start = end;
  }
  return clusters;
}

GeneralCategory generalCategory(char32_t codePoint) {
  if (codePoint > 0x10FFFF) return GeneralCategory::Cn;
  switch (u_charType(static_cast<UChar32>(codePoint))) {
    case U_UPPERCASE_LETTER:
      return GeneralCategory::Lu;
    case U_LOWERCASE_LETTER:
      return GeneralCategory::Ll;
    case U_TITLECASE_LETTER:
      return GeneralCategory::Lt;
    case U_MODIFIER_LETTER:
      return GeneralCategory::Lm;
    case U_OTHER_LETTER:
      return GeneralCategory::Lo;
    case U_NON_SPACING_MARK:
      return GeneralCategory::Mn;
    case U_COMBINING_SPACING_MARK:
      return GeneralCategory::Mc;
    case U_ENCLOSING_MARK:
      return GeneralCategory::Me;
    case U_DECIMAL_DIGIT_NUMBER:
      return GeneralCategory::Nd;
    case U_LETTER_NUMBER:
      return GeneralCategory::Nl;
    case U_OTHER_NUMBER:
      return GeneralCategory::No;
    case U_CONNECTOR_PUNCTUATION:
      return GeneralCategory::Pc;
    case U_DASH_PUNCTUATION:
      return GeneralCategory::Pd;
    case U_START_PUNCTUATION:
      return GeneralCategory::Ps;
    case U_END_PUNCTUATION:
      return GeneralCategory::Pe;
    case U_INITIAL_PUNCTUATION:
      return GeneralCategory::Pi;
    case U_FINAL_PUNCTUATION:
      return GeneralCategory::Pf;
    case U_OTHER_PUNCTUATION:
      return GeneralCategory::Po;
    case U_MATH_SYMBOL:
      return GeneralCategory::Sm;
    case U_CURRENCY_SYMBOL:
      return GeneralCategory::Sc;
    case U_MODIFIER_SYMBOL:
      return GeneralCategory::Sk;
    case U_OTHER_SYMBOL:
      return GeneralCategory::So;
    case U_SPACE_SEPARATOR:
      return GeneralCategory::Zs;
    case U_LINE_SEPARATOR:
      return GeneralCategory::Zl;
    case U_PARAGRAPH_SEPARATOR:
      return GeneralCategory::Zp;
    case U_CONTROL_CHAR:
      return GeneralCategory::Cc;
    case U_FORMAT_CHAR:
      return GeneralCategory::Cf;
    case U_SURROGATE:
      return GeneralCategory::Cs;
    case U_PRIVATE_USE_CHAR:
      return GeneralCategory::Co;
    default:
      return GeneralCategory::Cn;
  }
}

bool isLetter(char32_t codePoint) {
  switch (generalCategory(codePoint)) {
    case GeneralCategory::Lu:
    case GeneralCategory::Ll:
    case GeneralCategory::Lt:
    case GeneralCategory::Lm:
    case GeneralCategory::Lo:
      return true;
    default:
      return false;
  }
}

bool isMark(char32_t codePoint) {
  const GeneralCategory category = generalCategory(codePoint);
  return category == GeneralCategory::Mn || category == GeneralCategory::Mc ||
         category == GeneralCategory::Me;
}

bool isDecimalDigit(char32_t codePoint) {
  return generalCategory(codePoint) == GeneralCategory::Nd;
}

}  // namespace foundation
