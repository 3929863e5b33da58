/*
 * Implements a single-line text field whose text is kept as sanitized UTF-8. Edits go through
 * applyChange, which asks the delegate with a UTF-16 range and then refreshes size and accessories
 * and sends editingChanged. A process-wide list of weak pointers records editing fields, at most
 * one per root view: becomeFirstResponder makes any other field in the same tree resign first, and
 * endEditing removes the entry. The left view, right view and clear button are shown according to
 * their modes; updateAccessories reapplies their frames and visibility after each state change and
 * layout. The simulate methods drive typing, deletion, clearing and return the way user input
 * would.
 */
#include "platform/uikit/text_field.h"

#include <algorithm>

#include "platform/foundation/unicode.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/text_measurer.h"
#include "platform/uikit/touch.h"

namespace uikit {
namespace {

// The platform's placeholder gray.
const UIColor kPlaceholderColor = UIColor::rgb255(60, 60, 67, 0.3);

// The fields that are first responder, at most one per root view. Weak, so
// a released field drops out by itself.
std::vector<std::weak_ptr<UITextField>>& firstResponders() {
  static std::vector<std::weak_ptr<UITextField>> fields;
  return fields;
}

// Walks superview links to the topmost ancestor; a view without a superview is its own root.
const UIView* rootOf(const UIView& view) {
  const UIView* root = &view;
  std::shared_ptr<UIView> parent = view.superview();
  while (parent) {
    root = parent.get();
    parent = parent->superview();
  }
  return root;
}

// The editing field in the tree of `view`, other than `view` itself.
std::shared_ptr<UITextField> otherFirstResponder(const UITextField& field) {
  auto& fields = firstResponders();
  // Drops released fields first, so the search only sees live ones.
  std::erase_if(fields, [](const std::weak_ptr<UITextField>& f) { return f.expired(); });
  const UIView* root = rootOf(field);
  for (const auto& weak : fields) {
    std::shared_ptr<UITextField> other = weak.lock();
    // Skips the field itself and fields in other trees.
    if (other && other.get() != &field && rootOf(*other) == root) return other;
  }
  return nullptr;
}

void forget(const UITextField& field) {
  std::erase_if(firstResponders(), [&field](const std::weak_ptr<UITextField>& f) {
    const std::shared_ptr<UITextField> other = f.lock();
    // Also removes any expired entries while removing this field.
    return !other || other.get() == &field;
  });
}

// UTF-16 code units of well-formed UTF-8 text.
std::int64_t utf16Length(std::string_view text) {
  std::int64_t length = 0;
  std::size_t offset = 0;
  while (offset < text.size()) {
    // A code point above 0xFFFF needs a surrogate pair: "a😀" counts 1 + 2 = 3.
    length += foundation::nextCodePoint(text, offset) > 0xFFFF ? 2 : 1;
  }
  return length;
}

CGRect centredVertically(const CGRect& bounds, double x, CGSize size) {
  // The size is centred in the bounds' height: height 30 and size 20 at minY 0 give y = 5.
  return {x, bounds.minY() + (bounds.height() - size.height) / 2, size.width, size.height};
}

}  // namespace

// The delegate defaults allow every begin, end, change, clear and return and ignore notifications.
bool UITextFieldDelegate::textFieldShouldBeginEditing(UITextField&) { return true; }
void UITextFieldDelegate::textFieldDidBeginEditing(UITextField&) {}
bool UITextFieldDelegate::textFieldShouldEndEditing(UITextField&) { return true; }
void UITextFieldDelegate::textFieldDidEndEditing(UITextField&) {}
void UITextFieldDelegate::textFieldDidEndEditing(UITextField&, UITextFieldDidEndEditingReason) {}
bool UITextFieldDelegate::shouldChangeCharactersIn(UITextField&, NSRange, const std::string&) {
  return true;
}
bool UITextFieldDelegate::textFieldShouldClear(UITextField&) { return true; }
bool UITextFieldDelegate::textFieldShouldReturn(UITextField&) { return true; }

std::shared_ptr<UITextField> UITextField::create(const CGRect& frame) {
  std::shared_ptr<UITextField> field(new UITextField(frame));
  // setUp runs only after a shared_ptr owns the field, because it calls shared().
  field->setUp();
  return field;
}

UITextField::UITextField(const CGRect& frame) : UIControl(frame), clearButton_(UIButton::create()) {
  clearButton_->setHidden(true);
  clearButton_->setAccessibilityLabel("Clear text");
}

void UITextField::setUp() {
  // The button's action holds the field weakly, so the stored action does not keep the field
  // alive.
  const std::weak_ptr<UITextField> weak = std::static_pointer_cast<UITextField>(shared());
  clearButton_->addTarget(
      this,
      [weak](UIControl&) {
        if (auto self = weak.lock()) self->clearButtonTapped();
      },
      UIControl::Event::touchUpInside);
  addSubview(clearButton_);
  // Hides the clear button and places it according to the initial mode and empty text.
  updateAccessories();
}

UITextField::~UITextField() = default;

void UITextField::setText(std::optional<std::string> text) {
  std::string sanitized = foundation::sanitizedUtf8(text.value_or(std::string()));
  // nullopt counts as empty text; setting the current text again sends no change.
  if (sanitized == *text_) return;
  text_ = std::move(sanitized);
  textDidChange();
}

std::optional<std::string> UITextField::placeholder() const {
  if (!attributedPlaceholder_) return std::nullopt;
  return attributedPlaceholder_->string;
}

void UITextField::setPlaceholder(std::optional<std::string> placeholder) {
  if (!placeholder) {
    setAttributedPlaceholder(std::nullopt);
    return;
  }
  // A plain placeholder has no font or colour, so draw falls back to the field's font and the
  // placeholder gray.
  setAttributedPlaceholder(NSAttributedString{std::move(*placeholder), std::nullopt, std::nullopt});
}

void UITextField::setAttributedPlaceholder(std::optional<NSAttributedString> placeholder) {
  if (placeholder) placeholder->string = foundation::sanitizedUtf8(placeholder->string);
  attributedPlaceholder_ = std::move(placeholder);
  invalidateIntrinsicContentSize();
}

void UITextField::setFont(const UIFont& font) {
  if (font == font_) return;
  font_ = font;
  invalidateIntrinsicContentSize();
}

void UITextField::setTextColor(std::optional<UIColor> color) {
  // nullopt restores black.
  textColor_ = color ? *color : UIColor::black();
}

void UITextField::setBorderStyle(UITextBorderStyle style) {
  borderStyle_ = style;
  updateAccessories();
}

void UITextField::attachAccessory(const std::shared_ptr<UIView>& previous,
                                  const std::shared_ptr<UIView>& view) {
  // The old view is removed only if it is still this field's subview and is not the view being set
  // again.
  if (previous && previous != view && previous->superview().get() == this) {
    previous->removeFromSuperview();
  }
  if (view) addSubview(view);
  updateAccessories();
}

void UITextField::setLeftView(std::shared_ptr<UIView> view) {
  // std::exchange returns the old view, so attachAccessory can detach it.
  const std::shared_ptr<UIView> previous = std::exchange(leftView_, std::move(view));
  attachAccessory(previous, leftView_);
}

void UITextField::setLeftViewMode(UITextFieldViewMode mode) {
  leftViewMode_ = mode;
  updateAccessories();
}

void UITextField::setRightView(std::shared_ptr<UIView> view) {
  const std::shared_ptr<UIView> previous = std::exchange(rightView_, std::move(view));
  attachAccessory(previous, rightView_);
}

void UITextField::setRightViewMode(UITextFieldViewMode mode) {
  rightViewMode_ = mode;
  updateAccessories();
}

void UITextField::setClearButtonMode(UITextFieldViewMode mode) {
  clearButtonMode_ = mode;
  updateAccessories();
}

std::shared_ptr<UIView> UITextField::viewForKey(std::string_view key) const {
  // Only the clear button can be looked up by key.
  if (key == kClearButtonKey) return clearButton_;
  return nullptr;
}

bool UITextField::becomeFirstResponder() {
  // Already editing: succeeds without asking the delegate again.
  if (editing_) return true;
  if (!isEnabled()) return false;
  // Keeps the field alive while delegate callbacks and resigning the other field run.
  const std::shared_ptr<UIView> keep = shared();
  if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldBeginEditing(*this)) {
    return false;
  }
  // If the other field refuses to resign, this field does not start editing.
  if (auto other = otherFirstResponder(*this); other && !other->resignFirstResponder()) {
    return false;
  }
  editing_ = true;
  // Registered only after every check has passed, so a refused begin leaves no entry.
  firstResponders().push_back(std::static_pointer_cast<UITextField>(keep));
  updateAccessories();
  if (auto delegate = delegate_.lock()) delegate->textFieldDidBeginEditing(*this);
  sendActions(Event::editingDidBegin);
  return true;
}

