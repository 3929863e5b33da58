// TableIndexView: the index bar, a narrow column of section titles at the
// right edge of a friend list. It shows a thinned-out list of the entries
// that DataProvider::getIndexData() builds, stays invisible until the user
// drags the list, fades out 500 ms after it was last shown, and while a
// finger moves over it shows a bubble with the entry under the finger and
// tells its delegate which list position to scroll to.
//
// Entries: `data` is the full entry list. Setting it, and every change of
// the interface orientation, thins it into the shown list (stackView()):
// fewer than minDataCount (5) entries show nothing; up to maxDataCount()
// (20 in a portrait interface, else 10) show all; above that the first and
// last entries stay and a bisection over the positions between keeps entries
// and turns their neighbours into dots (`dot`), left part densest. A dot
// keeps the key of the entry it replaced.
//
// Showing: show() fades the bar in (0.2 s) and (re-)arms the auto-hide, a
// cancellable work item on the main queue 500 ms from that call; hide(),
// the auto-hide or an orientation change fade it out (0.2 s). show() does
// nothing without 5 entries, or in a landscape interface while
// shouldSupportLandscape is false. The list's scroll offset (contentOffset)
// shows the bar after 50 small updates or one jump of more than 20 pt, and
// keeps a shown bar up.
//
// Touches (began, moved, ended, cancelled, as a finger delivers them) map
// to a shown key through the stack; a new key shows the bubble with the
// title that the full list holds for it (none above the first entry) and
// is reported to the delegate with its section and row, (-1, 0, 0) above
// the first entry. When the touch ends the bubble fades out (0.3 s) and the
// delegate hears tableIndexViewTouchEnd(). A bar too short to divide maps
// touches to nothing (no division by zero, no key out of range).
//
// Layout: the owner ties the bar's right (or trailing), top and bottom
// edges to its list or container, with constraints that the bar's
// superview holds. At every constraint update the bar rewrites their
// constants: right edge 2 pt inside (32 pt at screen scale 3, else 35 pt,
// on a notched phone in landscape-left), top and bottom 26 pt inside in a
// portrait interface, else 13 pt. The bubble is centred on the superview
// horizontally and on the bar vertically.
//
// Ownership and threads: main thread only. The owner holds the bar; the bar
// owns its three inner views and refers to its delegate weakly. The
// orientation observer and the auto-hide refer to the bar weakly; the bar's
// destructor removes the one and cancels the other.
#ifndef FRIEND_UI_TABLE_INDEX_VIEW_H_
#define FRIEND_UI_TABLE_INDEX_VIEW_H_

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "friend/data/index_data.h"
#include "friend/ui/table_index_background_view.h"
#include "friend/ui/table_index_current_index_view.h"
#include "friend/ui/table_index_stack_view.h"
#include "friend/ui/table_index_view_delegate.h"
#include "platform/foundation/main_queue.h"
#include "platform/foundation/notification_center.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/table_view.h"
#include "platform/uikit/view.h"

namespace quoba::dudaruv {

class TableIndexView : public uikit::UIView {
 public:
  static constexpr std::string_view star = kIndexStarTitle;
  static constexpr std::string_view dot = "●";
  static constexpr std::int64_t invalidIndex = -2;
  static constexpr std::int64_t topIndex = -1;
  static constexpr std::int64_t minDataCount = 5;
  static constexpr std::chrono::milliseconds kAutoHideDelay{500};
  static constexpr double kFadeSeconds = 0.2;
  static constexpr double kBubbleFadeSeconds = 0.3;

  // A bar with a zero frame, alpha 0, no data and no delegate.
  static std::shared_ptr<TableIndexView> create();
  ~TableIndexView() override;

  std::shared_ptr<TableIndexViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<TableIndexViewDelegate>& delegate) {
    delegate_ = delegate;
  }
  bool shouldSupportLandscape() const { return shouldSupportLandscape_; }
  void setShouldSupportLandscape(bool supports) { shouldSupportLandscape_ = supports; }
  bool shouldSupportDarkMode() const { return shouldSupportDarkMode_; }
  // Passes the value to the three inner views, which apply their images and
  // colours again.
  void setShouldSupportDarkMode(bool shouldSupportDarkMode);

  // The full entry list. Setting it thins it into the shown list; it never
  // shows the bar.
  const std::optional<IndexData>& data() const { return data_; }
  void setData(std::optional<IndexData> data);

  // The list's vertical content offset; every set runs the scroll rule.
  double contentOffset() const { return contentOffset_; }
  void setContentOffset(double contentOffset);

  void show();
  void hide();

  // 20 while the interface (status-bar) orientation is portrait or upside
  // down, else 10.
  static std::int64_t maxDataCount();

  // The inner views, present from creation on.
  const std::shared_ptr<table_index::BackgroundView>& backgroundView() const {
    return backgroundView_;
  }
  const std::shared_ptr<table_index::StackView>& stackView() const { return stackView_; }
  const std::shared_ptr<table_index::CurrentIndexView>& currentIndexView() const {
    return currentIndexView_;
  }

  void touchesBegan(const uikit::UITouchSet& touches) override;
  void touchesMoved(const uikit::UITouchSet& touches) override;
  void touchesEnded(const uikit::UITouchSet& touches) override;
  void touchesCancelled(const uikit::UITouchSet& touches) override;

 protected:
  TableIndexView() : UIView(uikit::CGRect()) {}

  void updateConstraints() override;
  void didMoveToSuperview() override;

 private:
  void commonInit();
  // Thins `data_` into the stack's shown list.
  void updateStackViewData();
  void orientationDidChange();
  void touchMovedTo(const uikit::UITouchSet& touches);
  void touchFinished();

  std::weak_ptr<TableIndexViewDelegate> delegate_;
  bool shouldSupportLandscape_ = true;
  std::shared_ptr<table_index::BackgroundView> backgroundView_;
  std::shared_ptr<table_index::StackView> stackView_;
  std::shared_ptr<table_index::CurrentIndexView> currentIndexView_;
  std::vector<foundation::ObserverToken> observers_;
  std::int64_t scrollScore_ = 0;
  double previousContentOffset_ = 0;
  std::int64_t previousIndex_ = invalidIndex;
  std::shared_ptr<foundation::DispatchWorkItem> hideWork_;
  std::optional<IndexData> data_;
  bool shouldSupportDarkMode_ = false;
  double contentOffset_ = 0;
  // The bubble's horizontal centre on the current superview's.
  std::shared_ptr<uikit::NSLayoutConstraint> bubbleCenterXConstraint_;
};

// The jump a screen makes for the bar's choice: the top entry scrolls
// `table` to its top, any other entry puts its row at the top; a place the
// table does not have is no jump. A jump taps the light haptic. Neither
// animates.
void scrollToIndexTarget(uikit::UITableView& table, const IndexTarget& target);

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_TABLE_INDEX_VIEW_H_
