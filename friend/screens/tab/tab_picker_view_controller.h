// TabPickerViewController: the tab picker, one screen that offers the
// signed-in user's friends on one tab and chats on the other. Inside the
// card (the root view's safe area full screen; a centred card of at most
// 360 x 480 pt on black dimming in the popup), top to bottom: the navigation
// bar, the tab bar, the strip of picked friends, the search bar, a separator
// line view (always 0 high) and the list of the current tab, with the index
// bar along the friend list and an empty view under the bars while the
// current tab has nothing to list.
//
// Life: the tab entry points create the screen once the data provider has
// loaded friends and chats (create() only stores fields and makes the
// friend tab current) and present it; the view tree is built when the
// presentation first asks for the view. The screen then reads and writes
// the provider directly: the current tab, the search results and the picks.
// A tab tap clears both selections. On the friend tab OK checks the count
// limits and the picked users' consent, then dismisses the screen and hands
// the users on; on the chat tab it hands on the picked chat, or, in
// chat-member selection, opens the member list of that chat over the tab
// picker and hands on what the member list returns. Close reports a
// Cancelled error "User cancelled.".
//
// Outcomes: the app's completion is called exactly once, after the screen's
// dismissal has finished; the first outcome that ends the screen takes the
// completion, and OK, close, a consent reply, members that load or a member
// list's result that come later do nothing (no member list is shown once
// the screen has ended). A failed member load dismisses the screen and then
// reports the error. When there is no view controller to present the member
// list on, the completion gets the client error Unknown. Callbacks that run
// after the screen is gone do nothing.
//
// Searching: the screen is searching from the moment the search field
// first begins editing, and filtering while it is searching and the field
// holds text. The end of editing (the return key, a drag) only takes the
// keyboard away: a search with text keeps its result on screen. The list
// shows the current tab's search result while filtering and the full lists
// otherwise; it reloads when the text or the tab changes and when editing
// begins with text already in the field, so a row that is tapped is always
// the row that is shown.
//
// Ownership: the screen holds its provider, the app's tab parameters and the
// completion. The tab bar, the index bar, the table, the strip and the
// search field refer to the screen weakly, as do every pending callback
// (consent check, member load, member list, alerts' presentations hold it
// only until they have run), so a dismissed screen is released with its
// provider and completion. On release the screen drops its provider first.
//
// Main thread only, except create(), which may run wherever the provider's
// load reported.
#ifndef FRIEND_SCREENS_TAB_TAB_PICKER_VIEW_CONTROLLER_H_
#define FRIEND_SCREENS_TAB_TAB_PICKER_VIEW_CONTROLLER_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "friend/api/picker_completion.h"
#include "friend/api/picker_tab.h"
#include "friend/api/picker_tab_request_params.h"
#include "friend/data/data_provider.h"
#include "friend/data/picker_chat_view_model.h"
#include "friend/data/picker_user_view_model.h"
#include "friend/data/search_index.h"
#include "friend/ui/empty_view.h"
#include "friend/ui/empty_view_mode.h"
#include "friend/ui/line_view.h"
#include "friend/ui/navi_view.h"
#include "friend/ui/tab_button_view.h"
#include "friend/ui/tab_button_view_delegate.h"
#include "friend/ui/table_index_view.h"
#include "friend/ui/table_index_view_delegate.h"
#include "platform/uikit/collection_view.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/layout_guide.h"
#include "platform/uikit/table_view.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view_controller.h"

