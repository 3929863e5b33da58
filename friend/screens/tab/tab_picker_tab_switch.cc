// TabPickerViewController: switching between the friend and the chat tab.
#include <iostream>

#include "friend/api/sdk_resource.h"
#include "friend/screens/tab/tab_picker_view_controller.h"
#include "friend/ui/picker_screen_parts.h"
#include "platform/uikit/animation.h"

namespace quoba::dudaruv {

// The tab is written into the provider before the refresh, because every step of
// refreshAllForTabChange reads the tab back through currentTab().
void TabPickerViewController::didSelectTab(PickerTab tab) {
  std::cout << "tab selected " << toString(tab) << std::endl;
  dataProvider_->currentTab = tab;
  refreshAllForTabChange();
}

// The provider is updated first so that the bar titles, the search result, the empty view and both
// reloads read the new tab's lists. The index bar is hidden here whichever tab was chosen.
void TabPickerViewController::refreshAllForTabChange() {
  dataProvider_->updateForTabChange();
  updateNaviViewForTabChange();
  updateSearchBarForTabChange();
  updateNoElementView();
  tableIndexView_->hide();
  tableView_->reloadData();
  selectedFriendCollectionView_->reloadData();
  // The line, strip, row marks and count are redrawn without animation, so the strip's height
  // change snaps to the new tab instead of sliding.
  uikit::performWithoutAnimation([this] {
    refreshLineView();
    refreshSelectedFriendCollectionView();
    refreshSelectedUserInTableView();
    setPickedUserCount();
  });
}

void TabPickerViewController::updateNaviViewForTabChange() {
  // "next" appears only on the chat tab in chat-member selection, where OK leads on to the member
  // list. Every other case gets "ok", and a missing string leaves the title empty.
  const bool next =
      currentTab() == PickerTab::Chat &&
      tabProperties_->chatParams()->selectionType() == PickerChatSelectionType::chatMember;
  naviView_->setRightButtonTitle(SdkResource::LocalizedString(next ? "next" : "ok").value_or(""));
}

void TabPickerViewController::updateSearchBarForTabChange() {
  setPickerSearchPlaceholder(*friendSearchTextField_, currentTab() == PickerTab::Chat
                                                          ? "search_chat_hint"
                                                          : "search_bar_hint");
  // This re-filters whatever text the field already holds against the new tab's rows.
  updateSearchResult();
}

void TabPickerViewController::showNoElementsView(std::optional<PickerTab> currentTab) {
  // With no current tab neither branch matches, so the view is shown in the mode and text it
  // already had (friend, as loadView sets it).
  if (currentTab == PickerTab::Friend) {
    noElementsView_->setMode(EmptyViewMode::noFriend);
    noElementsView_->titleLabel()->setText(SdkResource::LocalizedString("empty_friend_message"));
  } else if (currentTab == PickerTab::Chat) {
    noElementsView_->setMode(EmptyViewMode::noChat);
    noElementsView_->titleLabel()->setText(SdkResource::LocalizedString("empty_chat_message"));
  }
  noElementsView_->setHidden(false);
}

void TabPickerViewController::hideNoElementsView() { noElementsView_->setHidden(true); }

}  // namespace quoba::dudaruv
