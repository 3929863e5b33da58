/*
 * Builds alerts and the view that draws them. create() sets up a custom, cross-dissolving
 * presentation. loadView() lays out a box centred on a dimmed screen, using constraints that chain
 * each piece under the one above (`above`): the title and message labels, then a hairline and a
 * button for each action, then the box's bottom closes the chain. Button taps reach
 * simulateTapAction(index) through a weak pointer. That method latches `tapped_`, dismisses, and
 * runs the action's handler from the dismissal's completion. The title overload looks up the index
 * and hands it on.
 */
#include "platform/uikit/alert_controller.h"

#include <utility>

#include "platform/uikit/button.h"
#include "platform/uikit/font.h"
#include "platform/uikit/label.h"
#include "platform/uikit/layout_constraint.h"

namespace uikit {

namespace {

// Sizes in points: the box width, corner radius, side and top insets of the text, gap between
// texts, button height and hairline thickness.
constexpr double kBoxWidth = 270;
constexpr double kBoxCornerRadius = 14;
constexpr double kTextInset = 16;
constexpr double kTextTop = 20;
constexpr double kTextGap = 4;
constexpr double kButtonHeight = 44;
constexpr double kHairline = 0.5;

// Each color pairs two looks that UIColor::dynamic chooses between by appearance.
UIColor boxColor() {
  return UIColor::dynamic(UIColor::rgb255(242, 242, 242), UIColor::rgb255(44, 44, 46));
}
UIColor textColor() { return UIColor::dynamic(UIColor::black(), UIColor::white()); }
UIColor buttonColor() {
  return UIColor::dynamic(UIColor::rgb255(0, 122, 255), UIColor::rgb255(10, 132, 255));
}
UIColor hairlineColor() {
  return UIColor::dynamic(UIColor::rgb255(60, 60, 67, 0.29), UIColor::rgb255(84, 84, 88, 0.6));
}

// A centred, wrapped text of the box; its height is measured now, at the
// box's text width.
std::shared_ptr<UILabel> boxText(const std::string& text, const UIFont& font) {
  auto label = UILabel::create();
  label->setText(text);
  label->setFont(font);
  label->setTextColor(textColor());
  label->setTextAlignment(NSTextAlignment::center);
  // Zero lines means no line limit, so long text wraps over as many lines as it needs.
  label->setNumberOfLines(0);
  label->setLineBreakMode(NSLineBreakMode::byWordWrapping);
  return label;
}

}  // namespace

std::shared_ptr<UIAlertController> UIAlertController::create(
    std::optional<std::string> title, std::optional<std::string> message,
    UIAlertControllerStyle preferredStyle) {
  // The constructor is private, so `new` is used here instead of make_shared. Being owned by a
  // shared_ptr is also what lets loadView call shared_from_this().
  std::shared_ptr<UIAlertController> alert(
      new UIAlertController(std::move(message), preferredStyle));
  alert->setTitle(std::move(title));
  // The custom presentation style keeps the presenter's view in the window under the alert.
  alert->setModalPresentationStyle(UIModalPresentationStyle::custom);
  alert->setModalTransitionStyle(UIModalTransitionStyle::crossDissolve);
  return alert;
}

UIAlertController::UIAlertController(std::optional<std::string> message,
                                     UIAlertControllerStyle preferredStyle)
    : message_(std::move(message)), preferredStyle_(preferredStyle) {}

bool UIAlertController::simulateTapAction(std::size_t index) {
  // A tap is refused when the index is out of range, when an earlier tap was taken, when the alert
  // is not presented, or when it is already being dismissed.
  if (index >= actions_.size() || tapped_ || !presentingViewController() || isBeingDismissed()) {
    return false;
  }
  // The latch is set before dismissing, so a second tap during the dismissal animation returns
  // false.
  tapped_ = true;
  // The capture copies the action, so the handler outlives later changes to `actions_`. It runs
  // only once the dismissal has finished, when the alert is already gone.
  dismiss(true, [action = actions_[index]] {
    if (action.handler) action.handler(action);
  });
  return true;
}

void UIAlertController::loadView() {
  UIViewController::loadView();
  const std::shared_ptr<UIView>& root = view();
  // Black at 20% alpha dims whatever shows through the custom presentation.
  root->setBackgroundColor(UIColor::black().withAlphaComponent(0.2));

  auto box = UIView::create();
  box->setBackgroundColor(boxColor());
  box->layer()->setCornerRadius(kBoxCornerRadius);
  // Clipping keeps the children inside the rounded corners.
  box->setClipsToBounds(true);
  box->setTranslatesAutoresizingMaskIntoConstraints(false);
  root->addSubview(box);
  // The box's width and centre are fixed here. Its height comes only from the chain of subviews,
  // which is closed after the loops.
  std::vector<std::shared_ptr<NSLayoutConstraint>> constraints = {
      box->widthAnchor().constraintEqualToConstant(kBoxWidth),
      box->centerXAnchor().constraint(root->centerXAnchor()),
      box->centerYAnchor().constraint(root->centerYAnchor()),
  };

  // Title and message, one under the other, each as high as its wrapped
  // text.
  std::shared_ptr<UIView> above;
  // 270 - 2 * 16 = 238 points for the wrapped text.
  const double textWidth = kBoxWidth - 2 * kTextInset;
  // The pairs point at the stored texts rather than copying them.
  const std::pair<const std::optional<std::string>*, UIFont> texts[] = {
      {&title(), UIFont::systemFont(17, UIFontWeight::semibold)},
      {&message_, UIFont::systemFont(13)},
  };
  for (const auto& [text, font] : texts) {
    // An absent or empty text gets no label. With no title, the message starts at the box top.
    if (!*text || (*text)->empty()) continue;
    auto label = boxText(**text, font);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    box->addSubview(label);
    // The height is measured once, at width 238, and pinned as a constant, so the label does not
    // grow with later text changes.
    const double height = label->sizeThatFits(CGSize{textWidth, 0}).height;
    // The first text sits 20 below the box top; each later one sits 4 below the text before it.
    constraints.push_back(above ? label->topAnchor().constraint(above->bottomAnchor(), kTextGap)
                                : label->topAnchor().constraint(box->topAnchor(), kTextTop));
    constraints.push_back(label->leadingAnchor().constraint(box->leadingAnchor(), kTextInset));
    constraints.push_back(label->trailingAnchor().constraint(box->trailingAnchor(), -kTextInset));
    constraints.push_back(label->heightAnchor().constraintEqualToConstant(height));
    above = label;
  }

  // A hairline over each button.
  const std::weak_ptr<UIAlertController> weak =
      std::static_pointer_cast<UIAlertController>(shared_from_this());
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    auto line = UIView::create();
    line->setBackgroundColor(hairlineColor());
    line->setTranslatesAutoresizingMaskIntoConstraints(false);
    box->addSubview(line);
    // The first hairline sits 20 below the last text, or 20 below the box top when there is no
    // text. Later hairlines sit right under the previous button.
    constraints.push_back(
        above ? line->topAnchor().constraint(above->bottomAnchor(), i == 0 ? kTextTop : 0)
              : line->topAnchor().constraint(box->topAnchor(), kTextTop));
    constraints.push_back(line->leadingAnchor().constraint(box->leadingAnchor()));
    constraints.push_back(line->trailingAnchor().constraint(box->trailingAnchor()));
    constraints.push_back(line->heightAnchor().constraintEqualToConstant(kHairline));

    const UIAlertAction& action = actions_[i];
    auto button = UIButton::create();
    button->setTitle(action.title, UIControl::State::normal);
    button->setTitleColor(buttonColor(), UIControl::State::normal);
    // The cancel style gets the semibold weight; the others get regular.
    button->titleLabel()->setFont(UIFont::systemFont(17, action.style == UIAlertActionStyle::cancel
                                                             ? UIFontWeight::semibold
                                                             : UIFontWeight::regular));
    // A button tap goes through simulateTapAction(i), so it shares the one-tap latch and the
    // presentation checks.
    button->addTarget(
        this,
        [weak, i](UIControl&) {
          if (auto alert = weak.lock()) alert->simulateTapAction(i);
        },
        UIControl::Event::touchUpInside);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    box->addSubview(button);
    constraints.push_back(button->topAnchor().constraint(line->bottomAnchor()));
    constraints.push_back(button->leadingAnchor().constraint(box->leadingAnchor()));
    constraints.push_back(button->trailingAnchor().constraint(box->trailingAnchor()));
    constraints.push_back(button->heightAnchor().constraintEqualToConstant(kButtonHeight));
    above = button;
  }
  // Closes the chain. With actions, the box ends at the last button; with texts only, it ends 20
  // below the last text; with neither, its height is 0. For example, a message of height h and two
  // actions give 20 + h + 20 + 2 * (0.5 + 44).
  constraints.push_back(
      above ? box->bottomAnchor().constraint(above->bottomAnchor(), actions_.empty() ? kTextTop : 0)
            : box->heightAnchor().constraintEqualToConstant(0));
  NSLayoutConstraint::activate(constraints);
}

bool UIAlertController::simulateTapAction(const std::string& title) {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // Only the first matching title can be tapped this way. An action without a title never
    // compares equal to a string.
    if (actions_[i].title == title) return simulateTapAction(i);
  }
  return false;
}

}  // namespace uikit
