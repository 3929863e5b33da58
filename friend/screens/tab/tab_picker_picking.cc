// TabPickerViewController: picking and unpicking rows of either tab.
#include <algorithm>

#include "friend/api/picker_defaults.h"
#include "friend/screens/chat/chat_picker_cell.h"
#include "friend/screens/friend/friend_list_parts.h"
#include "friend/screens/tab/tab_picker_view_controller.h"
#include "platform/uikit/animation.h"

namespace quoba::dudaruv {

void TabPickerViewController::didSelectRowAt(uikit::UITableView&,
                                             const uikit::IndexPath& indexPath) {
  const std::optional<PickerTab> tab = currentTab();
  // With no current tab, a tap does nothing.
  if (tab == PickerTab::Friend) {
    pickFriendRow(indexPath);
  } else if (tab == PickerTab::Chat) {
    pickChatRow(indexPath);
  }
}

void TabPickerViewController::pickFriendRow(const uikit::IndexPath& indexPath) {
  const std::optional<PickerUserViewModel> user = getPickerUser(indexPath);
  // Rows with no user behind them, or with picking turned off, ignore taps.
  if (!user || user->disableSelectOptions) return;
  // The count is taken before the change so updateStripForPickChange can tell an insert from a
  // delete.
  const std::size_t countBefore = static_cast<std::size_t>(pickedFriendCount());
  std::optional<std::size_t> removedIndex;
  if (!user->selected) {
    // Single mode replaces the earlier pick and skips the maximum check.
    if (single()) {
      dataProvider_->selectFriendSingle(user->uuid);
    } else {
      const std::int64_t max =
          tabProperties_->maxPickableCount().value_or(kDefaultMaxPickableCount);
      // With a maximum of 3 and 3 picked, the alert shows and the method returns before any
      // refresh, so nothing changes.
      if (pickedFriendCount() >= max) {
        showAlert(std::nullopt, pickCountMessage("max_pickable_count_message", max));
        return;
      }
      dataProvider_->selectFriend(user->uuid);
    }
  } else {
    const auto& picks = dataProvider_->selectedFriends;
    if (picks) {
      const auto found = std::find_if(picks->begin(), picks->end(),
                                      [&](const auto& pick) { return pick.uuid == user->uuid; });
      if (found != picks->end()) {
        // The pick's position is taken before deselecting, so the strip deletes the chip at that
        // same position.
        removedIndex = static_cast<std::size_t>(found - picks->begin());
        dataProvider_->deselectFriend(user->uuid);
      }
    }
  }
  // The strip is changed before the other refreshes, while its item count still matches the pick
  // change.
  updateStripForPickChange(countBefore, removedIndex);
  refreshAfterFriendPickChange();
}

void TabPickerViewController::updateStripForPickChange(std::size_t countBefore,
                                                       std::optional<std::size_t> removedIndex) {
  if (tabProperties_->friendParams()->showPickedFriend() != true) return;
  if (single()) {
    // A single pick replaces the earlier one (the strip stays 0 high).
    selectedFriendCollectionView_->reloadData();
    return;
  }
  const std::size_t countAfter = static_cast<std::size_t>(pickedFriendCount());
  const auto& strip = selectedFriendCollectionView_;
  // A new pick adds an item at position 0. The first chip appears without animation (for example,
  // a count going from 0 to 1), and later ones animate.
  if (countAfter > countBefore) {
    const auto insert = [&strip] { strip->insertItems({uikit::IndexPath::forItem(0, 0)}); };
    if (countAfter == 1) {
      uikit::performWithoutAnimation(insert);
    } else {
      insert();
    }
  } else if (countAfter < countBefore && removedIndex) {
    strip->deleteItems({uikit::IndexPath::forItem(static_cast<std::int64_t>(*removedIndex), 0)});
  }
}

void TabPickerViewController::refreshAfterFriendPickChange() {
  refreshLineView();
  refreshSelectedFriendCollectionView();
  refreshSelectedUserInTableView();
  // The count label updates without animation so it does not animate along with the strip.
  uikit::performWithoutAnimation([this] { setPickedUserCount(); });
}

void TabPickerViewController::pickChatRow(const uikit::IndexPath& indexPath) {
  const std::optional<PickerChatViewModel> chat = getPickerChat(indexPath);
  if (!chat) return;
  if (!chat->selected) {
    // Picking a chat goes through selectChatSingle, and tapping a picked chat unpicks it.
    dataProvider_->selectChatSingle(chat->id);
  } else {
    dataProvider_->deselectChat(chat->id);
  }
  refreshButtons();
  refreshSelectedChatInTableView();
}

void TabPickerViewController::refreshButtons() {
  // The right button is enabled only while at least one chat is picked.
  const bool picked = dataProvider_->selectedChats && !dataProvider_->selectedChats->empty();
  naviView_->rightButton()->setEnabled(picked);
}

void TabPickerViewController::refreshSelectedChatInTableView() {
  // Marks the visible chat rows as picked or not, in place, without reloading them.
  for (const uikit::IndexPath& indexPath : tableView_->indexPathsForVisibleRows()) {
    const auto row = std::dynamic_pointer_cast<ChatPickerCell>(tableView_->cellForRow(indexPath));
    const std::optional<PickerChatViewModel> chat = getPickerChat(indexPath);
    if (!row || !chat) continue;
    if (chat->selected) {
      row->selectChat();
    } else {
      row->deselectChat();
    }
  }
}

}  // namespace quoba::dudaruv
