// FriendPickerViewController: the friend picker screen. It lists the
// signed-in user's friends (or, in chat-member mode, the members of a chat)
// in sections with a search field, an index bar, a strip of picked-friend
// chips and, in chat-member mode, a select-all row, and hands the picks to
// its completion.
//
// Life: create() stores the provider (already loaded), the three flags and
// the completion, and builds no view. The creator presents the screen;
// loadView() builds the view tree (the card over a dimmed background in the
// popup, the safe area in full screen), viewDidLoad() sets the title and
// makes every constraint once, and each appearance re-applies the changing
// heights, the no-friend view and the index-bar data. From then on the
// user's taps, typing, drags and index-bar touches change the selection in
// the provider and the screen brings the count, the OK button, the strip,
// the row marks, the separator and the select-all row in line.
//
// Outcome: exactly one. OK checks the pick counts (an alert keeps the
// screen open), then the picked users' consent through the provider (a
// failure shows an alert and keeps the screen and the picks; while it runs,
// row, chip and select-all taps change nothing); success
// dismisses the screen (without animation in chat-member mode) and, once
// the dismissal has finished, calls the completion with the users. Close
// dismisses with animation and then reports the client error Cancelled
// "User cancelled.". Once either has begun, further OK or close taps and a
// late consent reply report nothing; the completion runs once, after the
// dismissal, even when the screen is released meanwhile. The screen is
// dismissed through its presenter, so whatever it presents then (an alert)
// goes with it.
//
// Search: filtering is in force once the search field has begun editing
// and while its text is not empty; the list reloads whenever filtering
// starts or stops or the text changes, so a row shows exactly what a tap on
// it picks (with nothing to search, a change of the text changes nothing).
// The index bar follows drags of the unfiltered list and of the strip, and
// its jumps work whenever it is shown and no filter is in force; a jump to
// a place the table does not have is ignored.
//
// Layout: one stack in the card: navigation bar, strip, search bar,
// separator, select-all row, table; the no-friend view over everything
// below the navigation bar and the index bar along the table's right edge.
// Heights follow the presentation, the mode, the parameters, the picks, the
// search and the device orientation (landscape means the device is held in
// landscape left or right). The card and the no-friend view never get a
// negative size.
//
// Ownership: the screen owns its provider, its completion and every view
// it builds; it is the weakly held delegate and data source of its table,
// strip, search field and index bar. Pending consent replies, alerts and
// dismissals refer to it weakly. Main thread only, except create(), which
// touches no view.
#ifndef FRIEND_SCREENS_FRIEND_FRIEND_PICKER_VIEW_CONTROLLER_H_
#define FRIEND_SCREENS_FRIEND_FRIEND_PICKER_VIEW_CONTROLLER_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/picker_completion.h"
#include "friend/api/picker_friend_request_params.h"
#include "friend/data/data_provider.h"
#include "friend/data/picker_user_view_model.h"
#include "friend/data/search_index.h"
#include "friend/ui/empty_view.h"
#include "friend/ui/empty_view_mode.h"
#include "friend/ui/line_view.h"
#include "friend/ui/navi_view.h"
#include "friend/ui/table_index_view.h"
#include "friend/ui/table_index_view_delegate.h"
#include "platform/uikit/collection_view.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/layout_guide.h"
#include "platform/uikit/table_view.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/trait_collection.h"
#include "platform/uikit/view_controller.h"

