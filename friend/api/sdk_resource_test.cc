/*
 * Tests SdkResource against the real resource bundle: rendering modes and sharing of images, light
 * and dark colours, language fallback for texts, and refusal of path-like names. It also checks
 * that every name the picker uses is present, that format texts hold one placeholder, and that
 * lookups agree across threads. The fixture drops the language override after each test so one
 * test's choice never reaches the next.
 */
#include "friend/api/sdk_resource.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/locale.h"

namespace quoba::dudaruv {
namespace {

using foundation::Locale;
using uikit::UIImageRenderingMode;
using uikit::UIUserInterfaceStyle;

// Every text key, colour and image that the picker's parameters, views and
// screens look up. Each must be in the bundle, in every language.
constexpr const char* kTextKeys[] = {
    "accessibility_back",
    "accessibility_close",
    "accessibility_member_count_unit",
    "accessibility_open_chat",
    "accessibility_unselect",
    "chat",
    "deselect_all",
    "empty_chat_message",
    "empty_friend_message",
    "empty_search_result",
    "favorite",
    "friend",
    "max_pickable_count_message",
    "min_pickable_count_message",
    "my_profile",
    "next",
    "not_pelto_friend",
    "ok",
    "registered",
    "reject_message",
    "search_bar_hint",
    "search_chat_hint",
    "search_result",
    "select_all",
    "select_chat",
    "select_friend",
    "unregistered",
    "user_scope_error_message",
};

// Colour names the picker looks up; each must be found and be dynamic.
constexpr const char* kColorNames[] = {
    "pelto_gray001s", "pelto_gray050a",  "pelto_gray050s",   "pelto_gray150a",
    "pelto_gray200a", "pelto_gray400s",  "pelto_gray500s",   "pelto_gray600s",
    "pelto_gray900s", "pelto_white000s", "pelto_yellow550s",
};

// Image names the picker looks up; the profile placeholders come in Light and Dark pairs, and each
// name must be found.
constexpr const char* kImageNames[] = {
    "friendspickerBtnBack",
    "friendspickerBtnClose",
    "friendspickerBtnDelete",
    "friendspickerBtnSelectOff",
    "friendspickerBtnSelectOnCheck",
    "friendspickerBtnSelectOnRadio",
    "friendspickerIcoChattypeOpenchat",
    "friendspickerIcoCheck",
    "friendspickerIcoClear",
    "friendspickerImgEmpty",
    "friendspickerImgProfile01Light",
    "friendspickerImgProfile01Dark",
    "friendspickerImgProfile02Light",
    "friendspickerImgProfile02Dark",
    "friendspickerImgProfile03Light",
    "friendspickerImgProfile03Dark",
    "listIndexIcoFavorite",
    "listIndexIcodot",
    "i4_friend_list_bg_index_on",
    "i4_friend_list_bg_indexletter",
};

class SdkResourceTest : public ::testing::Test {
 protected:
  // Passing nullopt drops the test language override; without this, a later test would inherit the
  // last prefer() call.
  void TearDown() override { Locale::setPreferredLanguagesForTesting(std::nullopt); }

  // Sets the languages the strings lookup sees, in order; the first language that has a table
  // wins.
  static void prefer(std::vector<std::string> languages) {
    Locale::setPreferredLanguagesForTesting(std::move(languages));
  }
};

TEST_F(SdkResourceTest, ImagesAreTemplatesUnlessAnotherModeIsAsked) {
  // No mode is passed, so the declared default alwaysTemplate applies.
  const std::optional<uikit::UIImage> close = SdkResource::UIImage("friendspickerBtnClose");
  ASSERT_TRUE(close);
  EXPECT_EQ(close->renderingMode(), UIImageRenderingMode::alwaysTemplate);
  // A second lookup compares equal to the first, so the same decoded image comes back each time.
  EXPECT_EQ(SdkResource::UIImage("friendspickerBtnClose"), close);  // decoded once, shared
  EXPECT_EQ(close->scale(), 3);                                     // the sharpest artwork present
  EXPECT_EQ(close->size(), (uikit::CGSize{24, 24}));

  // An explicit alwaysOriginal must replace the template default.
  const std::optional<uikit::UIImage> empty =
      SdkResource::UIImage("friendspickerImgEmpty", UIImageRenderingMode::alwaysOriginal);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->renderingMode(), UIImageRenderingMode::alwaysOriginal);
}

TEST_F(SdkResourceTest, ColoursResolveForLightAndDark) {
  const std::optional<uikit::UIColor> background = SdkResource::UIColor("pelto_white000s");
  ASSERT_TRUE(background);
  // Dynamic means the colour resolves per interface style, so each style is checked below.
  EXPECT_TRUE(background->isDynamic());
  EXPECT_EQ(background->resolvedColor({UIUserInterfaceStyle::light}), uikit::UIColor::white());
  EXPECT_EQ(background->resolvedColor({UIUserInterfaceStyle::dark}),
            uikit::UIColor::rgb255(0x1E, 0x1E, 0x1E));

  const std::optional<uikit::UIColor> line = SdkResource::UIColor("pelto_gray200a");
  ASSERT_TRUE(line);
  // Only the alpha of the light value is checked here, compared exactly as a fraction of 255.
  EXPECT_EQ(line->resolvedColor({UIUserInterfaceStyle::light}).alpha(), 0x33 / 255.0);
}

TEST_F(SdkResourceTest, TextsFollowThePreferredLanguage) {
  // Each case pairs a preferred-language list with the text expected for select_friend; the ja
  // cases show that a language without a table is passed over.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"ko"}, "친구 선택"},
      {{"en"}, "Select Friends"},
      {{"ja", "ko", "en"}, "친구 선택"},  // first language with a table wins
      {{"ja"}, "Select Friends"},         // none has one: English
  };
  for (const auto& [languages, expected] : cases) {
    SCOPED_TRACE(languages.front());
    // Set inside the loop because TearDown clears the override only once the whole test ends.
    prefer(languages);
    EXPECT_EQ(SdkResource::LocalizedString("select_friend"), expected);
  }
  prefer({"ko"});
  // An unknown key comes back unchanged rather than as none.
  EXPECT_EQ(SdkResource::LocalizedString("no_such_key"), "no_such_key");
  // The empty key is refused as a resource name and returned as itself.
  EXPECT_EQ(SdkResource::LocalizedString(""), "");
}

