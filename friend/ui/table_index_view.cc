/*
 * Runs the index bar. commonInit() builds the background, the entry column and the bubble,
 * constrains them, and registers a weak orientation observer. setData() and orientation changes
 * pass the full list through updateStackViewData(), which shows it whole or thins it with
 * Thinning. show() and hide() fade the bar and arm or cancel a single auto-hide work item, and the
 * scroll rule in setContentOffset() decides when to call show(). The touch overrides funnel into
 * touchMovedTo() and touchFinished(), which ask the column for a key and notify the delegate;
 * updateConstraints() rewrites the superview constraints that name the bar.
 */
#include "friend/ui/table_index_view.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/uikit/animation.h"
#include "platform/uikit/application.h"
#include "platform/uikit/device.h"
#include "platform/uikit/feedback_generator.h"
#include "platform/uikit/screen.h"

namespace quoba::dudaruv {
namespace {

// Auto-hide and bubble thresholds of the scroll rule.
constexpr std::int64_t kScrollScoreToShow = 50;
// The jump test is strictly greater than this, so a jump of exactly 20 pt does not show the bar.
constexpr double kScrollJumpToShow = 20;
// Distance of the bar's right edge from the edge it is tied to, and the
// extra room for the notch on the left in landscape-left.
constexpr double kRightMargin = 2;
// Added to the right margin: at scale 3 the right constant becomes -30 - 2 = -32, at other scales
// -35.
constexpr double kNotchInsetAtScale3 = -30;
constexpr double kNotchInsetOtherScales = -33;
constexpr double kPortraitVerticalMargin = 26;
constexpr double kLandscapeVerticalMargin = 13;

// Layout and the entry limit follow the status-bar orientation, which is not read from the device.
uikit::UIInterfaceOrientation interfaceOrientation() {
  return uikit::UIApplication::shared().statusBarOrientation();
}

// The dot keeps the section and row of the entry it replaces, so a touch on it still jumps to that
// entry's place.
IndexEntry dotFor(const IndexEntry& entry) {
  return IndexEntry{std::string(TableIndexView::dot), entry.section, entry.row};
}

// The shown list of `data` for at most `maxCount` entries (see the header).
class Thinning {
 public:
  // Keys are stored in the map's ascending order; positions below refer to this vector.
  Thinning(const IndexData& data, std::int64_t maxCount) : data_(data), maxCount_(maxCount) {
    for (const auto& [key, entry] : data) keys_.push_back(key);
  }

  // Only run when the list exceeds maxCount (at least 11 keys), so positions 1 and n-1 exist. With
  // 21 keys: keep 0, dot 1, keep 20, then bisect keeps 10, 5, 3, 8, 15, 13 and 18 and dots the
  // position after each, giving 17 shown.
  IndexData run() {
    const std::size_t n = keys_.size();
    keep(0);
    thin(1);
    keep(n - 1);
    bisect(1, n - 1);
    return shown_;
  }

 private:
  void keep(std::size_t position) { shown_[keys_[position]] = data_.at(keys_[position]); }
  void thin(std::size_t position) { shown_[keys_[position]] = dotFor(data_.at(keys_[position])); }
  bool holds(std::size_t position) const { return shown_.contains(keys_[position]); }

  // Keeps the middle position and turns the one after it into a dot, then
  // does the same for each half. The maximum ends only the branch that
  // finds it exceeded; halves still pending run afterwards.
  void bisect(std::size_t from, std::size_t to) {
    const std::size_t mid = (from + to) / 2;
    // A branch stops when the slot after mid is past the end or either slot is already taken, so a
    // kept entry is never turned into a dot.
    if (mid + 1 >= keys_.size() || holds(mid) || holds(mid + 1)) return;
    keep(mid);
    thin(mid + 1);
    // The size is checked after two insertions and only ends this branch, so the result can exceed
    // maxCount: 30 entries in portrait end with 23 shown.
    if (static_cast<std::int64_t>(shown_.size()) > maxCount_) return;
    bisect(from, mid);
    bisect(mid + 1, to);
  }