bool UITextField::resignFirstResponder() {
  // A field that is not editing has nothing to resign.
  if (!editing_) return true;
  const std::shared_ptr<UIView> keep = shared();
  if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldEndEditing(*this)) {
    return false;
  }
  endEditing();
  return true;
}

void UITextField::endEditing() {
  if (!editing_) return;
  const std::shared_ptr<UIView> keep = shared();
  editing_ = false;
  // Deregistered before the delegate hears of it, so another field can take over from inside the
  // callbacks.
  forget(*this);
  updateAccessories();
  if (auto delegate = delegate_.lock()) {
    delegate->textFieldDidEndEditing(*this);
    // Both delegate overloads are called, and the reason is always committed.
    delegate->textFieldDidEndEditing(*this, UITextFieldDidEndEditingReason::committed);
  }
  sendActions(Event::editingDidEnd);
}

void UITextField::didMoveToSuperview() {
  UIControl::didMoveToSuperview();
  // Fields that are not editing need no check when they move.
  if (!editing_) return;
  // Leaving a tree, or joining one that already has a first responder,
  // ends editing: a field edits only where it is shown, one per tree.
  if (!superview() || otherFirstResponder(*this)) endEditing();
}

bool UITextField::applyChange(std::size_t byteOffset, const std::string& replacement) {
  const std::string& current = *text_;
  // The range runs from the offset to the end of the text. For "ab😀" at byte offset 2, the
  // location is 2 and the length is 2.
  const NSRange range{utf16Length(std::string_view(current).substr(0, byteOffset)),
                      utf16Length(std::string_view(current).substr(byteOffset))};
  if (auto delegate = delegate_.lock();
      delegate && !delegate->shouldChangeCharactersIn(*this, range, replacement)) {
    return false;
  }
  // Keeps the text before the offset and drops the rest; std::min clamps an offset past the end.
  std::string changed = text_->substr(0, std::min(byteOffset, text_->size()));
  changed += replacement;
  text_ = std::move(changed);
  textDidChange();
  sendActions(Event::editingChanged);
  return true;
}

