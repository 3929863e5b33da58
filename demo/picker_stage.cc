/*
 * Puts a partner-app screen built from plain views into a key window and drives whatever picker is
 * presented on it. Controls are found by searching the shown view tree and are then tapped or
 * typed into. Every input ends in settle(), which drains the main queue, lays the window out and
 * then waits until no visible profile badge lacks a picture. open() and present() reach the same
 * wait through shown(), once the presentation has finished. The constructor sets the main screen's
 * style before it builds the app screen, and the destructor detaches that screen and resets the
 * application, device and screen.
 */
#include "demo/picker_stage.h"

#include <chrono>
#include <optional>
#include <utility>

#include "friend/screens/chat/chat_picker_cell.h"
#include "friend/ui/navi_view.h"
#include "friend/ui/profile_image_view.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/alert_controller.h"
#include "platform/uikit/application.h"
#include "platform/uikit/button.h"
#include "platform/uikit/label.h"
#include "platform/uikit/renderer.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/touch.h"
#include "testing/chat_row_pictures.h"
#include "testing/notched_phone.h"

namespace dudaruv_demo {
namespace {

// Upper bound on every waitFor(): runUntil returns false after this long, so a picker that never
// appears or a picture that never loads makes the step fail rather than block forever.
constexpr auto kPatience = std::chrono::seconds(10);

// Profile badges on screen that have no picture yet (a chat row with no
// pictures to load shows its outline empty).
int missingPictures(const uikit::UIView& view) {
  // A hidden view hides its whole subtree from a drawing, so none of its badges count.
  if (view.isHidden()) return 0;
  // A chat row whose chat, by chatRowShowsPictures, has no pictures to load counts as zero for its
  // whole subtree; its empty badge outlines would otherwise keep settle() polling until the
  // ten-second limit.
  if (auto row = dynamic_cast<const quoba::dudaruv::ChatPickerCell*>(&view)) {
    if (row->pickerChat() && !quoba::testing::chatRowShowsPictures(*row->pickerChat())) return 0;
  }
  // A badge counts as one missing picture until it has an image; its own subviews are not
  // searched.
  if (auto badge = dynamic_cast<const quoba::dudaruv::ProfileImageView*>(&view)) {
    return badge->image() ? 0 : 1;
  }
  int missing = 0;
  for (const auto& child : view.subviews()) missing += missingPictures(*child);
  return missing;
}

// The first shown view under `view`, depth first, that `match` picks.
template <class View, class Match>
std::shared_ptr<View> find(const std::shared_ptr<uikit::UIView>& view, const Match& match) {
  // Pre-order: a matching view is returned before its children are searched, and children are
  // searched in subview order. A hidden view ends the search of its branch.
  if (view->isHidden()) return nullptr;
  if (auto typed = std::dynamic_pointer_cast<View>(view); typed && match(*typed)) return typed;
  for (const auto& child : view->subviews()) {
    if (auto found = find<View>(child, match)) return found;
  }
  return nullptr;
}

// The partner app's own screen, which a popup shows through its dimming: a
// title over a column of cards, as wide as the screen allows.
std::shared_ptr<uikit::UIViewController> appScreen(uikit::UIUserInterfaceStyle style) {
  const bool dark = style == uikit::UIUserInterfaceStyle::dark;
  auto app = uikit::UIViewController::create();
  const std::shared_ptr<uikit::UIView>& view = app->view();
  view->setBackgroundColor(dark ? uikit::UIColor::rgb255(24, 26, 34)
                                : uikit::UIColor::rgb255(236, 242, 250));
  auto title = uikit::UILabel::create();
  title->setText("몽글 파티에 친구 초대하기");
  title->setFont(uikit::UIFont::systemFont(24, uikit::UIFontWeight::bold));
  title->setTextColor(dark ? uikit::UIColor::rgb255(236, 240, 250)
                           : uikit::UIColor::rgb255(34, 40, 60));
  title->setTranslatesAutoresizingMaskIntoConstraints(false);
  view->addSubview(title);
  const std::shared_ptr<uikit::UILayoutGuide>& safeArea = view->safeAreaLayoutGuide();
  // The title is pinned 24 points inside the safe area's top-leading corner, and the cards hang
  // below it.
  std::vector<std::shared_ptr<uikit::NSLayoutConstraint>> constraints = {
      title->topAnchor().constraint(safeArea->topAnchor(), 24),
      title->leadingAnchor().constraint(safeArea->leadingAnchor(), 24),
  };
  std::shared_ptr<uikit::UIView> above = title;
  // Four cards, each 130 high, 20 below the view above and inset 24 from both safe-area edges, so
  // they widen when the safe area does. The trailing constant is negative because it pulls the
  // card's trailing edge inward from the guide's edge.
  for (int card = 0; card < 4; ++card) {
    auto block = uikit::UIView::create();
    block->setBackgroundColor(dark ? uikit::UIColor::rgb255(44, 48, 60) : uikit::UIColor::white());
    block->layer()->setCornerRadius(16);
    block->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->addSubview(block);
    constraints.push_back(block->topAnchor().constraint(above->bottomAnchor(), 20));
    constraints.push_back(block->leadingAnchor().constraint(safeArea->leadingAnchor(), 24));
    constraints.push_back(block->trailingAnchor().constraint(safeArea->trailingAnchor(), -24));
    constraints.push_back(block->heightAnchor().constraintEqualToConstant(130));
    above = block;
  }
  // All constraints are collected first and then activated in one call.
  uikit::NSLayoutConstraint::activate(constraints);
  return app;
}

}  // namespace

// The style goes on the main screen before the app screen is built, so the default pictures and
// the app screen share it. The window takes the portrait safe-area insets of a notched phone
// before the root is installed.
PickerStage::PickerStage(uikit::UIUserInterfaceStyle style) {
  uikit::UIScreen::main().setTraitCollection({style});
  root_ = appScreen(style);
  window_ = uikit::UIWindow::create();
  window_->setSafeAreaInsets(quoba::testing::kPortraitSafeArea);
  window_->setRootViewController(root_);
  window_->makeKeyAndVisible();
}

// Detaches the app screen from the window, then puts the shared application, device and main
// screen back to their defaults, which undoes the style set in the constructor.
PickerStage::~PickerStage() {
  window_->setRootViewController(nullptr);
  uikit::UIApplication::shared().reset();
  uikit::UIDevice::current().reset();
  uikit::UIScreen::main().reset();
}

// Only the controller presented directly by the app screen. An alert that the picker presents sits
// one level further down, which is where awaitAlert looks.
std::shared_ptr<uikit::UIViewController> PickerStage::screen() const {
  return root_->presentedViewController();
}

std::shared_ptr<uikit::UIViewController> PickerStage::open(const std::function<void()>& call) {
  // Whether `call` presented anything is not checked here: shown() returns null after its wait if
  // nothing appeared.
  call();
  return shown();
}

std::shared_ptr<uikit::UIViewController> PickerStage::present(
    std::shared_ptr<uikit::UIViewController> picker) {
  root_->present(std::move(picker), /*animated=*/true);
  return shown();
}

// Two waits. The first lasts until the presentation has finished; the second is settle() for
// layout and pictures. A timeout in either gives null. The controller is read again after
// settling.
std::shared_ptr<uikit::UIViewController> PickerStage::shown() {
  if (!waitFor([this] {
        auto picker = screen();
        return picker && !picker->isBeingPresented();
      })) {
    return nullptr;
  }
  return settle() ? screen() : nullptr;
}

bool PickerStage::tap(std::string_view label) {
  auto picker = screen();
  auto element = picker ? find<uikit::UIView>(picker->view(),
                                              [label](const uikit::UIView& view) {
                                                return view.isAccessibilityElement() &&
                                                       view.accessibilityLabel() == label;
                                              })
                        : nullptr;
  if (!element) return false;
  // Aims at the element's centre, converted to window coordinates. For example, bounds of
  // 0,0,100,44 give the point (50,22) in the element. The touch starts at that window point and is
  // not sent to the element directly.
  const uikit::CGRect bounds = element->bounds();
  const uikit::CGPoint middle =
      element->convertTo(uikit::CGPoint{bounds.origin.x + bounds.size.width / 2,
                                        bounds.origin.y + bounds.size.height / 2},
                         window_.get());
  std::shared_ptr<uikit::UITouch> touch = uikit::UITouch::begin(window_, middle);
  // begin can yield null; in that case nothing is ended and the tap counts as failed.
  if (!touch) return false;
  touch->end();
  return settle();
}

bool PickerStage::type(std::string_view text) {
  auto picker = screen();
  // Takes the first shown text field whatever its state. Tapping it before typing gives it focus,
  // so the characters reach it.
  auto field = picker ? find<uikit::UITextField>(picker->view(),
                                                 [](const uikit::UITextField&) { return true; })
                      : nullptr;
  if (!field) return false;
  field->simulateTap();
  field->simulateTyping(text);
  return settle();
}

bool PickerStage::clearSearch() {
  auto picker = screen();
  // Only a field that is already editing counts, so a type() must come first. A false from
  // simulateClear skips settle().
  auto field = picker ? find<uikit::UITextField>(
                            picker->view(),
                            [](const uikit::UITextField& editing) { return editing.isEditing(); })
                      : nullptr;
  return field && field->simulateClear() && settle();
}

bool PickerStage::tapOk() {
  auto picker = screen();
  // The first shown navigation bar; its right button is OK.
  auto bar = picker ? find<quoba::dudaruv::NaviView>(
                          picker->view(), [](const quoba::dudaruv::NaviView&) { return true; })
                    : nullptr;
  return bar && bar->rightButton()->simulateTap() && settle();
}

bool PickerStage::close() {
  auto picker = screen();
  // With no picker shown, there is nothing to close and the call counts as done.
  if (!picker) return true;
  auto bar = find<quoba::dudaruv::NaviView>(picker->view(),
                                            [](const quoba::dudaruv::NaviView&) { return true; });
  // Waits for screen() to become null instead of settling.
  return bar && bar->leftButton()->simulateTap() && waitFor([this] { return screen() == nullptr; });
}

bool PickerStage::awaitAlert() {
  return waitFor([this] {
    auto picker = screen();
    auto alert =
        picker
            ? std::dynamic_pointer_cast<uikit::UIAlertController>(picker->presentedViewController())
            : nullptr;
    // The alert must have finished appearing, as shown() requires of a picker.
    return alert && !alert->isBeingPresented();
  });
}

bool PickerStage::tapAlertAction(const std::string& title) {
  auto picker = screen();
  auto alert =
      picker
          ? std::dynamic_pointer_cast<uikit::UIAlertController>(picker->presentedViewController())
          : nullptr;
  // `picker` is the controller read before the tap, so the wait watches that controller's
  // presented slot even if the app screen's presented controller changes meanwhile.
  return alert && alert->simulateTapAction(title) &&
         waitFor([&picker] { return !picker->presentedViewController(); }) && settle();
}

void PickerStage::rotate(uikit::UIDeviceOrientation orientation) {
  // Turning the phone changes the window's safe area, so layout and pictures are settled again
  // afterwards.
  quoba::testing::turnNotchedPhone(*window_, orientation);
  settle();
}

bool PickerStage::settle() {
  // Pending work runs once until the queue is idle. Each poll then lays the window out again, so
  // views added or resized by work that ran in the meantime are counted.
  foundation::MainQueue::shared().runUntilIdle();
  window_->layoutIfNeeded();
  return waitFor([this] {
    window_->layoutIfNeeded();
    return missingPictures(*window_) == 0;
  });
}

bool PickerStage::waitFor(const std::function<bool()>& done) {
  return foundation::MainQueue::shared().runUntil(done, kPatience);
}

bool PickerStage::draw(const std::filesystem::path& path, std::vector<std::string>& written) {
  // Lays out before rendering so pending changes appear. The path is recorded only after renderPNG
  // succeeds.
  window_->layoutIfNeeded();
  if (!uikit::renderPNG(*window_, path.string())) return false;
  written.push_back(path.string());
  return true;
}

}  // namespace dudaruv_demo
