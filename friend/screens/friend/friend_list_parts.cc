/*
 * Builds the friend-list pieces that the friend picker and the tab picker's friend tab share: row
 * registration, the picked-friend strip, section header heights, the localized pick-count and
 * consent alerts, and section title keys. The table's registration and the strip's two chip
 * identifiers let a screen pick the full-screen or popup variant just by the identifier it
 * dequeues with. The alert helpers only build text from the strings table.
 */
#include "friend/screens/friend/friend_list_parts.h"

#include "friend/api/localized_format.h"
#include "friend/api/picker_defaults.h"
#include "friend/api/sdk_resource.h"
#include "friend/data/data_provider.h"
#include "friend/screens/friend/friend_picker_cell.h"
#include "friend/screens/friend/friend_picker_selected_cell.h"
#include "friend/screens/friend/friend_popup_picker_selected_cell.h"
#include "friend/ui/picker_variant.h"
#include "friend/ui/section_header_view.h"
#include "platform/sdk/common/sdk_log.h"
#include "platform/uikit/collection_view_flow_layout.h"

namespace quoba::dudaruv {
namespace {

constexpr double kHeaderHeight = 32;
constexpr double kPopupHeaderHeight = 28;

}  // namespace

void registerFriendRows(uikit::UITableView& table) {
  // Both identifiers get the same factory. The row reads its own reuse identifier to choose the
  // popup or full-screen metrics, so the identifier a screen dequeues with decides the variant.
  for (const char* identifier : {kFriendCellIdentifier, kPopupFriendCellIdentifier}) {
    table.register_(
        [](const std::string& reuseIdentifier) -> std::shared_ptr<uikit::UITableViewCell> {
          return FriendPickerCell::create(uikit::UITableViewCellStyle::default_, reuseIdentifier);
        },
        identifier);
  }
}

std::shared_ptr<uikit::UICollectionView> makePickedFriendStrip(bool isPopupPicker) {
  auto layout = uikit::UICollectionViewFlowLayout::create();
  layout->setScrollDirection(uikit::UICollectionViewScrollDirection::horizontal);
  auto strip = uikit::UICollectionView::create(uikit::CGRect(), layout);
  strip->setBackgroundColor(cardColor(isPopupPicker));
  strip->setShowsHorizontalScrollIndicator(true);
  strip->register_<FriendPickerSelectedCell>(kSelectedFriendCellIdentifier);
  strip->register_<FriendPopupPickerSelectedCell>(kPopupSelectedFriendCellIdentifier);
  return strip;
}

double friendSectionHeaderHeight(bool isPopupPicker, bool withLine) {
  // For example, a full-screen header without a line is 32, and a popup header with a line is 28
  // plus SectionHeaderView::kPopupLineHeight.
  const double base = isPopupPicker ? kPopupHeaderHeight : kHeaderHeight;
  if (!withLine) return base;
  return base +
         (isPopupPicker ? SectionHeaderView::kPopupLineHeight : SectionHeaderView::kLineHeight);
}

std::string pickCountMessage(const char* key, std::int64_t count) {
  // A key missing from the strings table gives an empty template, so the result carries no text
  // around the count.
  return formatLocalized(SdkResource::LocalizedString(key).value_or(""), count);
}

std::optional<std::string> pickCountAlert(std::int64_t picked, std::optional<std::int64_t> maximum,
                                          std::optional<std::int64_t> minimum) {
  // The maximum is checked before the minimum, and each message carries the limit, not `picked`.
  // With maximum 5 and minimum 2: picking 6 gives the maximum's message with 5, picking 1 gives
  // the minimum's message with 2, and picking 3 gives none.
  const std::int64_t most = maximum.value_or(kDefaultMaxPickableCount);
  if (picked > most) return pickCountMessage("max_pickable_count_message", most);
  const std::int64_t least = minimum.value_or(kDefaultMinPickableCount);
  if (picked < least) return pickCountMessage("min_pickable_count_message", least);
  return std::nullopt;
}

std::string consentCheckFailureMessage() {
  // An absent string still gets logged and returned as an empty message.
  std::string message = SdkResource::LocalizedString("user_scope_error_message").value_or("");
  SdkLog::e("pickerUsersScopesForDudaruv error: " + message);
  return message;
}

// The returned pointers are string literals, so they outlive the call; callers must check for
// nullptr before looking the key up.
const char* sectionTitleKey(const std::string& sectionKey) {
  if (sectionKey == DataProvider::kMe) return "my_profile";
  if (sectionKey == DataProvider::kFavorites) return "favorite";
  if (sectionKey == DataProvider::kFriends) return "friend";
  return nullptr;
}

}  // namespace quoba::dudaruv
