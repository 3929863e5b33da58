// FriendPickerViewController: the table (sections, rows, headers, footers),
// row taps and what every change of the picks refreshes.
#include <algorithm>
#include <string>

#include "friend/api/picker_defaults.h"
#include "friend/api/sdk_resource.h"
#include "friend/screens/friend/friend_list_parts.h"
#include "friend/screens/friend/friend_picker_cell.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/screens/friend/select_all_button_view.h"
#include "friend/ui/picker_screen_parts.h"
#include "friend/ui/section_footer_view.h"
#include "friend/ui/section_header_view.h"
#include "platform/uikit/animation.h"

namespace quoba::dudaruv {

namespace {

// How long the strip takes to grow or shrink.
constexpr double kStripAnimationSeconds = 0.3;

}  // namespace

// ---- Sections and rows ----

std::int64_t FriendPickerViewController::numberOfSections(uikit::UITableView& /*tableView*/) {
  // There is no section until the provider has sections. Filtering flattens the results into one
  // section.
  if (!dataProvider_->sections) return 0;
  return isFiltering() ? 1 : dataProvider_->sectionCount();
}

std::int64_t FriendPickerViewController::numberOfRowsInSection(uikit::UITableView& /*tableView*/,
                                                               std::int64_t section) {
  // Both totalUsers and sections must be present; until then every section is empty.
  if (!dataProvider_->totalUsers || !dataProvider_->sections) return 0;
  if (isFiltering()) {
    return section == 0 ? static_cast<std::int64_t>(dataProvider_->filteredCount()) : 0;
  }
  const std::vector<PickerUserViewModel>* rows = dataProvider_->usersInSection(section);
  return rows ? static_cast<std::int64_t>(rows->size()) : 0;
}

const PickerUserViewModel* FriendPickerViewController::getPickerUser(
    const uikit::IndexPath& indexPath) const {
  // While filtering, only section 0 maps into the filtered results; any other section yields null.
  if (!isFiltering()) return dataProvider_->userAt(indexPath.section, indexPath.row);
  return indexPath.section == 0 ? dataProvider_->filteredFriendAt(indexPath.row) : nullptr;
}

std::shared_ptr<uikit::UITableViewCell> FriendPickerViewController::cellForRowAt(
    uikit::UITableView& tableView, const uikit::IndexPath& indexPath) {
  std::shared_ptr<uikit::UITableViewCell> cell = tableView.dequeueReusableCell(
      isPopupPicker_ ? kPopupFriendCellIdentifier : kFriendCellIdentifier, indexPath);
  // A cell of another type, or a path without a user, is returned unconfigured. Otherwise the mode
  // and user are set again on every reuse.
  auto row = std::dynamic_pointer_cast<FriendPickerCell>(cell);
  const PickerUserViewModel* user = getPickerUser(indexPath);
  if (!row || !user) return cell;
  row->setPickerMode(isSinglePicker_ ? PickerMode::single : PickerMode::multi);
  row->setUser(*user);
  return cell;
}

double FriendPickerViewController::heightForRowAt(uikit::UITableView& /*tableView*/,
                                                  const uikit::IndexPath& /*indexPath*/) {
  return pickerRowHeight(isPopupPicker_);
}

// ---- Section headers and footers ----

std::shared_ptr<uikit::UIView> FriendPickerViewController::viewForHeaderInSection(
    uikit::UITableView& tableView, std::int64_t section) {
  // Chat-member lists have no headers. While filtering there is one "search_result" header, unless
  // nothing was found. Otherwise the title comes from the section's key, and a key with no title
  // key gets no header.
  if (isChatMemberSelectionType_ || !dataProvider_->sections) return nullptr;
  std::optional<std::string> title;
  if (isFiltering()) {
    if (dataProvider_->filteredCount() == 0) return nullptr;
    title = SdkResource::LocalizedString("search_result");
  } else {
    const std::string* key = dataProvider_->sectionKey(section);
    const char* titleKey = key ? sectionTitleKey(*key) : nullptr;
    if (!titleKey) return nullptr;
    title = SdkResource::LocalizedString(titleKey);
  }
  auto header =
      std::dynamic_pointer_cast<SectionHeaderView>(tableView.dequeueReusableHeaderFooterView(
          isPopupPicker_ ? kPopupSectionHeaderIdentifier : kSectionHeaderIdentifier));
  if (!header) return nullptr;
  header->titleLabel()->setText(title);
  // Only the first unfiltered header carries the line. heightForHeaderInSection adds room for it
  // under the same condition, so the two must change together.
  if (!isFiltering() && section == 0) {
    if (shouldShowLineView()) {
      header->showLine();
    } else {
      header->hideLine();
    }
  }
  return header;
}

double FriendPickerViewController::heightForHeaderInSection(uikit::UITableView& /*tableView*/,
                                                            std::int64_t section) {
  // These heights mirror viewForHeaderInSection case by case, so an absent header also takes no
  // space.
  if (isChatMemberSelectionType_) return 0;
  if (isFiltering()) {
    const bool found = dataProvider_->filteredCount() > 0;
    return found ? friendSectionHeaderHeight(isPopupPicker_, false) : 0;
  }
  return friendSectionHeaderHeight(isPopupPicker_, section == 0 && shouldShowLineView());
}

std::shared_ptr<uikit::UIView> FriendPickerViewController::viewForFooterInSection(
    uikit::UITableView& tableView, std::int64_t section) {
  // The footer exists exactly where its height is non-zero, so view and height never disagree.
  if (heightForFooterInSection(tableView, section) == 0) return nullptr;
  auto footer =
      std::dynamic_pointer_cast<SectionFooterView>(tableView.dequeueReusableHeaderFooterView(
          isPopupPicker_ ? kPopupSectionFooterIdentifier : kSectionFooterIdentifier));
  if (footer) footer->lineView()->showLine();
  return footer;
}

double FriendPickerViewController::heightForFooterInSection(uikit::UITableView& /*tableView*/,
                                                            std::int64_t section) {
  // A separator stands between consecutive sections, never under the last.
  if (isChatMemberSelectionType_ || !dataProvider_->sections || isFiltering()) return 0;
  // Worked example: with 3 sections, sections 0 and 1 get a separator and section 2 does not. With
  // 0 sections the bound is -1, so every section gets zero.
  if (section >= dataProvider_->sectionCount() - 1) return 0;
  return pickerSectionFooterHeight(isPopupPicker_);
}

// ---- Row taps ----

void FriendPickerViewController::didSelectRowAt(uikit::UITableView& /*tableView*/,
                                                const uikit::IndexPath& indexPath) {
  const PickerUserViewModel* found = getPickerUser(indexPath);
  // While the consent check runs, the picks it was given stay as shown.
  if (!found || found->disableSelectOptions || ended_ || checkingScopes_) return;
  // A copy: the provider's lists change below.
  const PickerUserViewModel user = *found;
  toggleRow(user);
}

// Tapping a picked row unpicks it. A single picker replaces its one pick and has the strip
// reloaded. A multi picker refuses a pick at the maximum: with a maximum of 10 and 10 picked, only
// the alert is shown and nothing changes. The chip count is read before the data changes, as
// syncStrip needs.
void FriendPickerViewController::toggleRow(const PickerUserViewModel& user) {
  if (user.selected) {
    unpick(user.uuid);
    return;
  }
  const std::int64_t chipsBefore = selectedFriendCollectionView_->numberOfItems(0);
  if (isSinglePicker_) {
    dataProvider_->selectFriendSingle(user.uuid);
    syncStrip(chipsBefore, StripChange::other);
  } else {
    const std::int64_t maximum = properties_->maxPickableCount().value_or(kDefaultMaxPickableCount);
    if (static_cast<std::int64_t>(dataProvider_->selectedCount()) >= maximum) {
      showAlert(std::nullopt, pickCountMessage("max_pickable_count_message", maximum));
      return;
    }
    dataProvider_->selectFriend(user.uuid);
    syncStrip(chipsBefore, StripChange::insertedAtFront);
  }
  refreshAfterSelectionChange();
}

void FriendPickerViewController::unpick(const std::string& uuid) {
  const std::int64_t chipsBefore = selectedFriendCollectionView_->numberOfItems(0);
  std::optional<std::int64_t> position;
  // The position is looked up before deselecting, so it indexes the strip as it still stands. A
  // uuid that is not among the picks changes no data, but the refresh below still runs.
  if (const auto& picks = dataProvider_->selectedFriends) {
    auto found =
        std::find_if(picks->begin(), picks->end(),
                     [&uuid](const PickerUserViewModel& pick) { return pick.uuid == uuid; });
    if (found != picks->end()) position = found - picks->begin();
  }
  if (position) {
    dataProvider_->deselectFriend(uuid);
    syncStrip(chipsBefore, StripChange::removed, position);
  }
  refreshAfterSelectionChange();
}

void FriendPickerViewController::refreshAfterSelectionChange() {
  // The line is refreshed before the strip, because the strip refresh re-lays out the view and
  // reloads the first header, both of which depend on the line's state.
  refreshLineView();
  if (!isSinglePicker_) refreshSelectedFriendCollectionView();
  refreshSelectedUserInTableView();
  updateSelectAllButtonStatus();
  uikit::performWithoutAnimation([this] { setPickedUserCount(); });
}

// ---- Selection refresh ----

void FriendPickerViewController::setPickedUserCount() {
  // With zero picks the count label is cleared and OK is disabled. A single picker never sets the
  // label.
  const std::size_t picked = dataProvider_->selectedCount();
  if (!isSinglePicker_) {
    naviView_->countLabel()->setText(picked > 0 ? std::optional(std::to_string(picked))
                                                : std::nullopt);
  }
  naviView_->rightButton()->setEnabled(picked >= 1);
  naviView_->setNeedsLayout();
}

bool FriendPickerViewController::isSelectedAll() const {
  const std::vector<PickerUserViewModel>* friends = dataProvider_->users(DataProvider::kFriends);
  if (!friends) return false;
  // Rows whose disableSelectOptions holds any value are not counted as selectable. Worked example:
  // 5 friends with 1 disabled and 4 picked counts as all selected. The user's own row is not in
  // this list, and with no friends list the answer is false.
  const auto selectable = std::count_if(friends->begin(), friends->end(), [](const auto& row) {
    return !row.disableSelectOptions.has_value();
  });
  return static_cast<std::size_t>(selectable) == dataProvider_->selectedCount();
}

void FriendPickerViewController::updateSelectAllButtonStatus() {
  if (!isChatMemberSelectionType_) return;
  if (isSelectedAll()) {
    selectAllButtonView_->selectAllButtonOn();
  } else {
    selectAllButtonView_->selectAllButtonOff();
  }
}

void FriendPickerViewController::refreshLineView() {
  if (!isChatMemberSelectionType_) return;
  if (shouldShowLineView()) {
    lineView_->showLine();
  } else {
    lineView_->hideLine();
  }
  updateLineViewConstraint();
}

void FriendPickerViewController::refreshSelectedFriendCollectionView() {
  // The new height is set first, then the layout is invalidated and laid out inside a 0.3 s
  // animation, so chip positions and the bar below move together.
  updateCollectionViewConstraint();
  const std::shared_ptr<uikit::UIView>& root = view();
  root->setNeedsUpdateConstraints();
  uikit::animate(kStripAnimationSeconds, [this, &root] {
    selectedFriendCollectionView_->collectionViewLayout()->invalidateLayout();
    root->layoutIfNeeded();
  });
  refreshFirstHeaderView();
}

void FriendPickerViewController::refreshSelectedUserInTableView() {
  // Only visible cells are updated in place, which keeps the scroll position. Other rows pick up
  // their state in cellForRowAt when they appear.
  for (const uikit::IndexPath& path : tableView_->indexPathsForVisibleRows()) {
    auto row = std::dynamic_pointer_cast<FriendPickerCell>(tableView_->cellForRow(path));
    const PickerUserViewModel* user = getPickerUser(path);
    if (!row || !user) continue;
    if (user->selected) {
      row->selectFriend();
    } else {
      row->deselectFriend();
    }
  }
}

void FriendPickerViewController::refreshFirstHeaderView() {
  if (isChatMemberSelectionType_) return;
  reloadSectionIfNeeded(0);
}

void FriendPickerViewController::reloadSectionIfNeeded(std::int64_t section) {
  if (!dataProvider_->sections) return;
  // Only a section that the table shows and the data still has: anything
  // else would be an update the table cannot apply.
  if (section < 0 || section >= tableView_->numberOfSections() ||
      section >= numberOfSections(*tableView_)) {
    return;
  }
  // A batch update with no animation, so only the header's line changes and the rows stay put.
  tableView_->performBatchUpdates([this, section] {
    tableView_->reloadSections({section}, uikit::UITableViewRowAnimation::none);
  });
}

void FriendPickerViewController::reloadTable() {
  tableView_->reloadData();
  // The empty view appears only when a search over loaded users finds nothing. Every other reload
  // clears it.
  const bool nothingFound =
      isFiltering() && dataProvider_->totalUsers && dataProvider_->filteredCount() == 0;
  if (nothingFound) {
    showEmptyView(EmptyViewMode::noSearchResult,
                  SdkResource::LocalizedString("empty_search_result"));
  } else {
    restoreEmptyView();
  }
}

void FriendPickerViewController::showEmptyView(EmptyViewMode mode,
                                               const std::optional<std::string>& message) {
  // The view is sized to the table's current bounds and set as its background, so it never covers
  // rows.
  auto emptyView = EmptyView::create(mode, isPopupPicker_, tableView_->bounds());
  emptyView->titleLabel()->setText(message);
  tableView_->setBackgroundView(emptyView);
}

void FriendPickerViewController::restoreEmptyView() { tableView_->setBackgroundView(nullptr); }

}  // namespace quoba::dudaruv