namespace quoba::dudaruv {

class SelectAllButtonView;

class FriendPickerViewController : public uikit::UIViewController,
                                   public uikit::UITableViewDataSource,
                                   public uikit::UITableViewDelegate,
                                   public uikit::UICollectionViewDataSource,
                                   public uikit::UICollectionViewDelegateFlowLayout,
                                   public uikit::UITextFieldDelegate,
                                   public TableIndexViewDelegate {
 public:
  // The largest popup card.
  static constexpr double kMaxWidth = 360;
  static constexpr double kMaxHeight = 480;

  // The screen for a loaded provider. Absent flags count as false. Null,
  // and nothing kept, when the provider is null or has no friend
  // parameters. Builds no view; any thread.
  static std::shared_ptr<FriendPickerViewController> create(
      std::shared_ptr<DataProvider> dataProvider, std::optional<bool> isPopupPicker,
      std::optional<bool> isSinglePicker, std::optional<bool> isChatMemberSelectionType,
      FriendPickerCompletion completion);
  ~FriendPickerViewController() override;

  // ---- State ----
  bool isPopupPicker() const { return isPopupPicker_; }
  bool isSinglePicker() const { return isSinglePicker_; }
  bool isChatMemberSelectionType() const { return isChatMemberSelectionType_; }
  // The provider's friend parameters, taken at creation; never null.
  const std::shared_ptr<PickerFriendRequestParams>& properties() const { return properties_; }
  const std::shared_ptr<DataProvider>& dataProvider() const { return dataProvider_; }
  // The interface style of the main screen now (not the forced one).
  uikit::UIUserInterfaceStyle currentViewAppearance() const;

  // ---- Views and kept constraints: null until loadView() and
  // addSubviewsConstraint() (the card's two only in the popup) ----
  const std::shared_ptr<uikit::UILayoutGuide>& safeAreaLayoutGuide() const {
    return safeAreaLayoutGuide_;
  }
  const std::shared_ptr<uikit::UIView>& backgroundView() const { return backgroundView_; }
  const std::shared_ptr<NaviView>& naviView() const { return naviView_; }
  const std::shared_ptr<uikit::UICollectionView>& selectedFriendCollectionView() const {
    return selectedFriendCollectionView_;
  }
  const std::shared_ptr<uikit::UITextField>& friendSearchTextField() const {
    return friendSearchTextField_;
  }
  const std::shared_ptr<uikit::UIView>& friendSearchBarView() const { return friendSearchBarView_; }
  const std::shared_ptr<LineView>& lineView() const { return lineView_; }
  const std::shared_ptr<SelectAllButtonView>& selectAllButtonView() const {
    return selectAllButtonView_;
  }
  const std::shared_ptr<EmptyView>& noFriendView() const { return noFriendView_; }
  const std::shared_ptr<uikit::UITableView>& tableView() const { return tableView_; }
  const std::shared_ptr<TableIndexView>& tableIndexView() const { return tableIndexView_; }
  const std::shared_ptr<uikit::NSLayoutConstraint>& backgroudViewWidthConstraint() const {
    return backgroudViewWidthConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& backgroudViewHeightConstraint() const {
    return backgroudViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& naviViewHeightConstraint() const {
    return naviViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& selectedFriendCollectionViewHeightConstraint()
      const {
    return selectedFriendCollectionViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& lineViewHeightConstraint() const {
    return lineViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& selectAllButtonViewHeightConstraint() const {
    return selectAllButtonViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& noFriendViewHeightConstraint() const {
    return noFriendViewHeightConstraint_;
  }

  // ---- Orientation ----
  bool shouldAutorotate() const override { return true; }
  // By the parameters' orientation: portrait (and upside down), landscape
  // (both sides), or all four for auto and absent.
  uikit::UIInterfaceOrientationMask supportedInterfaceOrientations() const override;

  // ---- Layout (constraints made once; the update family changes
  // constants only) ----
  virtual void addSubviewsConstraint();
  // Card, navigation bar, separator, select-all row and, for an empty
  // list, the no-friend view; not the strip.
  virtual void updateSubviewsConstraint();
  // 44, popup 38; 32 in landscape.
  virtual double getNaviViewHeight() const;
  // 71 with multi selection, the strip on and at least one pick; else 0.
  virtual double getSelectedFriendCollectionViewHeight() const;
  // Chat-member mode with search off, the strip on and a pick: 12 (popup
  // 8); else 0.
  virtual double getLineViewHeight() const;
  // 20 in landscape, else 30.
  virtual double getPopupMargine() const;
  // The popup card: the safe area the screen is shown in
  // (pickerShownSafeArea()) less the margins on each side, at most
  // 360 x 480 and at least 0 x 0.
  virtual uikit::CGSize calculateBackgroundSize() const;
  // Chat-member mode while not filtering: 48 (popup 38); else 0.
  virtual double getSelectAllButtonViewHeight() const;
  virtual void updateSelecteAllButtonViewConstraint();
  virtual void updateNoFriendViewConstraint();
  virtual void updateBackgroundViewConstraint();
  virtual void updateNaviViewConstraint();
  virtual void updateLineViewConstraint();
  virtual void updateCollectionViewConstraint();
  // The popup card, or the shown safe area the full-screen card fills,
  // less two navigation bars, at least 0.
  double getNoFriendViewHeight() const;
  // Search off, the strip on and at least one pick: the separator under
  // the strip shows (section 0's header line, or the line view in
  // chat-member mode).
  bool shouldShowLineView() const;
  // The search field has begun editing and holds text.
  bool isFiltering() const;

  // ---- Actions (the controls call them; the sender is ignored) ----
  virtual void okButtonAction(uikit::UIControl* sender);
  virtual void closeButtonAction(uikit::UIControl* sender);
  virtual void selectAllButtonAction(uikit::UIControl* sender);

  // ---- Selection refresh ----
  // Every selectable "friends" row is picked (false without the list).
  virtual bool isSelectedAll() const;
  virtual void updateSelectAllButtonStatus();
  // Count label (multi selection) and OK state.
  virtual void setPickedUserCount();
  void refreshLineView();
  void refreshSelectedFriendCollectionView();
  void refreshSelectedUserInTableView();
  void refreshSelectAllButtonView();
  // The row behind an index path as the table shows it now; null outside.
  const PickerUserViewModel* getPickerUser(const uikit::IndexPath& indexPath) const;

  // ---- No-friend view ----
  bool hasNoFriend() const;
  void showNoFriendView();
  void hideNoFriendView();

  // ---- Search ----
  void textFieldDidChange();
  bool searchBarIsEmpty() const;

  // ---- Table ----
  std::int64_t numberOfSections(uikit::UITableView& tableView) override;
  std::int64_t numberOfRowsInSection(uikit::UITableView& tableView, std::int64_t section) override;
  std::shared_ptr<uikit::UITableViewCell> cellForRowAt(uikit::UITableView& tableView,
                                                       const uikit::IndexPath& indexPath) override;
  double heightForRowAt(uikit::UITableView& tableView, const uikit::IndexPath& indexPath) override;
  std::shared_ptr<uikit::UIView> viewForHeaderInSection(uikit::UITableView& tableView,
                                                        std::int64_t section) override;
  double heightForHeaderInSection(uikit::UITableView& tableView, std::int64_t section) override;
  std::shared_ptr<uikit::UIView> viewForFooterInSection(uikit::UITableView& tableView,
                                                        std::int64_t section) override;
  double heightForFooterInSection(uikit::UITableView& tableView, std::int64_t section) override;
  void didSelectRowAt(uikit::UITableView& tableView, const uikit::IndexPath& indexPath) override;

  // ---- Strip ----
  std::int64_t numberOfSections(uikit::UICollectionView& collectionView) override;
  std::int64_t numberOfItemsInSection(uikit::UICollectionView& collectionView,
                                      std::int64_t section) override;
  std::shared_ptr<uikit::UICollectionViewCell> cellForItemAt(
      uikit::UICollectionView& collectionView, const uikit::IndexPath& indexPath) override;
  void didSelectItemAt(uikit::UICollectionView& collectionView,
                       const uikit::IndexPath& indexPath) override;
  std::optional<uikit::CGSize> sizeForItemAt(uikit::UICollectionView& collectionView,
                                             uikit::UICollectionViewFlowLayout& layout,
                                             const uikit::IndexPath& indexPath) override;
  std::optional<uikit::UIEdgeInsets> insetForSectionAt(uikit::UICollectionView& collectionView,
                                                       uikit::UICollectionViewFlowLayout& layout,
                                                       std::int64_t section) override;
  std::optional<double> minimumLineSpacingForSectionAt(uikit::UICollectionView& collectionView,
                                                       uikit::UICollectionViewFlowLayout& layout,
                                                       std::int64_t section) override;

  // ---- Scrolling (table and strip alike) ----
  void scrollViewWillBeginDragging(uikit::UIScrollView& scrollView) override;
  void scrollViewDidScroll(uikit::UIScrollView& scrollView) override;
  // Index allowed, no order, and a table taller than its frame.
  bool shouldShowIndexView() const;

  // ---- Search field ----
  // Starts the search for good: ending editing later (return, a drag)
  // leaves it in force.
  void textFieldDidBeginEditing(uikit::UITextField& textField) override;
  bool textFieldShouldReturn(uikit::UITextField& textField) override;

  // ---- Index bar ----
  void tableIndexView(TableIndexView& tableIndexView, IndexTarget didChangeIndexData) override;

  // ---- Platform hooks ----
  void viewWillTransition(
      uikit::CGSize size,
      const std::shared_ptr<uikit::UIViewControllerTransitionCoordinator>& coordinator) override;

 protected:
  FriendPickerViewController(std::shared_ptr<DataProvider> dataProvider,
                             std::shared_ptr<PickerFriendRequestParams> properties,
                             bool isPopupPicker, bool isSinglePicker,
                             bool isChatMemberSelectionType, FriendPickerCompletion completion);

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  std::shared_ptr<FriendPickerViewController> self() {
    return std::static_pointer_cast<FriendPickerViewController>(shared_from_this());
  }
  std::weak_ptr<FriendPickerViewController> weakSelf() { return self(); }

  // View building, one part each (loadView()).
  void buildSearchBar(const std::optional<uikit::UIColor>& cardColor);
  void buildTableView();
  // Chips are shown: multi selection with the strip on.
  bool showsPickedFriends() const;

  // The search: the pool ("me", then "friends") filtered by the field's
  // text into the provider's filteredFriends.
  void refilter();
  // The pool holds at least one row.
  bool hasSearchPool() const;
  // Reloads the table and puts the no-result view in or out of its
  // background.
  void reloadTable();

  // Row and chip taps, and what every change of the picks runs afterwards.
  void toggleRow(const PickerUserViewModel& user);
  void unpick(const std::string& uuid);
  void refreshAfterSelectionChange();
  // Brings the strip's items in line with the picks: one insertion at the
  // front when one pick was added there, one deletion when one was removed
  // (at `removedAt`), else a reload.
  enum class StripChange { insertedAtFront, removed, other };
  void syncStrip(std::int64_t countBefore, StripChange change,
                 std::optional<std::int64_t> removedAt = std::nullopt);
  std::int64_t stripItemCount() const;
  void refreshFirstHeaderView();
  void reloadSectionIfNeeded(std::int64_t section);
  void showEmptyView(EmptyViewMode mode, const std::optional<std::string>& message);
  void restoreEmptyView();

  // A one-button alert, presented on a later turn of the main queue.
  void showAlert(std::optional<std::string> title, std::optional<std::string> message);

  // Ends the screen once: dismisses it and, when the dismissal has
  // finished, runs `log` and reports `users` or `error`. False (nothing
  // done) when the screen has already ended.
  bool finish(std::optional<SelectedUsers> users, Error error, bool animated,
              std::function<void()> log);

  const bool isPopupPicker_;
  const bool isSinglePicker_;
  const bool isChatMemberSelectionType_;
  bool isSearching_ = false;
  // The search pool's keys and names, built at the first keystroke.
  std::optional<SearchIndex> searchIndex_;
  // OK is waiting for the consent check.
  bool checkingScopes_ = false;
  // OK or close has begun; nothing more is reported.
  bool ended_ = false;
  FriendPickerCompletion completion_;
  std::shared_ptr<DataProvider> dataProvider_;
  const std::shared_ptr<PickerFriendRequestParams> properties_;

  std::shared_ptr<uikit::UILayoutGuide> safeAreaLayoutGuide_;
  std::shared_ptr<uikit::UIView> backgroundView_;
  std::shared_ptr<uikit::NSLayoutConstraint> backgroudViewWidthConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> backgroudViewHeightConstraint_;
  std::shared_ptr<NaviView> naviView_;
  std::shared_ptr<uikit::NSLayoutConstraint> naviViewHeightConstraint_;
  std::shared_ptr<uikit::UICollectionView> selectedFriendCollectionView_;
  std::shared_ptr<uikit::NSLayoutConstraint> selectedFriendCollectionViewHeightConstraint_;
  std::shared_ptr<uikit::UITextField> friendSearchTextField_;
  std::shared_ptr<uikit::UIView> friendSearchBarView_;
  std::shared_ptr<LineView> lineView_;
  std::shared_ptr<uikit::NSLayoutConstraint> lineViewHeightConstraint_;
  std::shared_ptr<SelectAllButtonView> selectAllButtonView_;
  std::shared_ptr<uikit::NSLayoutConstraint> selectAllButtonViewHeightConstraint_;
  std::shared_ptr<EmptyView> noFriendView_;
  std::shared_ptr<uikit::NSLayoutConstraint> noFriendViewHeightConstraint_;
  std::shared_ptr<uikit::UITableView> tableView_;
  std::shared_ptr<TableIndexView> tableIndexView_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_SCREENS_FRIEND_FRIEND_PICKER_VIEW_CONTROLLER_H_