void UITextField::textDidChange() {
  invalidateIntrinsicContentSize();
  updateAccessories();
}

void UITextField::simulateTyping(std::string_view text) {
  const std::shared_ptr<UIView> keep = shared();
  if (!becomeFirstResponder()) return;
  const std::string typed = foundation::sanitizedUtf8(text);
  for (const std::string_view cluster : foundation::graphemeClusters(typed)) {
    // A delegate or action may end editing partway through; the remaining clusters are then
    // dropped.
    if (!editing_) return;
    // One change per grapheme cluster, so the delegate sees each typed character appended at the
    // end.
    applyChange(text_->size(), std::string(cluster));
  }
}

void UITextField::simulateDeleteBackward() {
  if (!editing_ || text_->empty()) return;
  const std::shared_ptr<UIView> keep = shared();
  const std::vector<std::string_view> clusters = foundation::graphemeClusters(*text_);
  // The cluster views point into the text, so the pointer difference is the byte offset of the
  // last cluster.
  const std::size_t lastOffset = static_cast<std::size_t>(clusters.back().data() - text_->data());
  applyChange(lastOffset, std::string());
}

bool UITextField::simulateClear() { return clearButton_->simulateTap(); }

void UITextField::clearButtonTapped() {
  const std::shared_ptr<UIView> keep = shared();
  if (!becomeFirstResponder()) return;
  if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldClear(*this)) return;
  // Clearing empty text sends no editingChanged, though the field may have begun editing.
  if (text_->empty()) return;
  text_ = std::string();
  textDidChange();
  sendActions(Event::editingChanged);
}

void UITextField::simulateReturn() {
  if (!editing_) return;
  const std::shared_ptr<UIView> keep = shared();
  if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldReturn(*this)) return;
  // Sends the action without ending editing itself.
  sendActions(editingDidEndOnExit);
}

bool UITextField::isShown(UITextFieldViewMode mode, bool needsText) const {
  // The clear button needs text whatever its mode.
  if (needsText && text_->empty()) return false;
  switch (mode) {
    case UITextFieldViewMode::never:
      return false;
    case UITextFieldViewMode::whileEditing:
      return editing_;
    case UITextFieldViewMode::unlessEditing:
      return !editing_;
    case UITextFieldViewMode::always:
      return true;
  }
  // Reached only for a value outside the enumerators.
  return false;
}

bool UITextField::isLeftViewShown() const {
  return leftView_ && isShown(leftViewMode_, /*needsText=*/false);
}

bool UITextField::isRightViewShown() const {
  return rightView_ && isShown(rightViewMode_, /*needsText=*/false);
}

bool UITextField::isClearButtonShown() const {
  return isShown(clearButtonMode_, /*needsText=*/true);
}

CGRect UITextField::leftViewRect(const CGRect& bounds) const {
  if (!leftView_) return CGRect();
  return centredVertically(bounds, bounds.minX(), leftView_->frame().size);
}

CGRect UITextField::rightViewRect(const CGRect& bounds) const {
  if (!rightView_) return CGRect();
  const CGSize size = rightView_->frame().size;
  return centredVertically(bounds, bounds.maxX() - size.width, size);
}

CGRect UITextField::clearButtonRect(const CGRect& bounds) const {
  double right = bounds.maxX();
  // The clear button sits just left of the right view when that view is shown.
  if (isRightViewShown()) right = rightViewRect(bounds).minX();
  return centredVertically(bounds, right - kClearButtonSize, {kClearButtonSize, kClearButtonSize});
}

