/*
 * Checks SelectedChat's description against exact log strings, using one fully filled value and
 * one with every optional field absent.
 */
#include "friend/api/selected_chat.h"

#include <gtest/gtest.h>

namespace quoba::dudaruv {
namespace {

TEST(SelectedChatTest, DescriptionPrintsEveryFieldInTheLogsForm) {
  struct Case {
    SelectedChat chat;
    const char* text;
  };
  // The first title contains quotes, so the expected text shows them escaped inside the quoted
  // Optional. The second case has only a negative id, printed as given, with every other field
  // nil.
  const Case cases[] = {
      {{.id = 7,
        .memberCount = 4,
        .titleSource = "가족 \"모임\"",
        .imageUrl = foundation::URL::parse("https://img.example/c/7.png"),
        .type = PickerChatType::open},
       "SelectedChat(id: 7, memberCount: Optional(4), titleSource: Optional(\"가족 "
       "\\\"모임\\\"\"), "
       "imageUrl: Optional(https://img.example/c/7.png), type: "
       "Optional(QuobaDudaruvSDKFriend.PickerChatType.open))"},
      {{.id = -1},
       "SelectedChat(id: -1, memberCount: nil, titleSource: nil, imageUrl: nil, type: nil)"},
  };
  // Compares the whole string, so any change in field order, spacing or quoting fails.
  for (const Case& c : cases) EXPECT_EQ(description(c.chat), c.text);
}

}  // namespace
}  // namespace quoba::dudaruv
