// Locale: the user's preferred languages, as lower-case language codes
// ("ko", "en") in order of preference.
//
// They come from the environment: the comma-separated list in
// QUOBA_LANGUAGES when it is set and not empty; otherwise the colon-separated
// list in LANGUAGE followed by the first of LC_ALL, LC_MESSAGES and LANG that
// is set. Each entry is reduced to its language ("ko_KR.UTF-8" and "ko-KR"
// give "ko"); entries that are not two or three letters ("C", "POSIX") are
// skipped, repeats dropped. When nothing remains the list is {"en"}.
//
// The current locale is the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty, as an ICU-style identifier ("ko_KR.UTF-8@euro" gives
// "ko_KR"); "C", "POSIX" and anything without a two- or three-letter
// language give the root locale (the empty identifier) and no language code.
//
// Tests may replace the list and the current locale process-wide.
// Thread-safe.
#ifndef PLATFORM_FOUNDATION_LOCALE_H_
#define PLATFORM_FOUNDATION_LOCALE_H_

#include <optional>
#include <string>
#include <vector>

namespace foundation {

class Locale {
 public:
  // Read afresh on every call (or the test override); never empty.
  static std::vector<std::string> preferredLanguages();

  // Makes preferredLanguages() give `languages` (reduced the same way) until
  // called again; std::nullopt returns to the environment.
  static void setPreferredLanguagesForTesting(std::optional<std::vector<std::string>> languages);

  // The current locale's identifier ("ko_KR"), or "" for the root locale.
  static std::string currentIdentifier();

  // The current locale's lower-case language code ("ko"); none for the root
  // locale.
  static std::optional<std::string> currentLanguageCode();

  // Makes the current locale `identifier` (read the same way as the
  // environment's value) until called again; std::nullopt returns to the
  // environment.
  static void setCurrentForTesting(std::optional<std::string> identifier);
};

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_LOCALE_H_
