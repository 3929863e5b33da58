/*
 * Implements lazy view loading and modal presentation for a chain of controllers. Each controller
 * holds the one it presents strongly (presented_) and its presenter weakly (presenting_).
 * present() and dismiss() check the request, build the chain before and after the change, and pass
 * both to transition(). transition() uses shownIn() to decide which views are on screen and which
 * controllers get will/did appearance callbacks, then finishes on the main queue through
 * uikit::animate. A dismissal asked for mid-transition is parked on the chain root and replayed
 * after the finish block; warnings go through a process-wide, replaceable log hook.
 */
#include "platform/uikit/view_controller.h"

#include <cstdio>
#include <iostream>
#include <typeinfo>
#include <utility>

#include "platform/foundation/main_queue.h"
#include "platform/uikit/animation.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/window.h"

namespace uikit {
namespace {

// The hook is allocated once and never destroyed, so it stays usable during static destruction; an
// empty function means no hook is installed.
PresentationLogHook& logHook() {
  static PresentationLogHook* const hook = new PresentationLogHook();
  return *hook;
}

// Goes to the installed hook when one is set, otherwise to stderr as its own line.
void logPresentationWarning(const std::string& message) {
  if (logHook()) {
    logHook()(message);
  } else {
    std::cerr << message << '\n';
  }
}

// A name for log lines: the controller's dynamic type and address.
std::string describeController(const UIViewController* controller) {
  if (controller == nullptr) return "<none>";
  char address[32];
  std::snprintf(address, sizeof(address), "%p", static_cast<const void*>(controller));
  // The class is polymorphic, so typeid of the dereferenced object names its dynamic type; name()
  // is implementation-defined text.
  return std::string("<") + typeid(*controller).name() + ": " + address + ">";
}

// Deferring to the main queue means a completion never runs inside the call that asked for it; an
// empty block is dropped, not queued.
void runOnNextTurn(std::function<void()> block) {
  if (block) foundation::MainQueue::shared().async(std::move(block));
}

}  // namespace

std::int64_t rawValue(UIModalPresentationStyle style) { return static_cast<std::int64_t>(style); }
std::int64_t rawValue(UIModalTransitionStyle style) { return static_cast<std::int64_t>(style); }
std::int64_t rawValue(UIStatusBarStyle style) { return static_cast<std::int64_t>(style); }

// Maps one orientation to its mask bit, e.g. landscapeLeft checks 1 << 4; unknown has no bit, so
// it is never contained.
bool UIInterfaceOrientationMask::contains(UIInterfaceOrientation orientation) const {
  switch (orientation) {
    case UIInterfaceOrientation::portrait:
      return contains(portrait);
    case UIInterfaceOrientation::portraitUpsideDown:
      return contains(portraitUpsideDown);
    case UIInterfaceOrientation::landscapeLeft:
      return contains(landscapeLeft);
    case UIInterfaceOrientation::landscapeRight:
      return contains(landscapeRight);
    case UIInterfaceOrientation::unknown:
      return false;
  }
  // Reached only for a value outside the listed enumerators.
  return false;
}

UIViewControllerTransitionCoordinator::UIViewControllerTransitionCoordinator(
    double transitionDuration) {
  context_.transitionDuration = transitionDuration;
  // A duration of zero or less marks the context as not animated.
  context_.isAnimated = transitionDuration > 0;
}

bool UIViewControllerTransitionCoordinator::animate(Block alongside, Block completion) {
  if (started_) return false;
  // Empty blocks are skipped, so a true result does not mean anything was queued.
  if (alongside) alongside_.push_back(std::move(alongside));
  if (completion) completions_.push_back(std::move(completion));
  return true;
}

void UIViewControllerTransitionCoordinator::runTransition(const std::function<void()>& changes) {
  if (started_) return;
  // Set first so a second call returns at once; changes run before the alongside blocks, which run
  // in the order they were added.
  started_ = true;
  uikit::animate(
      context_.transitionDuration,
      [&] {
        if (changes) changes();
        for (const Block& block : alongside_) block(context_);
      },
      [completions = std::move(completions_), context = context_](bool) {
        for (const Block& block : completions) block(context);
      });
  alongside_.clear();
}

PresentationLogHook setPresentationLogHook(PresentationLogHook hook) {
  // Returns the old hook; an empty new hook makes logPresentationWarning fall back to stderr.
  PresentationLogHook previous = std::move(logHook());
  logHook() = std::move(hook);
  return previous;
}

std::shared_ptr<UIViewController> UIViewController::create() {
  // Uses new rather than make_shared because the constructor is protected.
  return std::shared_ptr<UIViewController>(new UIViewController());
}

UIViewController::~UIViewController() = default;

const std::shared_ptr<UIView>& UIViewController::view() {
  // Loads only while view_ is null. If an override of loadView() leaves it null, the base makes a
  // screen-sized view, so the result is never null. The stored style is applied before
  // viewDidLoad().
  if (!view_) {
    loadView();
    if (!view_) UIViewController::loadView();  // an override that set no view
    if (overrideStyle_ != UIUserInterfaceStyle::unspecified) {
      view_->setOverrideUserInterfaceStyle(overrideStyle_);
    }
    viewDidLoad();
  }
  return view_;
}

void UIViewController::setView(std::shared_ptr<UIView> view) { view_ = std::move(view); }

void UIViewController::setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) {
  overrideStyle_ = style;
  // Stored for a view loaded later, and forwarded now if the view already exists.
  if (view_) view_->setOverrideUserInterfaceStyle(style);
}

