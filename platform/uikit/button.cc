/*
 * Implements UIButton by keeping titles, title colours, images and background images in maps keyed
 * by a control state's raw value. Every setter, and every state or superview change, ends in
 * updateContent. That call pushes the current state's title, colour and image into the title label
 * and image view, adds or removes those subviews, and invalidates the intrinsic size and layout.
 * layoutSubviews then sizes the image and title and centres them side by side. A private label
 * subclass reports text-measure changes, such as a new font, back to its superview so the button
 * lays out again.
 */
#include "platform/uikit/button.h"

#include <algorithm>
#include <utility>

#include "platform/uikit/graphics_context.h"

namespace uikit {
namespace {

// Title colour of a disabled system button that has no colour of its own.
const UIColor kSystemDisabledTitleColor = UIColor::rgb255(142, 142, 147);

// The title label of a button: when its text would measure differently (a
// new font, say), the button must place it again.
class UIButtonLabel : public UILabel {
 public:
  static std::shared_ptr<UILabel> create(const UIFont& font) {
    // Built with new because the constructor is protected, out of reach of std::make_shared.
    std::shared_ptr<UIButtonLabel> label(new UIButtonLabel());
    label->setFont(font);
    return label;
  }

 protected:
  UIButtonLabel() : UILabel(CGRect()) {}