TEST_F(SdkResourceTest, UnknownAndPathLikeNamesFindNothing) {
  // Plain unknown names give none for both images and colours.
  EXPECT_FALSE(SdkResource::UIImage("friendspickerNoSuchImage"));
  EXPECT_FALSE(SdkResource::UIColor("pelto_nosuch000s"));
  // Each of these would reach a real file or entry if taken as a path.
  const char* refused[] = {"../QuobaDudaruvSDKFriendResources.bundle/images/friendspickerBtnBack",
                           "../x",
                           "a/b",
                           "..",
                           "",
                           "images\\friendspickerBtnBack",
                           "../images/friendspickerBtnBack"};
  // Each refused name must give no image and no colour, while its text falls back to the name
  // itself.
  for (const char* name : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(SdkResource::UIImage(name));
    EXPECT_FALSE(SdkResource::UIColor(name));
    EXPECT_EQ(SdkResource::LocalizedString(name), name);
  }
}

TEST_F(SdkResourceTest, EveryNameTheKitLooksUpIsInTheBundle) {
  // Checks every key in both shipped languages; a text equal to its key would mean the table lacks
  // it.
  for (const char* language : {"en", "ko"}) {
    prefer({language});
    for (const char* key : kTextKeys) {
      SCOPED_TRACE(std::string(language) + ": " + key);
      const std::optional<std::string> text = SdkResource::LocalizedString(key);
      ASSERT_TRUE(text);
      EXPECT_NE(*text, key);
      // An empty translation would show a blank label, so it fails too.
      EXPECT_FALSE(text->empty());
    }
  }
  for (const char* name : kColorNames) {
    SCOPED_TRACE(name);
    const std::optional<uikit::UIColor> color = SdkResource::UIColor(name);
    ASSERT_TRUE(color);
    EXPECT_TRUE(color->isDynamic());
  }
  for (const char* name : kImageNames) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SdkResource::UIImage(name));
  }
}

TEST_F(SdkResourceTest, FormatTextsCarryTheirOnePlaceholder) {
  // Each format text with the one placeholder it must hold: %d for a count, %@ for an object
  // argument.
  const std::pair<const char*, const char*> formats[] = {
      {"max_pickable_count_message", "%d"},
      {"min_pickable_count_message", "%d"},
      {"accessibility_member_count_unit", "%@"},
  };
  for (const char* language : {"en", "ko"}) {
    prefer({language});
    for (const auto& [key, placeholder] : formats) {
      SCOPED_TRACE(std::string(language) + ": " + key);
      const std::string text = *SdkResource::LocalizedString(key);
      // Takes the first %, checks the two characters there against the placeholder, then requires
      // that no further % follows.
      const std::size_t at = text.find('%');
      ASSERT_NE(at, std::string::npos);
      EXPECT_EQ(text.substr(at, 2), placeholder);
      EXPECT_EQ(text.find('%', at + 1), std::string::npos);
    }
    // Shown through the same formatting with no argument: no placeholder.
    EXPECT_EQ(SdkResource::LocalizedString("user_scope_error_message")->find('%'),
              std::string::npos);
  }
}

// Views look up on the main thread, while a partner app may build request
// parameters (whose defaults are texts) on any thread: every lookup must give
// the same answer from any thread, also while the language changes.
TEST_F(SdkResourceTest, LookupsAgreeAcrossThreads) {
  // Reference results are taken before any thread starts; every thread must compare equal to them.
  const std::optional<uikit::UIImage> close = SdkResource::UIImage("friendspickerBtnClose");
  const std::optional<uikit::UIColor> background = SdkResource::UIColor("pelto_white000s");
  ASSERT_TRUE(close);
  ASSERT_TRUE(background);
  // Eight threads of 200 rounds each; only thread zero switches the language, alternating ko and
  // en.
  constexpr int kThreads = 8;
  constexpr int kRounds = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Captures close and background by reference; they outlive the threads because every thread is
    // joined before the test returns.
    threads.emplace_back([&, t] {
      for (int i = 0; i < kRounds; ++i) {
        if (t == 0) prefer({i % 2 == 0 ? "ko" : "en"});
        EXPECT_EQ(SdkResource::UIImage("friendspickerBtnClose"), close);
        EXPECT_EQ(SdkResource::UIColor("pelto_white000s"), background);
        const std::string text = *SdkResource::LocalizedString("select_friend");
        // Either language's text is accepted, since the language switch races with this lookup.
        EXPECT_TRUE(text == "친구 선택" || text == "Select Friends") << text;
        // A new unknown name each round, which must still find nothing under concurrent use.
        EXPECT_FALSE(SdkResource::UIImage("friendspickerNoSuch" + std::to_string(i)));
        EXPECT_FALSE(SdkResource::UIColor("pelto_nosuch" + std::to_string(i)));
      }
    });
  }
  // Joining keeps the captured locals alive until every thread has finished.
  for (std::thread& thread : threads) thread.join();
}

}  // namespace
}  // namespace quoba::dudaruv