  // Refers to the caller's list, so a Thinning must not outlive it; it is used only as a
  // temporary.
  const IndexData& data_;
  const std::int64_t maxCount_;
  std::vector<std::int64_t> keys_;
  IndexData shown_;
};

}  // namespace

std::shared_ptr<TableIndexView> TableIndexView::create() {
  std::shared_ptr<TableIndexView> bar(new TableIndexView());
  // commonInit() runs once a shared_ptr holds the bar, since it takes a weak reference through
  // shared().
  bar->commonInit();
  return bar;
}

TableIndexView::~TableIndexView() {
  // Removing the observer and cancelling the hide leaves nothing queued that would reach a
  // destroyed bar.
  for (const auto& token : observers_) {
    foundation::NotificationCenter::defaultCenter().removeObserver(token);
  }
  if (hideWork_) hideWork_->cancel();
}

void TableIndexView::commonInit() {
  setAlpha(0);

  backgroundView_ = table_index::BackgroundView::create();
  backgroundView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  addSubview(backgroundView_);
  // The background keeps its preferred width against the bar's right edge, filling the bar's
  // height; in a 30 pt bar it sits at x = 14, 16 pt wide.
  uikit::NSLayoutConstraint::activate({
      backgroundView_->rightAnchor().constraint(rightAnchor()),
      backgroundView_->topAnchor().constraint(topAnchor()),
      backgroundView_->bottomAnchor().constraint(bottomAnchor()),
      backgroundView_->widthAnchor().constraintEqualToConstant(backgroundView_->preferredWidth()),
  });

  stackView_ = table_index::StackView::create();
  stackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  addSubview(stackView_);
  // The column takes exactly the background's frame, so touch positions and entry centres share
  // its height.
  uikit::NSLayoutConstraint::activate({
      stackView_->widthAnchor().constraint(backgroundView_->widthAnchor()),
      stackView_->heightAnchor().constraint(backgroundView_->heightAnchor()),
      stackView_->centerXAnchor().constraint(backgroundView_->centerXAnchor()),
      stackView_->centerYAnchor().constraint(backgroundView_->centerYAnchor()),
  });

  currentIndexView_ = table_index::CurrentIndexView::create();
  currentIndexView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  addSubview(currentIndexView_);
  // Only the bubble's size and vertical centre are fixed here; its horizontal centre depends on
  // the superview and is set in didMoveToSuperview().
  const uikit::CGSize bubble = currentIndexView_->preferredSize();
  uikit::NSLayoutConstraint::activate({
      currentIndexView_->centerYAnchor().constraint(centerYAnchor()),
      currentIndexView_->widthAnchor().constraintEqualToConstant(bubble.width),
      currentIndexView_->heightAnchor().constraintEqualToConstant(bubble.height),
  });

  // A weak capture keeps the observer from holding the bar alive; the destructor removes it.
  const std::weak_ptr<TableIndexView> weak = std::static_pointer_cast<TableIndexView>(shared());
  observers_.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
      uikit::UIApplicationDidChangeStatusBarOrientationNotification,
      foundation::DeliveryQueue::main, [weak](const foundation::Notification&) {
        if (auto bar = weak.lock()) bar->orientationDidChange();
      }));
}

void TableIndexView::setShouldSupportDarkMode(bool shouldSupportDarkMode) {
  shouldSupportDarkMode_ = shouldSupportDarkMode;
  backgroundView_->setShouldSupportDarkMode(shouldSupportDarkMode);
  stackView_->setShouldSupportDarkMode(shouldSupportDarkMode);
  currentIndexView_->setShouldSupportDarkMode(shouldSupportDarkMode);
}

void TableIndexView::setData(std::optional<IndexData> data) {
  data_ = std::move(data);
  updateStackViewData();
}

std::int64_t TableIndexView::maxDataCount() {
  return uikit::UIInterfaceOrientationIsPortrait(interfaceOrientation()) ? 20 : 10;
}

void TableIndexView::updateStackViewData() {
  // Fewer than 5 entries show nothing, exactly maxDataCount() show all, anything above it is
  // thinned.
  if (!data_ || static_cast<std::int64_t>(data_->size()) < minDataCount) {
    stackView_->setData(std::nullopt);
  } else if (static_cast<std::int64_t>(data_->size()) <= maxDataCount()) {
    stackView_->setData(*data_);
  } else {
    stackView_->setData(Thinning(*data_, maxDataCount()).run());
  }
}