CGRect UITextField::contentRect(const CGRect& bounds) const {
  // Without a border the text runs to the edges. Shown accessories then narrow it: with no border,
  // bounds 0 to 200 and a shown 30-wide right view, right becomes 170, and a shown clear button
  // moves it further left.
  const double inset = borderStyle_ == UITextBorderStyle::none ? 0 : kBorderTextInset;
  double left = bounds.minX() + inset;
  double right = bounds.maxX() - inset;
  if (isLeftViewShown()) left = std::max(left, leftViewRect(bounds).maxX());
  if (isRightViewShown()) right = std::min(right, rightViewRect(bounds).minX());
  if (isClearButtonShown()) right = std::min(right, clearButtonRect(bounds).minX());
  return {left, bounds.minY(), right - left, bounds.height()};
}

CGRect UITextField::textRect(const CGRect& bounds) const { return contentRect(bounds); }

CGRect UITextField::editingRect(const CGRect& bounds) const { return contentRect(bounds); }

// The placeholder shares the text area, so overriding textRect also moves the placeholder.
CGRect UITextField::placeholderRect(const CGRect& bounds) const { return textRect(bounds); }

void UITextField::updateAccessories() {
  const CGRect b = bounds();
  clearButton_->setHidden(!isClearButtonShown());
  clearButton_->setFrame(clearButtonRect(b));
  if (leftView_) {
    leftView_->setHidden(!isLeftViewShown());
    leftView_->setFrame(leftViewRect(b));
  }
  if (rightView_) {
    rightView_->setHidden(!isRightViewShown());
    rightView_->setFrame(rightViewRect(b));
  }
}

void UITextField::layoutSubviews() {
  UIControl::layoutSubviews();
  updateAccessories();
}

CGSize UITextField::intrinsicContentSize() const {
  const std::shared_ptr<const TextMeasurer> measurer = TextMeasurer::current();
  // The line height is the measured height of "A" in the field's font.
  const double lineHeight = measurer->measure("A", font_).size.height;
  std::string_view shown = *text_;
  // An empty field is sized by its placeholder.
  if (shown.empty() && attributedPlaceholder_) shown = attributedPlaceholder_->string;
  return {measurer->measure(shown, font_, TextMeasurer::kUnlimitedWidth, 1).size.width, lineHeight};
}

void UITextField::touchesEnded(const UITouchSet& touches) {
  // Read before the base handler runs, which may change the tracking state; the touch must end
  // inside the bounds.
  const bool tapped =
      isTracking() && !touches.empty() && bounds().contains((*touches.begin())->location(this));
  const std::shared_ptr<UIView> keep = shared();
  UIControl::touchesEnded(touches);
  // A tap that ends inside the field starts editing.
  if (tapped) becomeFirstResponder();
}

void UITextField::draw(CGContext& context, const CGRect&) const {
  const CGRect b = bounds();
  std::string_view shown = *text_;
  UIFont font = font_;
  UIColor color = textColor_;
  CGRect area = editing_ ? editingRect(b) : textRect(b);
  // Empty text draws the placeholder with its own font and colour if given, in placeholderRect.
  if (shown.empty()) {
    if (!attributedPlaceholder_ || attributedPlaceholder_->string.empty()) return;
    shown = attributedPlaceholder_->string;
    font = attributedPlaceholder_->font.value_or(font_);
    color = attributedPlaceholder_->foregroundColor.value_or(kPlaceholderColor);
    area = placeholderRect(b);
  }
  // Top and bottom alignment shrink the area to one line height at that edge; other alignments
  // keep the whole area.
  if (contentVerticalAlignment_ == UIControlContentVerticalAlignment::top ||
      contentVerticalAlignment_ == UIControlContentVerticalAlignment::bottom) {
    const double lineHeight = TextMeasurer::current()->measure("A", font).size.height;
    const double height = std::min(lineHeight, area.height());
    if (contentVerticalAlignment_ == UIControlContentVerticalAlignment::bottom) {
      area.origin.y = area.maxY() - height;
    }
    area.size.height = height;
  }
  // Nothing is drawn when accessories or alignment leave no room.
  if (area.width() <= 0 || area.height() <= 0) return;
  context.drawText(shown, font, color.resolvedColor(traitCollection()), area, textAlignment_, 1,
                   NSLineBreakMode::byTruncatingTail);
}

void UITextField::describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const {
  UIControl::describeAttributes(out);
  // The placeholder is described only while the text is empty.
  if (!text_->empty()) {
    out.emplace_back("text", describeQuoted(*text_));
  } else if (attributedPlaceholder_) {
    out.emplace_back("placeholder", describeQuoted(attributedPlaceholder_->string));
  }
  if (editing_) out.emplace_back("editing", "true");
}

}  // namespace uikit