namespace quoba::dudaruv {

class TabPickerViewController : public uikit::UIViewController,
                                public TabButtonViewDelegate,
                                public TableIndexViewDelegate,
                                public uikit::UITableViewDataSource,
                                public uikit::UITableViewDelegate,
                                public uikit::UICollectionViewDataSource,
                                public uikit::UICollectionViewDelegateFlowLayout,
                                public uikit::UITextFieldDelegate {
 public:
  // The largest popup card.
  static constexpr double maxWidth = 360;
  static constexpr double maxHeight = 480;

  // Stores the fields and makes the friend tab the provider's current tab;
  // builds no view. `dataProvider` must be a tab provider (one made from
  // tab parameters); absent flags read as false; `isChatMemberSelectionType`
  // has no effect (the tab parameters' chat selection type decides).
  static std::shared_ptr<TabPickerViewController> create(
      std::shared_ptr<DataProvider> dataProvider, std::optional<bool> isPopupPicker,
      std::optional<bool> isSinglePicker, std::optional<bool> isChatMemberSelectionType,
      ChatPickerCompletion completion);
  ~TabPickerViewController() override;

  // ---- State ----
  const std::shared_ptr<DataProvider>& dataProvider() const { return dataProvider_; }
  // The app's own parameter object, the one the provider holds.
  const std::shared_ptr<PickerTabRequestParams>& tabProperties() const { return tabProperties_; }
  std::optional<bool> isPopupPicker() const { return isPopupPicker_; }
  std::optional<bool> isSinglePicker() const { return isSinglePicker_; }
  bool isSearching() const { return isSearching_; }
  // The main screen's light or dark appearance.
  uikit::UIUserInterfaceStyle currentViewAppearance() const;

  // ---- Views and stored constraints: present once the view has loaded ----
  // The root view's layout-margins guide; the layout does not read it.
  const std::shared_ptr<uikit::UILayoutGuide>& safeAreaLayoutGuide() const {
    return safeAreaLayoutGuide_;
  }
  const std::shared_ptr<uikit::UIView>& backgroundView() const { return backgroundView_; }
  const std::shared_ptr<NaviView>& naviView() const { return naviView_; }
  const std::shared_ptr<TabButtonView>& tabButtonView() const { return tabButtonView_; }
  const std::shared_ptr<uikit::UICollectionView>& selectedFriendCollectionView() const {
    return selectedFriendCollectionView_;
  }
  const std::shared_ptr<uikit::UITextField>& friendSearchTextField() const {
    return friendSearchTextField_;
  }
  const std::shared_ptr<uikit::UIView>& friendSearchBarView() const { return friendSearchBarView_; }
  const std::shared_ptr<LineView>& lineView() const { return lineView_; }
  const std::shared_ptr<EmptyView>& noElementsView() const { return noElementsView_; }
  const std::shared_ptr<uikit::UITableView>& tableView() const { return tableView_; }
  const std::shared_ptr<TableIndexView>& tableIndexView() const { return tableIndexView_; }
  // Absent in a full-screen picker.
  const std::shared_ptr<uikit::NSLayoutConstraint>& backgroudViewWidthConstraint() const {
    return backgroudViewWidthConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& backgroudViewHeightConstraint() const {
    return backgroudViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& naviViewHeightConstraint() const {
    return naviViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& tabButtonViewHeightConstraint() const {
    return tabButtonViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& selectedFriendCollectionViewHeightConstraint()
      const {
    return selectedFriendCollectionViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& lineViewHeightConstraint() const {
    return lineViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& noElementsViewHeightConstraint() const {
    return noElementsViewHeightConstraint_;
  }

  // ---- Orientation ----
  bool shouldAutorotate() const override { return true; }
  // portrait: portrait and upside down; landscape: both sides; auto: all.
  uikit::UIInterfaceOrientationMask supportedInterfaceOrientations() const override;

  // ---- Layout and sizes (the constraints are made once, in viewDidLoad) ----
  virtual void addSubviewsConstraint();
  // The card, the navigation bar, the line view and (for an empty tab) the
  // empty view; the strip and the tab bar keep their heights.
  virtual void updateSubviewsConstraint();
  // 44 full screen, 38 popup; 32 with the device held landscape.
  virtual double getNaviViewHeight() const;
  // 71 on a multi-pick screen that shows picked friends and has one; else 0.
  virtual double getSelectedFriendCollectionViewHeight() const;
  // Always 0.
  virtual double getLineViewHeight() const;
  // 30; 20 with the device held landscape.
  virtual double getPopupMargine() const;
  // The popup card for the top-most controller's safe area (this screen's
  // bounds when there is none), less the margin, at most 360 x 480.
  virtual uikit::CGSize calculateBackgroundSize() const;
  virtual void updateNoElementsViewConstraint();
  virtual void updateBackgroundViewConstraint();
  virtual void updateNaviViewConstraint();
  virtual void updateLineViewConstraint();
  virtual void updateCollectionViewConstraint();
  // As many friends picked as "friends" holds rows without disable rules.
  virtual bool isSelectedAll() const;
  double getNoElementsViewHeight() const;
  // The current tab's unfiltered list is absent or empty (false without a
  // current tab).
  bool hasNoElements() const;
  void updateNoElementView();

  // ---- Confirmation and cancel ----
  virtual void okButtonAction(const void* sender);
  virtual void closeButtonAction(const void* sender);
  // The count label shows the picked friends (nothing at 0) on a multi-pick
  // screen; the right button is enabled while a friend is picked.
  virtual void setPickedUserCount();
  // A one-button ("OK") alert, presented on a later turn of the main queue.
  void showAlert(const std::optional<std::string>& title,
                 const std::optional<std::string>& message);

  // ---- Tab switching ----
  void didSelectTab(PickerTab tab) override;
  void refreshAllForTabChange();
  void updateNaviViewForTabChange();
  void updateSearchBarForTabChange();
  void showNoElementsView(std::optional<PickerTab> currentTab);
  void hideNoElementsView();

  // ---- Search ----
  // Filters the current tab's rows by the search text into the provider's
  // result and reloads the list.
  void updateSearchResult();
  bool searchBarIsEmpty() const;
  void textFieldDidChange();
  // Puts a new empty view of `mode` behind the list's rows.
  void showEmptyView(EmptyViewMode mode, const std::optional<std::string>& message);
  void restoreEmptyView();
  bool isFiltering() const;

  bool textFieldShouldBeginEditing(uikit::UITextField& textField) override;
  void textFieldDidBeginEditing(uikit::UITextField& textField) override;
  bool textFieldShouldEndEditing(uikit::UITextField& textField) override;
  bool shouldChangeCharactersIn(uikit::UITextField& textField, uikit::NSRange range,
                                const std::string& replacementString) override;
  bool textFieldShouldClear(uikit::UITextField& textField) override;
  bool textFieldShouldReturn(uikit::UITextField& textField) override;

  // ---- The list ----
  // The row model shown at `indexPath` (the search result while filtering),
  // or none.
  std::optional<PickerUserViewModel> getPickerUser(
      const std::optional<uikit::IndexPath>& indexPath) const;
  std::optional<PickerChatViewModel> getPickerChat(
      const std::optional<uikit::IndexPath>& indexPath) const;
  // Search bar off, picked friends shown and at least one picked.
  bool shouldShowLine() const;
  bool shouldShowLineView() const;
  void refreshFirstHeaderView();
  void reloadSectionIfNeeded(std::int64_t section);
  void refreshLineView();
  // Re-marks every visible friend row (chat row) from its model.
  void refreshSelectedUserInTableView();
  void refreshSelectedChatInTableView();
  // The right button is enabled while a chat is picked.
  void refreshButtons();

  std::int64_t numberOfSections(uikit::UITableView& tableView) override;
  std::int64_t numberOfRowsInSection(uikit::UITableView& tableView, std::int64_t section) override;
  std::shared_ptr<uikit::UITableViewCell> cellForRowAt(uikit::UITableView& tableView,
                                                       const uikit::IndexPath& indexPath) override;
  double heightForRowAt(uikit::UITableView& tableView, const uikit::IndexPath& indexPath) override;
  std::shared_ptr<uikit::UIView> viewForHeaderInSection(uikit::UITableView& tableView,
                                                        std::int64_t section) override;
  std::shared_ptr<uikit::UIView> viewForFooterInSection(uikit::UITableView& tableView,
                                                        std::int64_t section) override;
  double heightForHeaderInSection(uikit::UITableView& tableView, std::int64_t section) override;
  double heightForFooterInSection(uikit::UITableView& tableView, std::int64_t section) override;
  void didSelectRowAt(uikit::UITableView& tableView, const uikit::IndexPath& indexPath) override;

  // ---- Index bar and scrolling ----
  bool shouldShowIndexView() const;
  void tableIndexView(TableIndexView& tableIndexView, IndexTarget didChangeIndexData) override;
  void scrollViewDidScroll(uikit::UIScrollView& scrollView) override;
  void scrollViewWillBeginDragging(uikit::UIScrollView& scrollView) override;

  // ---- The strip of picked friends ----
  // The strip's height follows the picks (animated over 0.3 s) and the
  // list's first header follows the strip.
  void refreshSelectedFriendCollectionView();

  std::int64_t numberOfSections(uikit::UICollectionView& collectionView) override;
  std::int64_t numberOfItemsInSection(uikit::UICollectionView& collectionView,
                                      std::int64_t section) override;
  std::shared_ptr<uikit::UICollectionViewCell> cellForItemAt(
      uikit::UICollectionView& collectionView, const uikit::IndexPath& indexPath) override;
  std::optional<uikit::CGSize> sizeForItemAt(uikit::UICollectionView& collectionView,
                                             uikit::UICollectionViewFlowLayout& layout,
                                             const uikit::IndexPath& indexPath) override;
  std::optional<uikit::UIEdgeInsets> insetForSectionAt(uikit::UICollectionView& collectionView,
                                                       uikit::UICollectionViewFlowLayout& layout,
                                                       std::int64_t section) override;
  std::optional<double> minimumLineSpacingForSectionAt(uikit::UICollectionView& collectionView,
                                                       uikit::UICollectionViewFlowLayout& layout,
                                                       std::int64_t section) override;
  void didSelectItemAt(uikit::UICollectionView& collectionView,
                       const uikit::IndexPath& indexPath) override;

 protected:
  TabPickerViewController() = default;

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillTransition(
      uikit::CGSize size,
      const std::shared_ptr<uikit::UIViewControllerTransitionCoordinator>& coordinator) override;

 private:
  std::shared_ptr<TabPickerViewController> self() {
    return std::static_pointer_cast<TabPickerViewController>(shared_from_this());
  }
  std::weak_ptr<TabPickerViewController> weakSelf() { return self(); }
  bool popup() const { return isPopupPicker_ == true; }
  bool single() const { return isSinglePicker_ == true; }
  std::optional<PickerTab> currentTab() const;
  // The number of picked friends.
  std::int64_t pickedFriendCount() const;

  // View building of the screen's own pieces (loadView()).
  void buildNaviView();
  void buildTabButtonView();
  void buildSearchBar();

  // Confirmation of each tab.
  void confirmFriends();
  void confirmChat();
  void openChatMembers(const SelectedChat& chat);
  // Ends the screen: takes the completion (so nothing reports twice),
  // dismisses the screen and, once the dismissal has finished, runs
  // `report` with the completion (one that does nothing when the app gave
  // none). Does nothing when the screen has already ended.
  void finish(bool animated, std::function<void(const ChatPickerCompletion&)> report);

  // Picking rows of each tab.
  void pickFriendRow(const uikit::IndexPath& indexPath);
  void pickChatRow(const uikit::IndexPath& indexPath);
  // The chip strip after a change of the picks: one insertion at the front
  // when the list grew, one deletion at `removedIndex` when it shrank (a
  // reload on a single-pick screen, whose pick is replaced in place).
  void updateStripForPickChange(std::size_t countBefore, std::optional<std::size_t> removedIndex);
  // Everything that follows a change of the friend picks.
  void refreshAfterFriendPickChange();

  // The search index of the current tab's pool, built on first use (the
  // lists do not change while the screen lives).
  const SearchIndex& friendSearchIndex();
  const SearchIndex& chatSearchIndex();

  std::optional<bool> isPopupPicker_;
  std::optional<bool> isSinglePicker_;
  bool isSearching_ = false;
  ChatPickerCompletion completion_;
  // Set by the first outcome that ends the screen.
  bool ended_ = false;
  // Set while a consent check or a member load runs; OK waits for it.
  bool confirming_ = false;
  std::shared_ptr<DataProvider> dataProvider_;
  std::shared_ptr<PickerTabRequestParams> tabProperties_;

  std::optional<SearchIndex> friendSearchIndex_;
  std::optional<SearchIndex> chatSearchIndex_;

  std::shared_ptr<uikit::UILayoutGuide> safeAreaLayoutGuide_;
  std::shared_ptr<uikit::UIView> backgroundView_;
  std::shared_ptr<uikit::NSLayoutConstraint> backgroudViewWidthConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> backgroudViewHeightConstraint_;
  std::shared_ptr<NaviView> naviView_;
  std::shared_ptr<uikit::NSLayoutConstraint> naviViewHeightConstraint_;
  std::shared_ptr<TabButtonView> tabButtonView_;
  std::shared_ptr<uikit::NSLayoutConstraint> tabButtonViewHeightConstraint_;
  std::shared_ptr<uikit::UICollectionView> selectedFriendCollectionView_;
  std::shared_ptr<uikit::NSLayoutConstraint> selectedFriendCollectionViewHeightConstraint_;
  std::shared_ptr<uikit::UITextField> friendSearchTextField_;
  std::shared_ptr<uikit::UIView> friendSearchBarView_;
  std::shared_ptr<LineView> lineView_;
  std::shared_ptr<uikit::NSLayoutConstraint> lineViewHeightConstraint_;
  std::shared_ptr<EmptyView> noElementsView_;
  std::shared_ptr<uikit::NSLayoutConstraint> noElementsViewHeightConstraint_;
  std::shared_ptr<uikit::UITableView> tableView_;
  std::shared_ptr<TableIndexView> tableIndexView_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_SCREENS_TAB_TAB_PICKER_VIEW_CONTROLLER_H_