void TableIndexView::show() {
  // Returning before the timer is armed means a refused show() leaves no pending work.
  if (!uikit::UIInterfaceOrientationIsPortrait(interfaceOrientation()) &&
      !shouldSupportLandscape_) {
    return;
  }
  if (!data_ || static_cast<std::int64_t>(data_->size()) < minDataCount) return;

  // Cancelling first keeps one hide pending, so each call restarts the full 500 ms.
  if (hideWork_) hideWork_->cancel();
  const std::weak_ptr<TableIndexView> weak = std::static_pointer_cast<TableIndexView>(shared());
  hideWork_ = std::make_shared<foundation::DispatchWorkItem>([weak] {
    if (auto bar = weak.lock()) bar->hide();
  });
  foundation::MainQueue::shared().asyncAfter(kAutoHideDelay, hideWork_);

  // The last touched key is forgotten only when the bar appears from hidden, so the same entry is
  // reported again after a fade-in but not while the bar stays up.
  if (alpha() == 0) {
    previousIndex_ = invalidIndex;
    uikit::animate(kFadeSeconds, [this] { setAlpha(1); });
  }
}

void TableIndexView::hide() {
  if (hideWork_) {
    hideWork_->cancel();
    hideWork_.reset();
  }
  if (alpha() == 1) uikit::animate(kFadeSeconds, [this] { setAlpha(0); });
}

void TableIndexView::setContentOffset(double contentOffset) {
  contentOffset_ = contentOffset;
  // While the bar is shown, each update resets the score and pushes the hide back.
  if (alpha() == 1) {
    scrollScore_ = 0;
    show();
  } else {
    // The score counts updates while hidden and must equal 50 exactly; if show() refuses the 50th
    // (landscape without support), the score passes 50 and only a jump can show the bar.
    ++scrollScore_;
    if (scrollScore_ == kScrollScoreToShow ||
        std::abs(contentOffset_ - previousContentOffset_) > kScrollJumpToShow) {
      show();
    }
  }
  // Jumps are measured against the previous update, shown or not.
  previousContentOffset_ = contentOffset_;
}

void TableIndexView::orientationDidChange() {
  // Hides first, then thins again for the new limit, then asks for new margins and notch inset.
  hide();
  updateStackViewData();
  setNeedsUpdateConstraints();
}

void TableIndexView::touchesBegan(const uikit::UITouchSet& touches) {
  UIView::touchesBegan(touches);
  touchMovedTo(touches);
}

void TableIndexView::touchesMoved(const uikit::UITouchSet& touches) {
  UIView::touchesMoved(touches);
  touchMovedTo(touches);
}

void TableIndexView::touchesEnded(const uikit::UITouchSet& touches) {
  UIView::touchesEnded(touches);
  touchFinished();
}

void TableIndexView::touchesCancelled(const uikit::UITouchSet& touches) {
  UIView::touchesCancelled(touches);
  touchFinished();
}

void TableIndexView::touchMovedTo(const uikit::UITouchSet& touches) {
  // The delegate may let go of the bar while it is being told.
  const std::shared_ptr<UIView> keepAlive = shared();
  // The background appears on every touch, even one that maps to no key.
  backgroundView_->setAlpha(1);
  const std::optional<std::int64_t> key = stackView_->index(touches);
  // A touch that maps to no key neither shows the bar nor re-arms its hide.
  if (!key) return;
  show();
  // Repeats of the current key are not reported.
  if (*key == previousIndex_) return;
  previousIndex_ = *key;

  // Looks up the full list, not the shown one, so the dot standing for key 1 shows "b" in the
  // bubble.
  const IndexEntry* entry = nullptr;
  if (data_) {
    const auto found = data_->find(*key);
    if (found != data_->end()) entry = &found->second;
  }
  // Above the first entry the bubble hides and the delegate gets (-1, 0, 0).
  if (*key < 0) {
    currentIndexView_->setAlpha(0);
  } else {
    currentIndexView_->setAlpha(1);
    currentIndexView_->label()->setText(entry ? std::optional(entry->title) : std::nullopt);
  }
  const IndexTarget target =
      entry ? IndexTarget{*key, entry->section, entry->row} : IndexTarget{*key, 0, 0};
  if (auto delegate = delegate_.lock()) delegate->tableIndexView(*this, target);
}