void UIViewController::loadView() { view_ = UIView::create(UIScreen::main().bounds()); }

void UIViewController::viewWillAppear(bool) {}
void UIViewController::viewDidAppear(bool) {}
void UIViewController::viewWillDisappear(bool) {}
void UIViewController::viewDidDisappear(bool) {}

void UIViewController::viewWillTransition(
    CGSize, const std::shared_ptr<UIViewControllerTransitionCoordinator>&) {}

std::shared_ptr<UIWindow> UIViewController::window() const {
  // Only the chain root holds window_, so every controller in a window's chain reports that
  // window; null when the root has none or the window is gone.
  const UIViewController* root = this;
  std::shared_ptr<UIViewController> up = presenting_.lock();
  while (up) {
    root = up.get();
    up = up->presenting_.lock();
  }
  return root->window_.lock();
}

void UIViewController::attemptRotationToDeviceOrientation() {
  // Without a key window nothing happens.
  if (std::shared_ptr<UIWindow> window = UIApplication::shared().keyWindow()) {
    window->followDeviceOrientation();
  }
}

std::shared_ptr<UIViewController> UIViewController::chainRoot() {
  // Requires this object to be owned by a shared_ptr, since shared_from_this is used.
  std::shared_ptr<UIViewController> root = shared_from_this();
  while (std::shared_ptr<UIViewController> up = root->presenting_.lock()) root = up;
  return root;
}

std::vector<std::shared_ptr<UIViewController>> UIViewController::chain() {
  std::vector<std::shared_ptr<UIViewController>> controllers;
  // Root first, following presented_: if A presents B and B presents C, calling from B gives [A,
  // B, C].
  for (std::shared_ptr<UIViewController> c = chainRoot(); c; c = c->presented_) {
    controllers.push_back(c);
  }
  return controllers;
}

bool UIViewController::chainInTransition() {
  // Looks at the whole chain, not just this controller.
  for (const auto& c : chain()) {
    if (c->beingPresented_ || c->beingDismissed_) return true;
  }
  return false;
}

std::vector<bool> UIViewController::shownIn(
    const std::vector<std::shared_ptr<UIViewController>>& chain) {
  std::vector<bool> shown(chain.size(), true);
  bool covered = false;
  // Walks top to bottom; the top is always shown. Once a fullScreen controller above the root is
  // passed, everything below it is hidden. Styles [root, fullScreen, pageSheet] give [false, true,
  // true]; [root, pageSheet, fullScreen] give [false, false, true].
  for (std::size_t i = chain.size(); i-- > 0;) {
    shown[i] = !covered;
    if (i > 0 && chain[i]->presentationStyle_ == UIModalPresentationStyle::fullScreen) {
      covered = true;
    }
  }
  return shown;
}

