// ChatPickerViewController: the chat picker's screen. One list of the
// user's chat rooms under a navigation bar and a search bar; the user picks
// one room. In chat mode OK hands that room to the app; in chat-member mode
// ("next") the room's members load and the friend screen opens over them,
// and its picks go to the app.
//
// Made by the chat entry points once the chat list has loaded, with the
// provider that loaded it (its `chatProperties` are the app's own object)
// and the app's completion; the screen builds its views when its
// presentation first asks for them.
//
// Look: full screen, the card (`backgroundView`) fills the root view's safe
// area; popup, the card is centred on black dimmed to 0.7, as large as the
// safe area less a margin (30, landscape 20) allows but at most 360 x 480,
// with corner radius 10. In the card, top to bottom: the navigation bar (44,
// popup 38, landscape 32 high; popup 8 below the card's top), the search
// bar (50, popup 42; 0 when the app turned search off) and the table. The
// empty view hangs under the navigation bar while the list is empty. Only
// the constants of four stored constraints change after loading: before
// every appearance and alongside a rotation. Landscape means the device is
// held landscape left or right.
//
// Search: the list is filtering while the search field has begun editing
// once and holds text; every edit refilters the whole list (initial
// consonants, or a name containing the text when it has a syllable) and
// reloads it, and the list also reloads when editing begins with text
// already in the field. An edit over an empty chat list changes nothing.
// The return key and a drag only hide the keyboard. A search without
// result shows the no-result view behind the table.
//
// Picking: a tap picks the room (the earlier pick goes) or unpicks it; the
// right button is enabled exactly while a room is picked.
//
// Outcome: the app's completion is called exactly once, after the screen
// has been dismissed (with anything it presents):
//   OK, chat mode        no users, the picked room, no error;
//   OK, chat-member mode the room's members load, the friend screen opens
//                        over them (full screen with a cross-dissolve, in the
//                        popup's sizes for a popup), and its users (and any
//                        error but Cancelled, which leaves this screen open)
//                        are reported;
//   a failed member load no users, no room, the load's error;
//   nothing to present the member screen on: the client error Unknown;
//   close                no users, no room, Cancelled "User cancelled.".
// Once an outcome is under way, OK and close do nothing; OK while a member
// load is pending does nothing; a member load that reports after the screen
// has closed reports nothing. OK with nothing picked keeps the screen open.
//
// Ownership: the screen holds its provider, the chat parameters and the
// completion; every closure it hands out refers to it weakly and does
// nothing once it is gone. Main thread only.
#ifndef FRIEND_SCREENS_CHAT_CHAT_PICKER_VIEW_CONTROLLER_H_
#define FRIEND_SCREENS_CHAT_CHAT_PICKER_VIEW_CONTROLLER_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "friend/api/picker_chat_request_params.h"
#include "friend/api/picker_completion.h"
#include "friend/api/selected_chats.h"
#include "friend/data/data_provider.h"
#include "friend/data/search_index.h"
#include "friend/ui/empty_view.h"
#include "friend/ui/empty_view_mode.h"
#include "friend/ui/navi_view.h"
#include "platform/uikit/control.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/index_path.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/layout_guide.h"
#include "platform/uikit/table_view.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view_controller.h"

