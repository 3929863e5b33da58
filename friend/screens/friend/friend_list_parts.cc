#include "friend/screens/friend/friend_list_parts.h"

#include "friend/data/data_provider.h"
#include "friend/screens/friend/friend_picker_cell.h"
#include "friend/screens/friend/friend_picker_selected_cell.h"
#include "friend/screens/friend/friend_popup_picker_selected_cell.h"
#include "friend/ui/picker_variant.h"
#include "friend/ui/section_header_view.h"
#include "platform/uikit/collection_view_flow_layout.h"

namespace quoba::dudaruv {
namespace {

constexpr double kHeaderHeight = 32;
constexpr double kPopupHeaderHeight = 28;

}  // namespace

void registerFriendRows(uikit::UITableView& table) {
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
  const double base = isPopupPicker ? kPopupHeaderHeight : kHeaderHeight;
  if (!withLine) return base;
  return base +
         (isPopupPicker ? SectionHeaderView::kPopupLineHeight : SectionHeaderView::kLineHeight);
}

const char* sectionTitleKey(const std::string& sectionKey) {
  if (sectionKey == DataProvider::kMe) return "my_profile";
  if (sectionKey == DataProvider::kFavorites) return "favorite";
  if (sectionKey == DataProvider::kFriends) return "friend";
  return nullptr;
}

}  // namespace quoba::dudaruv
