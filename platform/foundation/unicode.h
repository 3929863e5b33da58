// Unicode services on ICU: UTF-8 decoding, lower-casing, locale-aware
// case-insensitive comparison and sort keys, grapheme clusters and general
// categories.
//
// Every function takes UTF-8 text. Ill-formed UTF-8 never fails: each byte
// that does not begin a well-formed sequence reads as U+FFFD (and is written
// as U+FFFD by the functions that return text). Locales are ICU-style
// identifiers ("ko", "ko_KR", "en-US"); the empty identifier is the root
// locale, and an identifier ICU does not know falls back to its language or
// the root.
//
// Threads: every function is safe on any thread. Collators are built once per
// locale and cached for the life of the process; grapheme iterators are kept
// per thread.
#ifndef PLATFORM_FOUNDATION_UNICODE_H_
#define PLATFORM_FOUNDATION_UNICODE_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes the code point at `offset` and moves `offset` past it; an
// ill-formed byte gives U+FFFD and moves one byte. `offset` must be below
// text.size().
char32_t nextCodePoint(std::string_view text, std::size_t& offset);

// Appends the UTF-8 form of `codePoint`; a surrogate or a value above
// U+10FFFF is written as U+FFFD.
void appendUtf8(char32_t codePoint, std::string& out);

// The text with every ill-formed byte replaced by U+FFFD.
std::string sanitizedUtf8(std::string_view text);

// Full Unicode lower-casing (one character may become several), without
// locale rules ("İ" gives "i̇", a final "Σ" gives "ς").
std::string lowercased(std::string_view text);
// Lower-casing with the rules of `locale` (Turkish "I" gives "ı").
std::string lowercased(std::string_view text, std::string_view locale);

// The lower case of one code point without locale rules, when that is one
// code point that does not depend on the text around it: every code point
// but "İ" (whose lower case is two code points) and "Σ" (σ or ς by its
// neighbours), which give none. Lets a caller lower-case while it walks a
// text for other reasons, and fall back to lowercased() for the rare text
// that needs it.
std::optional<char32_t> simpleLowercase(char32_t codePoint);

// True when lowercased(text) contains `lowercaseNeedle`, which the caller
// has lower-cased with lowercased() once. A text of ordinary length is
// lower-cased into a stack buffer, so testing many texts against one needle
// does not allocate per text. An empty needle is contained in every text.
bool lowercasedContains(std::string_view text, std::string_view lowercaseNeedle);

// Compares by the collation of `locale`, ignoring letter case (accents and
// other differences still count). Returns <0, 0 or >0.
int compareCaseInsensitive(std::string_view a, std::string_view b, std::string_view locale);

// A key whose byte-wise order (std::string's operator<) equals the order of
// compareCaseInsensitive() with the same locale; lets a sort compute each
// key once.
std::string sortKey(std::string_view text, std::string_view locale);

// The cached case-insensitive collator of one locale (opaque here).
struct LocaleCollator;

// The sort keys of many texts in one buffer, for sorting many texts by
// compareCaseInsensitive() with one locale: keys[i] < keys[j] (byte-wise)
// exactly when text i sorts before text j, and equal keys mean equal texts.
// Each key is sortKey() of its text. The collator is looked up once and one
// UTF-16 buffer is reused for every text, so adding a key allocates only
// when a buffer must grow.
//
// A plain value; use one instance from one thread at a time.
class SortKeys {
 public:
  explicit SortKeys(std::string_view locale);

  // Room for `count` keys of about `bytesPerKey` bytes each.
  void reserve(std::size_t count, std::size_t bytesPerKey);

  // Appends the key of the text `prefix` followed by `text`.
  void add(std::string_view prefix, std::string_view text);

  std::size_t size() const { return ends_.size(); }
  std::string_view operator[](std::size_t index) const {
    const std::uint32_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(bytes_.data() + begin, ends_[index] - begin);
  }

  // The numbers of the keys (0 to size() - 1) in the order of their keys;
  // equal keys keep the order in which they were added.
  std::vector<std::uint32_t> stableOrder() const;

 private:
  const LocaleCollator* collator_;
  std::u16string utf16_;
  std::string bytes_;
  std::vector<std::uint32_t> ends_;
};

// The number of user-perceived characters (extended grapheme clusters).
std::size_t graphemeCount(std::string_view text);

// Calls `visit` with each grapheme cluster, in order, as a slice of `text`
// (byte ranges of the input, so an ill-formed byte stays as it is).
void forEachGrapheme(std::string_view text, const std::function<void(std::string_view)>& visit);

// The grapheme clusters of `text` as slices of it.
std::vector<std::string_view> graphemeClusters(std::string_view text);

// Unicode general category, with the values of the standard's two-letter
// names.
enum class GeneralCategory {
  Lu,
  Ll,
  Lt,
  Lm,
  Lo,  // letters
  Mn,
  Mc,
  Me,  // marks
  Nd,
  Nl,
  No,  // numbers
  Pc,
  Pd,
  Ps,
  Pe,
  Pi,
  Pf,
  Po,  // punctuation
  Sm,
  Sc,
  Sk,
  So,  // symbols
  Zs,
  Zl,
  Zp,  // separators
  Cc,
  Cf,
  Cs,
  Co,
  Cn,  // other
};

// The general category of `codePoint`; Cn for values that are not
// assigned or not code points.
GeneralCategory generalCategory(char32_t codePoint);

// Convenience tests on the general category.
bool isLetter(char32_t codePoint);        // L*
bool isMark(char32_t codePoint);          // M*
bool isDecimalDigit(char32_t codePoint);  // Nd

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_UNICODE_H_