void UIViewController::present(const std::shared_ptr<UIViewController>& controller, bool animated,
                               std::function<void()> completion) {
  // Each refusal logs and returns without ever calling completion.
  if (!controller || controller.get() == this) {
    logPresentationWarning("Attempt to present " + describeController(controller.get()) + " on " +
                           describeController(this) + ", which is not a controller to present.");
    return;
  }
  if (!controller->presenting_.expired() || controller->presented_ ||
      !controller->window_.expired()) {
    logPresentationWarning("Application tried to present modally a view controller " +
                           describeController(controller.get()) +
                           " that is already being presented or shown.");
    return;
  }
  if (chainInTransition()) {
    logPresentationWarning("Attempt to present " + describeController(controller.get()) + " on " +
                           describeController(this) + " while a presentation is in progress.");
    return;
  }
  if (presented_) {
    logPresentationWarning("Attempt to present " + describeController(controller.get()) + " on " +
                           describeController(this) + " which is already presenting " +
                           describeController(presented_.get()) + ".");
    return;
  }
  // before is captured before linking, so chain() afterwards ends with the new controller.
  // beingPresented_ blocks other presents and parks dismissals until finish clears it.
  const auto before = chain();
  presented_ = controller;
  controller->presenting_ = weak_from_this();
  controller->beingPresented_ = true;
  transition(before, chain(), animated, [controller, completion = std::move(completion)] {
    controller->beingPresented_ = false;
    if (completion) completion();
  });
}

void UIViewController::dismiss(bool animated, std::function<void()> completion) {
  // A presenter dismisses everything above it; a top controller asks its presenter; a lone
  // controller only schedules the completion.
  if (presented_) {
    dismissPresented(animated, std::move(completion));
  } else if (std::shared_ptr<UIViewController> presenter = presenting_.lock()) {
    presenter->dismissPresented(animated, std::move(completion));
  } else {
    runOnNextTurn(std::move(completion));
  }
}

void UIViewController::dismissPresented(bool animated, std::function<void()> completion) {
  // self keeps this controller alive through the parked retry and the finish closure.
  std::shared_ptr<UIViewController> self = shared_from_this();
  if (chainInTransition()) {
    // Parked on the root because the root's transition end drains that list; the retry re-checks
    // everything.
    chainRoot()->waitingForTransition_.push_back(
        [self, animated, completion = std::move(completion)]() mutable {
          self->dismissPresented(animated, std::move(completion));
        });
    return;
  }
  // After waiting, nothing may be presented any more, so only the completion is scheduled.
  if (!presented_) {
    runOnNextTurn(std::move(completion));
    return;
  }
  const auto before = chain();
  std::vector<std::shared_ptr<UIViewController>> after;
  std::vector<std::shared_ptr<UIViewController>> leaving;
  // Splits the chain just above self: for [A, B, C, D] dismissed from B, after is [A, B] and
  // leaving is [C, D].
  bool above = false;
  for (const auto& c : before) {
    (above ? leaving : after).push_back(c);
    if (c == self) above = true;
  }
  for (const auto& c : leaving) c->beingDismissed_ = true;
  // Links are cut only at the end, so during the animation chain() still reaches the leaving
  // controllers and their beingDismissed_ flags.
  transition(before, after, animated, [self, leaving, completion = std::move(completion)] {
    for (const auto& c : leaving) {
      c->beingDismissed_ = false;
      c->presenting_.reset();
      c->presented_.reset();
    }
    self->presented_.reset();
    if (completion) completion();
  });
}

