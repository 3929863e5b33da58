/*
 * Checks Locale against real environment variables. A fixture clears the five variables Locale
 * reads before each test and restores them afterwards, and each table-driven test sets a fresh
 * combination per case and compares the results. The cases cover the precedence among the
 * variables, how entries are reduced to codes and identifiers, the "en" fallback, and how the test
 * overrides replace the environment and then give it back.
 */
#include "platform/foundation/locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>

namespace foundation {
namespace {

using Languages = std::vector<std::string>;

// Sets the locale variables for one test and puts the old values back.
class LocaleTest : public ::testing::Test {
 protected:
  // Every variable Locale reads. The fixture and set() clear all of them, so nothing from the test
  // runner's own environment leaks into a case.
  static constexpr const char* kVariables[] = {"QUOBA_LANGUAGES", "LANGUAGE", "LC_ALL",
                                               "LC_MESSAGES", "LANG"};

  // Values are saved before unsetting, so TearDown can restore exactly what was there and leave
  // unset names unset.
  void SetUp() override {
    // The test main pins the languages for every test; these read the environment.
    Locale::setPreferredLanguagesForTesting(std::nullopt);
    Locale::setCurrentForTesting(std::nullopt);
    for (const char* name : kVariables) {
      if (const char* value = std::getenv(name)) saved_[name] = value;
      ::unsetenv(name);
    }
  }
  // Overrides are cleared too, so the next test starts from the environment rather than a value
  // pinned here.
  void TearDown() override {
    Locale::setPreferredLanguagesForTesting(std::nullopt);
    Locale::setCurrentForTesting(std::nullopt);
    for (const char* name : kVariables) {
      const auto it = saved_.find(name);
      if (it == saved_.end()) {
        ::unsetenv(name);
      } else {
        ::setenv(name, it->second.c_str(), 1);
      }
    }
  }

  // Clears all five first, so variables set for an earlier case in the same loop do not carry
  // over.
  void set(std::map<std::string, std::string> values) {
    for (const char* name : kVariables) ::unsetenv(name);
    for (const auto& [name, value] : values) ::setenv(name.c_str(), value.c_str(), 1);
  }

  // Holds only the variables that were set at SetUp; a missing name means the variable was unset.
  std::map<std::string, std::string> saved_;
};

TEST_F(LocaleTest, LanguagesComeFromTheEnvironment) {
  // Each case maps variables to the expected list. LC_ALL=de_DE@euro outranks LC_MESSAGES and
  // LANG. QUOBA_LANGUAGES="ja-JP, KO,en" hides LANG and trims the blank before KO. "../x,a/b"
  // leaves nothing and falls back to "en". An empty QUOBA_LANGUAGES counts as unset.
  const std::pair<std::map<std::string, std::string>, Languages> cases[] = {
      {{}, {"en"}},
      {{{"LANG", "ko_KR.UTF-8"}}, {"ko"}},
      {{{"LANG", "C.UTF-8"}}, {"en"}},
      {{{"LANG", "POSIX"}}, {"en"}},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP"}}, {"ja"}},
      {{{"LANG", "en_US"}, {"LC_MESSAGES", "ja_JP"}, {"LC_ALL", "de_DE@euro"}}, {"de"}},
      {{{"LANGUAGE", "ko:en_GB:ko_KR"}, {"LANG", "fr_FR"}}, {"ko", "en", "fr"}},
      {{{"QUOBA_LANGUAGES", "ja-JP, KO,en"}, {"LANG", "fr_FR"}}, {"ja", "ko", "en"}},
      {{{"QUOBA_LANGUAGES", "../x,a/b"}}, {"en"}},
      {{{"QUOBA_LANGUAGES", ""}, {"LANG", "ko_KR"}}, {"ko"}},
  };
  for (const auto& [environment, expected] : cases) {
    set(environment);
    std::string described;
    // Names every variable of the case in the failure trace, since the maps alone carry no label.
    for (const auto& [name, value] : environment) described += name + "=" + value + " ";
    SCOPED_TRACE(described);
    EXPECT_EQ(Locale::preferredLanguages(), expected);
  }
}

TEST_F(LocaleTest, TestsCanReplaceTheList) {
  set({{"LANG", "ko_KR.UTF-8"}});
  // Entries are reduced like the environment's: "en-US" gives "en" and "nonsense!" is dropped. An
  // empty list still falls back to "en", and nullopt returns to LANG.
  Locale::setPreferredLanguagesForTesting(Languages{"en-US", "ko", "nonsense!"});
  EXPECT_EQ(Locale::preferredLanguages(), (Languages{"en", "ko"}));
  Locale::setPreferredLanguagesForTesting(Languages{});
  EXPECT_EQ(Locale::preferredLanguages(), (Languages{"en"}));
  Locale::setPreferredLanguagesForTesting(std::nullopt);
  EXPECT_EQ(Locale::preferredLanguages(), (Languages{"ko"}));
}

TEST_F(LocaleTest, CurrentLocaleComesFromTheEnvironment) {
  // Tuples of environment, expected identifier and expected language code. LC_MESSAGES=KO outranks
  // LANG and gives the bare "ko", and "sr_Latn_RS" drops its four-letter script.
  const std::tuple<std::map<std::string, std::string>, std::string, std::optional<std::string>>
      cases[] = {
          {{}, "", std::nullopt},
          {{{"LANG", "C.UTF-8"}}, "", std::nullopt},
          {{{"LANG", "ko_KR.UTF-8"}}, "ko_KR", "ko"},
          {{{"LANG", "en-us"}}, "en_US", "en"},
          {{{"LANG", "es_419"}}, "es_419", "es"},
          {{{"LANG", "de_DE@euro"}, {"LC_ALL", "ja_JP.eucJP"}}, "ja_JP", "ja"},
          {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "KO"}}, "ko", "ko"},
          {{{"LANG", "sr_Latn_RS"}}, "sr", "sr"},
          {{{"LANG", "../../etc"}}, "", std::nullopt},
          // The preferred-languages list does not decide the current locale.
          {{{"LANGUAGE", "ja"}, {"QUOBA_LANGUAGES", "ja"}, {"LANG", "ko_KR"}}, "ko_KR", "ko"},
      };
  for (const auto& [environment, identifier, language] : cases) {
    set(environment);
    SCOPED_TRACE(identifier);
    EXPECT_EQ(Locale::currentIdentifier(), identifier);
    EXPECT_EQ(Locale::currentLanguageCode(), language);
  }
}

TEST_F(LocaleTest, TestsCanReplaceTheCurrentLocale) {
  set({{"LANG", "ko_KR.UTF-8"}});
  // The identifier is read like an environment value. "POSIX" yields no language, and nullopt goes
  // back to LANG's "ko_KR".
  Locale::setCurrentForTesting("en-GB");
  EXPECT_EQ(Locale::currentIdentifier(), "en_GB");
  EXPECT_EQ(Locale::currentLanguageCode(), "en");
  Locale::setCurrentForTesting("POSIX");
  EXPECT_EQ(Locale::currentLanguageCode(), std::nullopt);
  Locale::setCurrentForTesting(std::nullopt);
  EXPECT_EQ(Locale::currentIdentifier(), "ko_KR");
}

}  // namespace
}  // namespace foundation
