// Hangul decomposition and the small text helpers the pickers share.
//
// chosungs(), jungsungs() and jongsungs() walk a UTF-8 text's code points and
// replace every precomposed Hangul syllable (U+AC00..U+D7A3) by its initial
// consonant, medial vowel or final consonant as a Hangul compatibility jamo
// (a syllable without a final consonant gives one space). Every other code
// point is copied unchanged, so the result has exactly one code point per
// code point of the input. The JamoType argument, not the function's name,
// decides what is extracted; the name only supplies the default. Nothing is
// lower-cased here.
//
// Ill-formed UTF-8 never fails: each byte that does not begin a well-formed
// sequence reads as U+FFFD.
//
// toMasking() hides the second half of a nickname; hashCode() is a
// 31-multiplier hash of a text's ASCII characters; getLabelWidth() is the
// one-line width of a text in a font through uikit::TextMeasurer::current().
//
// Pure functions; safe on any thread.
#ifndef FRIEND_DATA_HANGUL_H_
#define FRIEND_DATA_HANGUL_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uikit/font.h"

namespace quoba::dudaruv {

enum class JamoType { Chosung, Jungsung, Jongsung };

std::string chosungs(std::string_view text, JamoType jamoType = JamoType::Chosung);
std::string jungsungs(std::string_view text, JamoType jamoType = JamoType::Jungsung);
std::string jongsungs(std::string_view text, JamoType jamoType = JamoType::Jongsung);

// Appends chosungs(text) to `out` without clearing it; lets a caller reuse
// one buffer.
void appendChosungs(std::string_view text, std::string& out);

// The initial consonant of a precomposed syllable as a compatibility jamo;
// every other code point is returned as it is.
char32_t chosungOf(char32_t codePoint);

// True when `text` holds at least one precomposed Hangul syllable. Equal to
// "chosungs, jungsungs and jongsungs of text differ" without building them.
bool containsHangulSyllable(std::string_view text);

// Hides the second half of a text. With N the number of user-perceived
// characters divided by 2 (rounded down), every code point that has at
// least N code points before it becomes one "*": a four-character text
// whose first character is a flag of two code points keeps only the flag.
// Positions count over the whole text; a line break counts and is kept as
// it is. One character stays unchanged; three keep the first and the last
// character.
std::string toMasking(std::string_view text);

// The values of the text's ASCII code points (below 128), in order.
std::vector<std::uint32_t> asciiArray(std::string_view text);

// h = h * 31 + v over asciiArray(text), modulo 2^32, from 0.
std::uint32_t hashCode(std::string_view text);

// The value of the first ASCII code point of one character (a grapheme
// cluster); none when it has none.
std::optional<std::uint32_t> asciiValue(std::string_view character);

// The unrounded width of `text` on one line in `usedFont`; `maxWidth` when
// one is given and it is not larger than that width.
double getLabelWidth(std::string_view text, const uikit::UIFont& usedFont,
                     std::optional<double> maxWidth = std::nullopt);

}  // namespace quoba::dudaruv

#endif  // FRIEND_DATA_HANGUL_H_