void UIViewController::transition(const std::vector<std::shared_ptr<UIViewController>>& before,
                                  const std::vector<std::shared_ptr<UIViewController>>& after,
                                  bool animated, std::function<void()> finish) {
  // The two lists share a prefix, so indexes line up; an index past a list's end counts as not
  // shown in it.
  const auto& all = before.size() > after.size() ? before : after;
  const std::vector<bool> shownBefore = shownIn(before);
  const std::vector<bool> shownAfter = shownIn(after);
  // A root that no window shows never appears.
  const std::size_t first = all.front()->window_.expired() ? 1 : 0;

  std::vector<std::shared_ptr<UIViewController>> during;
  std::vector<std::shared_ptr<UIViewController>> end;
  std::vector<std::shared_ptr<UIViewController>> appearing;
  // during holds views shown before or after, which stay on screen while animating; end holds
  // those shown after; appearing holds newly shown views, excluding a windowless root.
  for (std::size_t i = 0; i < all.size(); ++i) {
    const bool was = i < before.size() && shownBefore[i];
    const bool will = i < after.size() && shownAfter[i];
    if (was || will) during.push_back(all[i]);
    if (will) end.push_back(all[i]);
    if (i >= first && will && !was) appearing.push_back(all[i]);
  }
  // Those that go, top first, then those that come, bottom first.
  std::vector<std::shared_ptr<UIViewController>> changing;
  for (std::size_t i = all.size(); i-- > first;) {
    const bool was = i < before.size() && shownBefore[i];
    const bool will = i < after.size() && shownAfter[i];
    if (was && !will) changing.push_back(all[i]);
  }
  // Example: [A, B(pageSheet)] in a window, presenting fullScreen C gives shown [true, true] then
  // [false, false, true], so changing is [B, A, C] with goingCount 2.
  const std::size_t goingCount = changing.size();
  changing.insert(changing.end(), appearing.begin(), appearing.end());
  for (std::size_t i = 0; i < changing.size(); ++i) {
    changing[i]->beginAppearance(i >= goingCount, animated);
  }
  showViews(during);

  std::shared_ptr<UIViewController> root = all.front();
  // A zero duration when not animated, so the end comes on the next queue turn.
  uikit::animate(animated ? kTransitionDuration : 0, nullptr,
                 [root, changing, end, finish = std::move(finish)](bool) {
                   root->showViews(end);
                   for (const auto& c : changing) c->endAppearance();
                   finish();
                   // Moved out and cleared before running, so a block that parks again lands in a
                   // fresh list rather than the one being iterated.
                   auto waiting = std::move(root->waitingForTransition_);
                   root->waitingForTransition_.clear();
                   for (auto& block : waiting) block();
                 });
}

void UIViewController::beginAppearance(bool appearing, bool animated) {
  // Kept so the matching did-callback gets the same flag; appearing forces the view to load first.
  appearanceAnimated_ = animated;
  if (appearing) {
    view();
    appearance_ = Appearance::appearing;
    viewWillAppear(animated);
  } else {
    appearance_ = Appearance::disappearing;
    viewWillDisappear(animated);
  }
}

void UIViewController::endAppearance() {
  // Only a begun phase completes, so a controller that never began gets no did-callback.
  if (appearance_ == Appearance::appearing) {
    appearance_ = Appearance::appeared;
    viewDidAppear(appearanceAnimated_);
  } else if (appearance_ == Appearance::disappearing) {
    appearance_ = Appearance::disappeared;
    viewDidDisappear(appearanceAnimated_);
  }
}

void UIViewController::showViews(
    const std::vector<std::shared_ptr<UIViewController>>& controllers) {
  if (controllers.empty()) return;
  // With a window, the window places the views; otherwise each is sized, loaded if needed, and
  // laid out here.
  if (std::shared_ptr<UIWindow> window = chainRoot()->window_.lock()) {
    window->showControllers(controllers);
    return;
  }
  // No window: the views take the screen's size and lay themselves out.
  for (const auto& c : controllers) {
    c->view()->setFrame(CGRect(CGPoint{}, UIScreen::main().bounds().size));
    c->viewWillLayoutSubviews();
    c->view()->layoutIfNeeded();
    c->viewDidLayoutSubviews();
  }
}

}  // namespace uikit
