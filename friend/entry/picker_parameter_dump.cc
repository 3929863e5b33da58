/*
 * Builds the multi-line text that the picker entry points log for the friend, chat and tab
 * pickers' request parameters. Each public show function replaces a null pointer with a freshly
 * created default object, passes it to the matching dump and writes the result with SdkLog::i.
 * Each dump concatenates one labelled line per field and formats every value through the shared
 * printing helpers. The local printed overloads add formatting for the three list-valued field
 * types, and overload resolution picks them by argument type. Nothing is stored or modified, so
 * the calls need no particular order.
 */
#include "friend/entry/picker_parameter_dump.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "friend/api/printed_value.h"
#include "platform/sdk/common/sdk_log.h"
#include "platform/uikit/describe.h"

namespace quoba::dudaruv {

namespace {

using printing::caseName;
using printing::listed;
using printing::printed;
using printing::printedOptional;
using printing::qualified;

// An absent list prints in the helper's absent form. A present list runs each text through
// describeQuoted, so quotes and newlines come out escaped: {"KR","JP"} becomes ["KR", "JP"] inside
// Optional(...).
std::string printed(const std::optional<std::vector<std::string>>& texts) {
  return printedOptional(texts, [](const std::vector<std::string>& list) {
    return listed(list, [](const std::string& t) { return uikit::describeQuoted(t); });
  });
}

// Each chat filter prints as its case name qualified with the enum type, so direct shows as
// ...PickerChatFilter.direct. The filter is taken by value because it is an enum.
std::string printed(const std::optional<std::vector<PickerChatFilter>>& filters) {
  return printedOptional(filters, [](const std::vector<PickerChatFilter>& list) {
    return listed(list, [](PickerChatFilter f) { return caseName("PickerChatFilter", f); });
  });
}

// Each option prints only as the qualified type name and the element itself is ignored, so options
// with different reasons or user lists look identical. A present but empty vector prints as empty
// brackets, not as absent.
std::string printed(
    const std::optional<std::vector<std::shared_ptr<DisableSelectOption>>>& options) {
  return printedOptional(options,
                         [](const std::vector<std::shared_ptr<DisableSelectOption>>& list) {
                           return listed(list, [](const std::shared_ptr<DisableSelectOption>&) {
                             return qualified("DisableSelectOption");
                           });
                         });
}

// The field order here fixes the log layout, and the tests compare that layout verbatim. Enum
// fields use the two-argument printed so they carry their type name. Bools, counts and the title
// use the one-argument form.
std::string friendDump(const PickerFriendRequestParams& p) {
  return "\n================ picker params ================\ntitle: " + printed(p.title()) +
         "\nserviceTypeFilter: " + printed("PickerServiceTypeFilter", p.serviceTypeFilter()) +
         "\nfriendFilter: " + printed("PickerFriendFilter", p.friendFilter()) +
         "\ncountryCodeFilters: " + printed(p.countryCodeFilters()) +
         "\nusingOsFilter: " + printed("PickerUsingOsFilter", p.usingOsFilter()) +
         "\nfriendOrder: " + printed("PickerFriendOrder", p.friendOrder()) +
         "\nviewAppearance: " + printed("ViewAppearance", p.viewAppearance()) +
         "\norientation: " + printed("PickerOrientation", p.orientation()) +
         "\nenableSearch: " + printed(p.enableSearch()) +
         "\nenableIndex: " + printed(p.enableIndex()) +
         "\nshowMyProfile: " + printed(p.showMyProfile()) +
         "\nshowFavorite: " + printed(p.showFavorite()) +
         "\ndisableSelectOptions: " + printed(p.disableSelectOptions()) +
         "\ndisplayAllProfile: " + printed(p.displayAllProfile()) +
         "\nshowPickedFriend: " + printed(p.showPickedFriend()) +
         "\nmaxPickableCount: " + printed(p.maxPickableCount()) +
         "\nminPickableCount: " + printed(p.minPickableCount()) +
         "\n================ picker params ================\n";
}

// The selection type is not optional, so it skips printed and goes through toString, which gives a
// bare case name such as chatMember. Here disableSelectOptions comes before enableSearch, unlike
// in the friend dump.
std::string chatDump(const PickerChatRequestParams& p) {
  return "\n================ chat picker params ================\nselectionType: " +
         std::string(toString(p.selectionType())) + "\ntitle: " + printed(p.title()) +
         "\nchatFilters: " + printed(p.chatFilters()) +
         "\nviewAppearance: " + printed("ViewAppearance", p.viewAppearance()) +
         "\norientation: " + printed("PickerOrientation", p.orientation()) +
         "\ndisableSelectOptions: " + printed(p.disableSelectOptions()) +
         "\nenableSearch: " + printed(p.enableSearch()) +
         "\ndisplayAllProfile: " + printed(p.displayAllProfile()) +
         "\nmaxPickableCount: " + printed(p.maxPickableCount()) +
         "\nminPickableCount: " + printed(p.minPickableCount()) +
         "\n================ chat picker params ================\n";
}

// Both sub-parameter objects are dereferenced up front. The layout puts shared fields under
// [common], then the friend-only fields, then the chat-only ones. The literal separators leave a
// blank line after the [friend] heading but not after [chat], and the tests expect that byte for
// byte.
std::string tabDump(const PickerTabRequestParams& p) {
  const PickerTabRequestParams::FriendRequestParams& f = *p.friendParams();
  const PickerTabRequestParams::ChatRequestParams& c = *p.chatParams();
  return "\n================ tab picker params ================\n[common]\ntitle: " +
         printed(p.title()) + "\nviewAppearance: " + printed("ViewAppearance", p.viewAppearance()) +
         "\norientation: " + printed("PickerOrientation", p.orientation()) +
         "\nenableSearch: " + printed(p.enableSearch()) +
         "\ndisableSelectOptions: " + printed(p.disableSelectOptions()) +
         "\ndisplayAllProfile: " + printed(p.displayAllProfile()) +
         "\nmaxPickableCount: " + printed(p.maxPickableCount()) +
         "\nminPickableCount: " + printed(p.minPickableCount()) +
         "\n\n[friend]\n\nserviceTypeFilter: " +
         printed("PickerServiceTypeFilter", f.serviceTypeFilter()) +
         "\nfriendFilter: " + printed("PickerFriendFilter", f.friendFilter()) +
         "\ncountryCodeFilters: " + printed(f.countryCodeFilters()) +
         "\nusingOsFilter: " + printed("PickerUsingOsFilter", f.usingOsFilter()) +
         "\nfriendOrder: " + printed("PickerFriendOrder", f.friendOrder()) +
         "\nenableIndex: " + printed(f.enableIndex()) +
         "\nshowMyProfile: " + printed(f.showMyProfile()) +
         "\nshowFavorite: " + printed(f.showFavorite()) +
         "\nshowPickedFriend: " + printed(f.showPickedFriend()) +
         "\n\n[chat]\nselectionType: " + std::string(toString(c.selectionType())) +
         "\nchatFilters: " + printed(c.chatFilters()) +
         "\n================ tab picker params ================\n";
}

}  // namespace

// A null pointer still yields a full dump: the object created from empty options is dumped
// instead, so the log shows every default value rather than nothing.
void showParams(const std::shared_ptr<PickerFriendRequestParams>& params) {
  const auto shown = params ? params : PickerFriendRequestParams::create({});
  SdkLog::i(friendDump(*shown));
}

// The chat create call requires a selection type, so null parameters dump as a chat-selection
// object whose other options are all defaults.
void showChatParams(const std::shared_ptr<PickerChatRequestParams>& params) {
  const auto shown =
      params ? params : PickerChatRequestParams::create(PickerChatSelectionType::chat, {});
  SdkLog::i(chatDump(*shown));
}

void showTabParams(const std::shared_ptr<PickerTabRequestParams>& params) {
  // Null tab parameters are replaced by an object created with null friend and chat parts, which
  // tabDump then dereferences. The tests expect a chat part with selection type chat in this case.
  const auto shown = params ? params : PickerTabRequestParams::create({}, nullptr, nullptr);
  SdkLog::i(tabDump(*shown));
}

}  // namespace quoba::dudaruv
