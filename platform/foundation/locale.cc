/*
 * Reads the user's preferred languages and current locale from environment variables, or from
 * process-wide test overrides guarded by one mutex. languageCode cuts an entry down to a two- or
 * three-letter lower-case code. appendEntries applies it to every separated piece of a list and
 * drops repeats. localeIdentifier also keeps a region of two letters or three digits.
 * preferredLanguages falls back to a single "en" when no entry survives, and currentIdentifier
 * returns "" when the chosen variable gives no language.
 */
#include "platform/foundation/locale.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace foundation {
namespace {

// Pushed when no entry survives, so preferredLanguages never returns an empty list.
constexpr char kFallbackLanguage[] = "en";

// Function-local statics are built on first use, so the mutex and both overrides exist before any
// caller touches them, whatever the static initialisation order.
std::mutex& overrideMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<std::vector<std::string>>& testOverride() {
  static std::optional<std::vector<std::string>> languages;
  return languages;
}

std::optional<std::string>& currentOverride() {
  static std::optional<std::string> identifier;
  return identifier;
}

// "ko_KR.UTF-8", "ko-KR", "ko@euro" -> "ko"; none when not 2 or 3 letters.
std::optional<std::string> languageCode(std::string_view entry) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!entry.empty() && isBlank(entry.front())) entry.remove_prefix(1);
  // Cuts at the first region, codeset, modifier or blank separator, and npos keeps the whole rest:
  // "  ko_KR.UTF-8" loses its leading blanks, then is cut at '_' to "ko", and " KO" becomes "ko".
  const std::size_t end = entry.find_first_of("_-.@ \t");
  entry = entry.substr(0, end);
  // Rejects "C" (one letter) and longer words such as "POSIX", and also the empty piece left when
  // the entry begins with a separator, as in "../x".
  if (entry.size() < 2 || entry.size() > 3) return std::nullopt;
  std::string code;
  for (const char c : entry) {
    if (c >= 'A' && c <= 'Z') {
      code += static_cast<char>(c - 'A' + 'a');
    } else if (c >= 'a' && c <= 'z') {
      code += c;
    } else {
      // Any other character, such as the '/' in "a/b", rejects the whole entry rather than being
      // skipped.
      return std::nullopt;
    }
  }
  return code;
}

// Splits `list` at each separator and also handles the piece after the last one; an empty list
// still yields one empty piece, which languageCode rejects. Only the first occurrence of a code is
// kept, so "ko:en_GB:ko_KR" adds ko and en once each.
void appendEntries(std::string_view list, char separator, std::vector<std::string>& languages) {
  while (true) {
    const std::size_t end = list.find(separator);
    if (std::optional<std::string> code = languageCode(list.substr(0, end))) {
      if (std::find(languages.begin(), languages.end(), *code) == languages.end()) {
        languages.push_back(*std::move(code));
      }
    }
    // Without this return, remove_prefix(npos + 1) would wrap to remove_prefix(0) and the loop
    // would never end.
    if (end == std::string_view::npos) return;
    list.remove_prefix(end + 1);
  }
}

// An unset variable and a set-but-empty one both come back empty, and the callers treat them
// alike.
std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

// LC_ALL, LC_MESSAGES and LANG are split on ':' just like LANGUAGE. Only the first non-empty one
// is read, even when none of its entries survives: LANGUAGE=ko:en_GB with LANG=fr_FR gives ko, en,
// fr.
std::vector<std::string> fromEnvironment() {
  std::vector<std::string> languages;
  if (const std::string_view quoba = environment("QUOBA_LANGUAGES"); !quoba.empty()) {
    appendEntries(quoba, ',', languages);
    return languages;
  }
  appendEntries(environment("LANGUAGE"), ':', languages);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string_view value = environment(name); !value.empty()) {
      appendEntries(value, ':', languages);
      break;
    }
  }
  return languages;
}

// "ko_KR.UTF-8@euro" -> "ko_KR", "en-US" -> "en_US"; "" when the entry has
// no language code ("C", "POSIX"). The region is kept only when it is two
// letters or three digits.
std::string localeIdentifier(std::string_view entry) {
  const std::optional<std::string> language = languageCode(entry);
  if (!language) return {};
  std::string identifier = *language;
  // Drops the codeset and modifier first so they cannot be taken for a region: "de_DE@euro"
  // becomes "de_DE".
  entry = entry.substr(0, entry.find_first_of(".@"));
  const std::size_t separator = entry.find_first_of("_-");
  if (separator == std::string_view::npos) return identifier;
  std::string_view region = entry.substr(separator + 1);
  // Only the piece right after the language counts. "sr_Latn_RS" gives "Latn", four letters, so
  // the result is plain "sr".
  region = region.substr(0, region.find_first_of("_-"));
  const bool letters = region.size() == 2 && std::all_of(region.begin(), region.end(), [](char c) {
                         return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                       });
  // Three-digit regions such as "es_419" are kept as they are.
  const bool digits = region.size() == 3 && std::all_of(region.begin(), region.end(), [](char c) {
                        return c >= '0' && c <= '9';
                      });
  if (!letters && !digits) return identifier;
  identifier += '_';
  // Upper-cases a letter region, so "en-us" ends as "en_US"; digits pass through unchanged.
  for (const char c : region)
    identifier += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return identifier;
}

}  // namespace

// The override replaces the environment entirely, and each of its strings is itself split on
// commas and reduced: {"en-US", "ko", "nonsense!"} gives en, ko.
std::vector<std::string> Locale::preferredLanguages() {
  std::vector<std::string> languages;
  {
    std::lock_guard<std::mutex> lock(overrideMutex());
    if (testOverride()) {
      for (const std::string& entry : *testOverride()) appendEntries(entry, ',', languages);
    } else {
      languages = fromEnvironment();
    }
  }
  if (languages.empty()) languages.push_back(kFallbackLanguage);
  return languages;
}

void Locale::setPreferredLanguagesForTesting(std::optional<std::vector<std::string>> languages) {
  std::lock_guard<std::mutex> lock(overrideMutex());
  testOverride() = std::move(languages);
}

// The override is read like an environment value, so "en-GB" yields "en_GB". QUOBA_LANGUAGES and
// LANGUAGE play no part here. The first non-empty variable decides even when it has no language,
// so LC_ALL=C hides LANG and gives "".
std::string Locale::currentIdentifier() {
  {
    std::lock_guard<std::mutex> lock(overrideMutex());
    if (currentOverride()) return localeIdentifier(*currentOverride());
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string_view value = environment(name); !value.empty()) {
      return localeIdentifier(value);
    }
  }
  return {};
}

// Reads the code back out of the built identifier, so it is none exactly when currentIdentifier is
// "".
std::optional<std::string> Locale::currentLanguageCode() {
  return languageCode(currentIdentifier());
}

void Locale::setCurrentForTesting(std::optional<std::string> identifier) {
  std::lock_guard<std::mutex> lock(overrideMutex());
  currentOverride() = std::move(identifier);
}

}  // namespace foundation
