/*
 * Tests how the picker row factories turn friend, chat-member and chat records into rows. Each
 * test builds request parameters that carry only disable rules and fills a record with just the
 * fields under test. It then checks what the factory copies, which rules it keeps and whether a
 * favourite survives. Rules are compared as shared pointers, so expecting the parameters' own
 * objects also checks that the row holds those objects and not new ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/data/picker_chat_view_model.h"
#include "friend/data/picker_user_view_model.h"

namespace quoba::dudaruv {
namespace {

using Options = std::vector<std::shared_ptr<DisableSelectOption>>;
using Uuids = std::vector<std::string>;

// Parameters whose only set value is the list of disable rules; std::nullopt leaves them without
// one.
std::shared_ptr<PickerFriendRequestParams> paramsWith(std::optional<Options> options) {
  PickerFriendRequestParams::Options values;
  values.disableSelectOptions = std::move(options);
  return PickerFriendRequestParams::create(std::move(values));
}

// Takes the uuids before the message, the reverse of DisableSelectOption::create's order, so a
// rule with uuids only can leave out the message.
std::shared_ptr<DisableSelectOption> rule(DisableSelectReason reason,
                                          std::optional<Uuids> uuids = std::nullopt,
                                          std::optional<std::string> message = std::nullopt) {
  return DisableSelectOption::create(reason, std::move(message), std::move(uuids));
}

// URLs are compared through their absolute string; an absent URL stays absent.
std::optional<std::string> text(const std::optional<foundation::URL>& url) {
  if (!url) return std::nullopt;
  return url->absoluteString();
}

// An absent list reads as an empty one, so absent and empty compare equal here.
std::vector<std::string> texts(const std::optional<std::vector<foundation::URL>>& urls) {
  std::vector<std::string> all;
  for (const foundation::URL& url : urls.value_or(std::vector<foundation::URL>{})) {
    all.push_back(url.absoluteString());
  }
  return all;
}

// A friend record with only its uuid set; every flag and optional field keeps its default.
PickerFriend friendRecord(std::string uuid) {
  PickerFriend record;
  record.uuid = std::move(uuid);
  return record;
}

PickerChatMember memberRecord(std::string uuid) {
  PickerChatMember record;
  record.uuid = std::move(uuid);
  return record;
}

TEST(PickerUserViewModelTest, CopiesAFriendRecord) {
  PickerFriend record = friendRecord("u1");
  record.id = 7;
  record.profileNickname = "New 물병";
  record.profileThumbnailImage = foundation::URL::parse("https://img.example/1.png");
  record.ageFiltered = true;
  record.appRegistered = true;
  record.favorite = true;
  record.relation = PickerFriendRelation{PickerFriendRelationType::Friend, std::nullopt};
  // fromPickerFriend takes an rvalue reference, so a copy is passed and the record itself is never
  // moved from.
  const auto row =
      PickerUserViewModel::fromPickerFriend(PickerFriend(record), *paramsWith(std::nullopt));
  EXPECT_EQ(row.id, 7);
  EXPECT_EQ(row.uuid, "u1");
  EXPECT_EQ(row.profileNickname, "New 물병");
  EXPECT_EQ(text(row.profileThumbnailImage), "https://img.example/1.png");
  EXPECT_FALSE(row.selected);
  EXPECT_EQ(row.ageFiltered, true);
  EXPECT_EQ(row.appRegistered, true);
  EXPECT_EQ(row.favorite, true);
  EXPECT_FALSE(row.disableSelectOptions.has_value());
  // Latin letters are lower-cased and each syllable keeps only its initial consonant: 물 gives ㅁ, 병
  // gives ㅂ.
  EXPECT_EQ(row.profileNicknameChosung, "new ㅁㅂ");

  // Here `{}` makes an empty optional, so these parameters, like std::nullopt, carry no rules; a
  // record without a nickname gives an empty key.
  const auto unnamed = PickerUserViewModel::fromPickerFriend(friendRecord("u2"), *paramsWith({}));
  EXPECT_EQ(unnamed.profileNicknameChosung, "");
}

TEST(PickerUserViewModelTest, CopiesAChatMemberRecord) {
  PickerChatMember record = memberRecord("m1");
  record.id = 9;
  record.nickname = "ABC 가";
  record.thumbnailImageUrl = foundation::URL::parse("https://img.example/m.png");
  record.appRegistered = false;
  // This factory takes the record by value, so the lvalue argument is copied.
  const auto row = PickerUserViewModel::fromPickerChatMember(record, *paramsWith(std::nullopt));
  EXPECT_EQ(row.id, 9);
  EXPECT_EQ(text(row.profileThumbnailImage), "https://img.example/m.png");
  EXPECT_EQ(row.profileNickname, "ABC 가");
  EXPECT_EQ(row.profileNicknameChosung, "abc ㄱ");
  EXPECT_EQ(row.appRegistered, false);
  // The chat-member factory never sets these three fields.
  EXPECT_FALSE(row.ageFiltered || row.favorite || row.relation);
}

TEST(PickerUserViewModelTest, FavoriteNeedsRegistrationAndTheMessenger) {
  struct Case {
    std::optional<bool> appRegistered;
    std::optional<PickerFriendRelation> relation;
    std::optional<bool> favorite;
  };
  using T = PickerFriendRelationType;
  // Each relation lists the pelto value first and the vinsa value second, as the vinsa-only
  // expectations show. The favourite survives only with appRegistered true and no vinsa-only
  // relation, and an absent relation or an absent pelto value is not vinsa-only.
  const Case cases[] = {
      {true, std::nullopt, true},
      {false, std::nullopt, std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
      {true, PickerFriendRelation{T::NoFriend, T::Friend}, std::nullopt},  // social service only
      {true, PickerFriendRelation{std::nullopt, T::Friend}, true},
      {true, PickerFriendRelation{T::Friend, T::Friend}, true},
  };
  for (const Case& c : cases) {
    PickerFriend record = friendRecord("u");
    record.favorite = true;
    record.appRegistered = c.appRegistered;
    record.relation = c.relation;
    EXPECT_EQ(PickerUserViewModel::fromPickerFriend(PickerFriend(record), *paramsWith({})).favorite,
              c.favorite);
  }
}

TEST(PickerUserViewModelTest, VinsaFriendOnly) {
  using T = PickerFriendRelationType;
  // Only a present vinsa Friend together with a present pelto other than Friend counts, so NA
  // behaves like NoFriend and either value being absent gives false.
  const std::pair<std::optional<PickerFriendRelation>, bool> cases[] = {
      {std::nullopt, false},
      {PickerFriendRelation{T::NoFriend, T::Friend}, true},
      {PickerFriendRelation{T::NA, T::Friend}, true},
      {PickerFriendRelation{T::Friend, T::Friend}, false},
      {PickerFriendRelation{std::nullopt, T::Friend}, false},
      {PickerFriendRelation{T::NoFriend, std::nullopt}, false},
      {PickerFriendRelation{T::NoFriend, T::NoFriend}, false},
  };
  for (const auto& [relation, expected] : cases) {
    PickerUserViewModel row;
    row.relation = relation;
    EXPECT_EQ(row.isVinsaFriendOnly(), expected);
  }
}

TEST(PickerUserViewModelTest, DisableRulesOfAFriend) {
  const auto blocked = rule(DisableSelectReason::msgBlocked);
  const auto registered = rule(DisableSelectReason::registered);
  const auto unregistered = rule(DisableSelectReason::unRegistered);
  const auto notFriend = rule(DisableSelectReason::notFriend);
  const auto unknown = rule(DisableSelectReason::unknown);
  // The rules are listed out of reason order, so the results show that a row keeps the parameters'
  // order.
  const auto params = paramsWith(Options{notFriend, unknown, registered, blocked, unregistered});

  PickerFriend record = friendRecord("u");
  // Absent flags match nothing; notFriend and unknown never apply to friends.
  EXPECT_FALSE(
      PickerUserViewModel::fromPickerFriend(PickerFriend(record), *params).disableSelectOptions);
  record.allowedMsg = false;
  record.appRegistered = true;
  // allowedMsg false counts as blocked, and appRegistered true picks the registered rule;
  // registered comes first because it comes first in the parameters.
  EXPECT_EQ(
      PickerUserViewModel::fromPickerFriend(PickerFriend(record), *params).disableSelectOptions,
      (Options{registered, blocked}));  // the parameters' order and objects
  record.allowedMsg = true;
  record.appRegistered = false;
  // Messages allowed and not registered: only the unRegistered rule applies.
  EXPECT_EQ(
      PickerUserViewModel::fromPickerFriend(PickerFriend(record), *params).disableSelectOptions,
      (Options{unregistered}));
}

TEST(PickerUserViewModelTest, DisableRulesOfAChatMember) {
  const auto blocked = rule(DisableSelectReason::msgBlocked);
  const auto notFriend = rule(DisableSelectReason::notFriend);
  // For a chat member, the block comes from msgBlocked true and notFriend from isFriend false.
  const auto params = paramsWith(Options{blocked, notFriend});
  PickerChatMember record = memberRecord("m");
  // With both flags absent, neither rule applies.
  EXPECT_FALSE(PickerUserViewModel::fromPickerChatMember(record, *params).disableSelectOptions);
  record.msgBlocked = true;
  record.isFriend = false;
  EXPECT_EQ(PickerUserViewModel::fromPickerChatMember(record, *params).disableSelectOptions,
            (Options{blocked, notFriend}));
  record.msgBlocked = false;
  record.isFriend = true;
  // msgBlocked false and isFriend true clear both reasons again.
  EXPECT_FALSE(PickerUserViewModel::fromPickerChatMember(record, *params).disableSelectOptions);
}

TEST(PickerUserViewModelTest, ACustomRuleReplacesAllOthers) {
  const auto registered = rule(DisableSelectReason::registered);
  const auto first = rule(DisableSelectReason::custom, Uuids{"u", "v"}, "first");
  const auto second = rule(DisableSelectReason::custom, Uuids{"x", "u"}, "second");
  const auto others = rule(DisableSelectReason::custom, Uuids{"U", "w"}, "others");
  const auto nobody = rule(DisableSelectReason::custom, std::nullopt, "nobody");
  // Both first and second list "u"; others differs from it only in case, and nobody has no uuids.
  const auto params = paramsWith(Options{first, registered, second, others, nobody});

  PickerFriend record = friendRecord("u");
  record.appRegistered = true;
  // registered would apply as well, but a matching custom rule replaces every other rule, and of
  // two matching custom rules the later one wins.
  const auto row = PickerUserViewModel::fromPickerFriend(PickerFriend(record), *params);
  ASSERT_TRUE(row.disableSelectOptions);
  ASSERT_EQ(row.disableSelectOptions->size(), 1u);
  // The row holds a new rule built from the matching rule's message, with no uuids.
  const DisableSelectOption& custom = *row.disableSelectOptions->front();
  EXPECT_EQ(custom.reason(), DisableSelectReason::custom);
  EXPECT_EQ(custom.message(), "second");
  EXPECT_FALSE(custom.uuids());
  // The parameters' own rules are untouched.
  EXPECT_EQ(second->uuids(), (Uuids{"x", "u"}));

  // Matching is exact: "U" does not list "u", and nil lists nobody.
  PickerChatMember member = memberRecord("w");
  // Member "w" is listed only by others, and with no registration flag set, registered does not
  // apply.
  const auto memberRow = PickerUserViewModel::fromPickerChatMember(member, *params);
  ASSERT_TRUE(memberRow.disableSelectOptions);
  EXPECT_EQ(memberRow.disableSelectOptions->front()->message(), "others");
  // "z" is listed by no custom rule and has no appRegistered, so the row has no rules.
  EXPECT_FALSE(
      PickerUserViewModel::fromPickerChatMember(memberRecord("z"), *params).disableSelectOptions);
}

TEST(PickerChatViewModelTest, CopiesAChatRecord) {
  PickerChat record;
  record.id = 42;
  record.title = "Team 수다방";
  record.imageUrl = foundation::URL::parse("https://img.example/c.png");
  record.memberCount = 5;
  record.displayMemberImages =
      std::vector<foundation::URL>{*foundation::URL::parse("https://img.example/a.png")};
  record.chatType = PickerChatType::open;
  record.titleSource = "members";
  // fromPickerChat takes the record by value, so the record stays usable below.
  const auto row = PickerChatViewModel::fromPickerChat(record);
  EXPECT_EQ(row.id, 42);
  EXPECT_EQ(row.title, "Team 수다방");
  EXPECT_EQ(text(row.imageUrl), "https://img.example/c.png");
  EXPECT_EQ(row.memberCount, 5);
  EXPECT_EQ(texts(row.displayMemberImages), std::vector<std::string>{"https://img.example/a.png"});
  EXPECT_EQ(row.chatType, PickerChatType::open);
  EXPECT_FALSE(row.selected);
  // Latin letters are lower-cased and 수다방 becomes ㅅㄷㅂ.
  EXPECT_EQ(row.chatTitleChosung, "team ㅅㄷㅂ");

  // Without a title the key is empty.
  record.title.reset();
  EXPECT_EQ(PickerChatViewModel::fromPickerChat(record).chatTitleChosung, "");
}

}  // namespace
}  // namespace quoba::dudaruv