void TableIndexView::touchFinished() {
  // The background hides at once; the delegate hears of the end only after the 0.3 s bubble fade,
  // and only if the bar still exists.
  backgroundView_->setAlpha(0);
  const std::weak_ptr<TableIndexView> weak = std::static_pointer_cast<TableIndexView>(shared());
  uikit::animate(
      kBubbleFadeSeconds, [this] { currentIndexView_->setAlpha(0); },
      [weak](bool) {
        auto bar = weak.lock();
        if (!bar) return;
        if (auto delegate = bar->delegate_.lock()) delegate->tableIndexViewTouchEnd();
      });
}

void TableIndexView::updateConstraints() {
  const std::shared_ptr<UIView> container = superview();
  if (container) {
    double inset = 0;
    if (uikit::UIDevice::isNotchDisplayiPhone() &&
        interfaceOrientation() == uikit::UIInterfaceOrientation::landscapeLeft) {
      inset = uikit::UIScreen::main().scale() == 3.0 ? kNotchInsetAtScale3 : kNotchInsetOtherScales;
    }
    const double margin = uikit::UIInterfaceOrientationIsPortrait(interfaceOrientation())
                              ? kPortraitVerticalMargin
                              : kLandscapeVerticalMargin;
    const uikit::LayoutItem* self = this;
    // A constraint naming the bar first takes the constants as given; one naming it second has the
    // equation flipped, so its signs are mirrored: with a 26 pt margin a reversed top gets -26 and
    // a reversed trailing +2.
    for (const auto& constraint : container->constraints()) {
      using uikit::NSLayoutAttribute;
      if (constraint->firstItem().get() == self) {
        switch (constraint->firstAttribute()) {
          case NSLayoutAttribute::right:
          case NSLayoutAttribute::trailing:
            constraint->setConstant(inset - kRightMargin);
            break;
          case NSLayoutAttribute::top:
            constraint->setConstant(margin);
            break;
          case NSLayoutAttribute::bottom:
            constraint->setConstant(-margin);
            break;
          default:
            break;
        }
      } else if (constraint->secondItem().get() == self) {
        switch (constraint->secondAttribute()) {
          case NSLayoutAttribute::right:
          case NSLayoutAttribute::trailing:
            constraint->setConstant(kRightMargin - inset);
            break;
          case NSLayoutAttribute::top:
            constraint->setConstant(-margin);
            break;
          case NSLayoutAttribute::bottom:
            constraint->setConstant(margin);
            break;
          default:
            break;
        }
      }
    }
  }
  // The base class runs after the constants are written.
  UIView::updateConstraints();
}

void TableIndexView::didMoveToSuperview() {
  UIView::didMoveToSuperview();
  // The old bubble constraint is dropped on every move, so it never ties to a former superview.
  if (bubbleCenterXConstraint_) bubbleCenterXConstraint_->setActive(false);
  bubbleCenterXConstraint_.reset();
  const std::shared_ptr<UIView> container = superview();
  if (!container) return;
  bubbleCenterXConstraint_ =
      currentIndexView_->centerXAnchor().constraint(container->centerXAnchor());
  bubbleCenterXConstraint_->setActive(true);
  // Asks for a constraint pass so the new superview's constraints get the bar's constants.
  setNeedsUpdateConstraints();
}

void scrollToIndexTarget(uikit::UITableView& table, const IndexTarget& target) {
  // The top entry scrolls the first point of the table into view.
  if (target.key == TableIndexView::topIndex) {
    table.scrollRectToVisible(uikit::CGRect(0, 0, 1, 1), /*animated=*/false);
  } else {
    const std::int64_t section = target.section;
    const std::int64_t row = target.row;
    // A section or row the table does not have returns before the haptic, so only real jumps tap
    // it.
    if (section < 0 || section >= table.numberOfSections() || row < 0 ||
        row >= table.numberOfRows(section)) {
      return;
    }
    table.scrollToRow(uikit::IndexPath::forRow(row, section), uikit::UITableViewScrollPosition::top,
                      /*animated=*/false);
  }
  uikit::UIImpactFeedbackGenerator(uikit::UIImpactFeedbackGenerator::FeedbackStyle::light)
      .impactOccurred();
}

}  // namespace quoba::dudaruv