  // The label has the button as superview only while its title is shown; a detached label has none
  // and notifies nothing.
  void textLayoutDidChange() override {
    UILabel::textLayoutDidChange();
    if (auto button = superview()) {
      button->invalidateIntrinsicContentSize();
      button->setNeedsLayout();
    }
  }
};

// Shows or hides `view` as a subview of `parent` at `index`.
void attach(UIView& parent, const std::shared_ptr<UIView>& view, bool shown, std::size_t index) {
  // Index 0 or 1 keeps the image and title below subviews added by users or subclasses; an already
  // attached view is left where it is.
  const bool attached = view->superview().get() == &parent;
  if (shown && !attached) {
    parent.insertSubview(view, index);
  } else if (!shown && attached) {
    view->removeFromSuperview();
  }
}

}  // namespace

std::shared_ptr<UIButton> UIButton::create(const CGRect& frame, ButtonType type) {
  // Built with new because the constructor is protected.
  return std::shared_ptr<UIButton>(new UIButton(frame, type));
}

UIButton::UIButton(const CGRect& frame, ButtonType type)
    : UIControl(frame),
      type_(type),
      titleLabel_(UIButtonLabel::create(
          UIFont::systemFont(type == ButtonType::system ? kSystemFontSize : kCustomFontSize))),
      imageView_(UIImageView::create()) {
  setIsAccessibilityElement(true);
  setAccessibilityTraits(UIAccessibilityTraits::button);
  // Kept out of accessibility so the button is read as one element.
  titleLabel_->setIsAccessibilityElement(false);
}

template <typename T>
std::optional<T> UIButton::lookUp(const PerState<T>& values, State state) {
  // Exact raw-value match only: selected plus highlighted misses unless set as that combination,
  // then falls back to normal; none when normal is unset too.
  auto it = values.find(state.rawValue);
  if (it == values.end()) it = values.find(State::normal.rawValue);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

template <typename T>
void UIButton::store(PerState<T>& values, std::optional<T> value, State state) {
  // A value replaces the state's own entry, and none erases it so lookups fall back to normal;
  // either way the shown content is refreshed at once.
  if (value) {
    values.insert_or_assign(state.rawValue, std::move(*value));
  } else {
    values.erase(state.rawValue);
  }
  updateContent();
}

void UIButton::setTitle(std::optional<std::string> title, State state) {
  store(titles_, std::move(title), state);
}

std::optional<std::string> UIButton::title(State state) const { return lookUp(titles_, state); }

void UIButton::setTitleColor(std::optional<UIColor> color, State state) {
  store(titleColors_, std::move(color), state);
}

UIColor UIButton::titleColor(State state) const {
  // Order: the state's own or the normal colour, then white for custom buttons, then for system
  // buttons gray whenever the state includes disabled, else the tint colour as it is now.
  if (auto color = lookUp(titleColors_, state)) return *color;
  if (type_ == ButtonType::custom) return UIColor::white();
  return state.contains(State::disabled) ? kSystemDisabledTitleColor : tintColor();
}

void UIButton::setImage(std::optional<UIImage> image, State state) {
  store(images_, std::move(image), state);
}

std::optional<UIImage> UIButton::image(State state) const { return lookUp(images_, state); }

void UIButton::setBackgroundImage(std::optional<UIImage> image, State state) {
  store(backgroundImages_, std::move(image), state);
}

std::optional<UIImage> UIButton::backgroundImage(State state) const {
  return lookUp(backgroundImages_, state);
}

void UIButton::setContentEdgeInsets(const UIEdgeInsets& insets) {
  if (insets == contentEdgeInsets_) return;
  contentEdgeInsets_ = insets;
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UIButton::setImageEdgeInsets(const UIEdgeInsets& insets) {
  if (insets == imageEdgeInsets_) return;
  imageEdgeInsets_ = insets;
  setNeedsLayout();
}

void UIButton::setTitleEdgeInsets(const UIEdgeInsets& insets) {
  if (insets == titleEdgeInsets_) return;
  titleEdgeInsets_ = insets;
  setNeedsLayout();
}

void UIButton::setAdjustsImageWhenHighlighted(bool adjusts) {
  if (adjusts == adjustsImageWhenHighlighted_) return;
  adjustsImageWhenHighlighted_ = adjusts;
  updateContent();
}

void UIButton::stateDidChange() {
  UIControl::stateDidChange();
  updateContent();
}

void UIButton::didMoveToSuperview() {
  UIControl::didMoveToSuperview();
  updateContent();
}

void UIButton::updateContent() {
  const State current = state();
  const std::optional<std::string> title = currentTitle();
  titleLabel_->setText(title);
  titleLabel_->setTextColor(currentTitleColor());

  std::optional<UIImage> image = currentImage();
  // System buttons show automatic images as templates so they take the tint colour; images with an
  // explicit rendering mode keep it.
  if (image && type_ == ButtonType::system &&
      image->renderingMode() == UIImageRenderingMode::automatic) {
    image = image->withRenderingMode(UIImageRenderingMode::alwaysTemplate);
  }
  // Dimmed only for a highlighted custom button whose image falls back from normal; a highlighted
  // image of its own, matched exactly, stays opaque.
  const bool dimmed = image && type_ == ButtonType::custom && adjustsImageWhenHighlighted_ &&
                      current.contains(State::highlighted) && !images_.contains(current.rawValue);
  imageView_->setAlpha(dimmed ? kHighlightedImageAlpha : 1);
  imageView_->setImage(std::move(image));

  // Read back from the view, so attaching follows what it actually holds.
  const bool showsImage = imageView_->image().has_value();
  // The image is attached first so the title's index, 1 when an image is shown, is right; an empty
  // title is not shown.
  attach(*this, imageView_, showsImage, 0);
  attach(*this, titleLabel_, title && !title->empty(), showsImage ? 1 : 0);
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

CGSize UIButton::shownImageSize() const {
  // The image view is attached only while it holds an image, so the dereference below relies on
  // updateContent keeping the two in step.
  if (imageView_->superview().get() != this) return {};
  return imageView_->image()->size();
}

CGSize UIButton::shownTitleSize(double maxWidth) const {
  // A zero, negative or NaN width, e.g. an image as wide as the content, leaves no room and gives
  // a zero size.
  if (titleLabel_->superview().get() != this || !(maxWidth > 0)) return {};
  return titleLabel_->sizeThatFits({maxWidth, TextMeasurer::kUnlimitedWidth});
}

// E.g. a 20 by 16 image and 30 by 12 title give 50 by 16, plus the content insets; image and title
// insets are left out.
CGSize UIButton::intrinsicContentSize() const {
  const CGSize image = shownImageSize();
  const CGSize title = shownTitleSize(TextMeasurer::kUnlimitedWidth);
  const UIEdgeInsets& insets = contentEdgeInsets_;
  return {image.width + title.width + insets.left + insets.right,
          std::max(image.height, title.height) + insets.top + insets.bottom};
}

// Ignores the size offered.
CGSize UIButton::sizeThatFits(CGSize) const { return intrinsicContentSize(); }

void UIButton::layoutSubviews() {
  UIControl::layoutSubviews();
  const CGRect content = inset(bounds(), contentEdgeInsets_);
  const CGSize image = shownImageSize();
  // The title may use only what the image leaves of the content width, which truncates long
  // titles.
  const CGSize title = shownTitleSize(content.width() - image.width);
  const double total = image.width + title.width;
  if (imageView_->superview().get() == this) {
    const CGRect area = inset(content, imageEdgeInsets_);
    // Both start from the centre of their own inset area less half the combined width: in a 100 by
    // 40 button with a 20 by 16 image and 30 by 12 title the image lands at (25, 12) and the title
    // at (45, 14).
    imageView_->setFrame(
        CGRect(area.midX() - total / 2, area.midY() - image.height / 2, image.width, image.height));
  }
  if (titleLabel_->superview().get() == this) {
    const CGRect area = inset(content, titleEdgeInsets_);
    titleLabel_->setFrame(CGRect(area.midX() - total / 2 + image.width,
                                 area.midY() - title.height / 2, title.width, title.height));
  }
}

void UIButton::draw(CGContext& context, const CGRect& rect) const {
  const std::optional<UIImage> background = currentBackgroundImage();
  if (!background) return;
  std::optional<UIColor> tint;
  // Only template images are tinted, with the tint resolved for the current traits.
  if (background->renderingMode() == UIImageRenderingMode::alwaysTemplate) {
    tint = tintColor().resolvedColor(traitCollection());
  }
  context.drawImage(*background, rect, tint);
}

}  // namespace uikit