namespace quoba::dudaruv {

class ChatPickerViewController : public uikit::UIViewController,
                                 public uikit::UITableViewDataSource,
                                 public uikit::UITableViewDelegate,
                                 public uikit::UITextFieldDelegate {
 public:
  static constexpr double kMaxWidth = 360;
  static constexpr double kMaxHeight = 480;

  // Stores the fields only; no view is made. A null provider counts as an
  // empty chat list with default parameters; absent `isPopupPicker` is
  // false.
  static std::shared_ptr<ChatPickerViewController> create(
      std::shared_ptr<DataProvider> dataProvider, std::optional<bool> isPopupPicker,
      ChatPickerCompletion completion);

  // ---- State ----
  bool isPopupPicker() const { return isPopupPicker_; }
  bool isChatMemberSelectionType() const { return isChatMemberSelectionType_; }
  const std::shared_ptr<DataProvider>& dataProvider() const { return dataProvider_; }
  const std::shared_ptr<PickerChatRequestParams>& chatProperties() const { return chatProperties_; }
  // The interface style of the main screen now (not the forced one).
  uikit::UIUserInterfaceStyle currentViewAppearance() const;
  // A picked room's members are loading (chat-member mode, after OK).
  bool isLoadingMembers() const { return memberLoadPending_; }
  // The views, present once the view has loaded.
  const std::shared_ptr<uikit::UILayoutGuide>& safeAreaLayoutGuide() const {
    return safeAreaLayoutGuide_;
  }
  const std::shared_ptr<uikit::UIView>& backgroundView() const { return backgroundView_; }
  const std::shared_ptr<NaviView>& naviView() const { return naviView_; }
  const std::shared_ptr<uikit::UITextField>& chatSearchTextField() const {
    return chatSearchTextField_;
  }
  const std::shared_ptr<uikit::UIView>& chatSearchBarView() const { return chatSearchBarView_; }
  const std::shared_ptr<EmptyView>& noChatView() const { return noChatView_; }
  const std::shared_ptr<uikit::UITableView>& tableView() const { return tableView_; }
  // The stored constraints; the card's two exist only in a popup picker.
  const std::shared_ptr<uikit::NSLayoutConstraint>& backgroudViewWidthConstraint() const {
    return backgroudViewWidthConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& backgroudViewHeightConstraint() const {
    return backgroudViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& naviViewHeightConstraint() const {
    return naviViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& noChatViewHeightConstraint() const {
    return noChatViewHeightConstraint_;
  }

  // ---- Empty list ----
  // True while the provider's chat list is absent or empty.
  bool hasNoChat() const;
  void showNoChatView();
  void hideNoChatView();

  // ---- Layout (sizes in points) ----
  // Makes and activates every constraint; viewDidLoad() runs it once.
  virtual void addSubviewsConstraint();
  // The card's size, the navigation bar's height and, while the list is
  // empty, the empty view's height, in that order.
  virtual void updateSubviewsConstraint();
  // 44, popup 38; 32 in landscape.
  virtual double getNaviViewHeight() const;
  // 30; 20 in landscape.
  virtual double getPopupMargine() const;
  // The popup card: the safe area the screen is shown in
  // (pickerShownSafeArea()) less the margin on each side, at most
  // kMaxWidth x kMaxHeight, never negative.
  virtual uikit::CGSize calculateBackgroundSize() const;
  virtual void updateNoChatViewConstraint();
  virtual void updateBackgroundViewConstraint();
  virtual void updateNaviViewConstraint();
  // The card's height less twice the navigation bar's, never negative; the
  // empty view then ends as far above the card's bottom as the bar is high.
  double getNoChatViewHeight() const;

  // ---- Navigation bar actions (the sender is ignored) ----
  virtual void okButtonAction(uikit::UIControl* sender = nullptr);
  virtual void closeButtonAction(uikit::UIControl* sender = nullptr);
  // The right button is enabled exactly while the provider holds a picked
  // friend (none without a friend list). The screen itself never calls it:
  // its button follows the picked chat (refreshButtons()).
  virtual void setPickedUserCount();
  // A one-button ("OK") alert, presented without animation on a later turn
  // of the main queue; not once the screen has ended. The screen itself
  // shows none.
  void showAlert(const std::optional<std::string>& title,
                 const std::optional<std::string>& message);

  // ---- Search and list ----
  bool searchBarIsEmpty() const;
  bool isFiltering() const;
  // The search field's editing-changed action.
  void textFieldDidChange();
  // The chat shown at `indexPath`: of the search result while filtering,
  // else of the chat list; null for none.
  const PickerChatViewModel* getPickerChat(const std::optional<uikit::IndexPath>& indexPath) const;
  // A new empty view of `mode` with `message` behind the table.
  void showEmptyView(EmptyViewMode mode, const std::optional<std::string>& message);
  void restoreEmptyView();
  // The right button is enabled exactly while a chat is picked.
  void refreshButtons();
  // Shows each visible row's mark from its chat's `selected` flag.
  void refreshSelectedChatInTableView();

  // ---- View controller ----
  bool shouldAutorotate() const override { return true; }
  uikit::UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
  void viewWillTransition(
      uikit::CGSize size,
      const std::shared_ptr<uikit::UIViewControllerTransitionCoordinator>& coordinator) override;

  // ---- Table ----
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
  // Dragging the list hides the keyboard.
  void scrollViewWillBeginDragging(uikit::UIScrollView& scrollView) override;

  // ---- Search field ----
  // Searching starts with the first edit and is never turned off again: the
  // end of editing (return key, drag) keeps the result shown.
  void textFieldDidBeginEditing(uikit::UITextField& textField) override;
  bool textFieldShouldReturn(uikit::UITextField& textField) override;

 protected:
  ChatPickerViewController(std::shared_ptr<DataProvider> dataProvider, bool isPopupPicker,
                           ChatPickerCompletion completion);

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  std::weak_ptr<ChatPickerViewController> weakSelf();
  // Reloads the list when filtering started or stopped since it was last
  // loaded.
  void reloadIfFilteringChanged();

  // The picked chat as the app receives it.
  SelectedChats collectPick() const;
  // The member screen's parameters, from the chat parameters: their title,
  // look, search, disable rules, profiles and counts; no index, no own
  // profile, no favourites.
  std::shared_ptr<PickerFriendRequestParams> memberRequestParams() const;
  // Loads the room's members and shows them in the member screen
  // (chat_member_picker.h); its outcome, or that of a failed load, ends
  // this screen.
  void requestMembers(std::int64_t chatId);
  // Dismisses this screen with whatever it presents and then calls
  // `report` with the completion; only the first call does anything.
  void finish(std::function<void(const ChatPickerCompletion&)> report);

  const bool isPopupPicker_;
  bool isChatMemberSelectionType_ = false;
  bool isSearching_ = false;
  ChatPickerCompletion completion_;
  std::shared_ptr<uikit::UILayoutGuide> safeAreaLayoutGuide_;
  std::shared_ptr<uikit::UIView> backgroundView_;
  std::shared_ptr<uikit::NSLayoutConstraint> backgroudViewWidthConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> backgroudViewHeightConstraint_;
  std::shared_ptr<NaviView> naviView_;
  std::shared_ptr<uikit::NSLayoutConstraint> naviViewHeightConstraint_;
  std::shared_ptr<uikit::UITextField> chatSearchTextField_;
  std::shared_ptr<uikit::UIView> chatSearchBarView_;
  std::shared_ptr<EmptyView> noChatView_;
  std::shared_ptr<uikit::NSLayoutConstraint> noChatViewHeightConstraint_;
  std::shared_ptr<uikit::UITableView> tableView_;
  std::shared_ptr<DataProvider> dataProvider_;
  std::shared_ptr<PickerChatRequestParams> chatProperties_;

  // The search keys of the chat list, built at the first search.
  std::optional<SearchIndex> searchIndex_;
  // Whether the list was filtered when the table last loaded its data.
  bool listFiltering_ = false;
  bool memberLoadPending_ = false;
  // An outcome is under way or reported.
  bool finished_ = false;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_SCREENS_CHAT_CHAT_PICKER_VIEW_CONTROLLER_H_
