// UITextField: a one-line editable text control with a placeholder, a clear
// button, optional left and right accessory views and a delegate that is
// asked before every change.
//
// Text: always well-formed UTF-8; text set or typed with ill-formed bytes
// keeps each such byte as U+FFFD. text() is never absent: setting none
// stores the empty text, as the platform does. Setting the text in code
// asks nobody and sends no event.
//
// Ranges given to the delegate are in UTF-16 code units, as the platform
// counts them: a Hangul syllable is one unit, a character outside the
// basic plane two.
//
// Editing: the field is editing exactly while it is first responder. One
// text field per root view (the top-level view of its tree) is first
// responder: when a field becomes first responder, the one that edits in
// the same tree is asked to resign first, and when it refuses, the new one
// does not begin. A field that leaves its superview while editing ends
// editing without being asked. A disabled field never begins editing.
//
// Order of callbacks (the delegate is held weakly and asked first; the
// control events follow):
//   begin:  textFieldShouldBeginEditing, (the previous field's end),
//           textFieldDidBeginEditing, editingDidBegin
//   end:    textFieldShouldEndEditing, textFieldDidEndEditing (plain form),
//           textFieldDidEndEditing (with reason committed), editingDidEnd
//   change: shouldChangeCharactersIn, then editingChanged when accepted;
//           a refused change leaves the text and sends nothing
//   clear:  (begin, when not editing) textFieldShouldClear, then the text
//           empties and editingChanged is sent when there was text
//   return: textFieldShouldReturn, then editingDidEndOnExit when it answers
//           true; the field does not resign by itself (the delegate does)
//
// Simulated input (the paths a finger and the keyboard take):
//   simulateTyping(text) begins editing when needed and inserts the text at
//     the end one grapheme cluster at a time, as a keyboard sends keys:
//     each cluster is its own change with its own question and event.
//     Typing stops when the field stops editing.
//   simulateDeleteBackward() removes the last grapheme cluster while editing.
//   simulateClear() taps the clear button; nothing happens while the
//     button is hidden.
//   simulateReturn() presses the return key while editing.
//   A tap that ends inside the field begins editing (the clear button takes
//   its own taps).
//
// Geometry: the clear button and the left and right views are subviews
// placed by the overridable rect methods, whose defaults lay them out in a
// row: left view, text, clear button, right view. Each is shown per its
// view mode. draw() paints the text (or, while there is none, the
// placeholder) in textRect() or, while editing, editingRect().
//
// The clear button is a UIButton that exists for the field's life; it can
// also be looked up by the platform's key "_clearButton" (viewForKey()).
//
// Main thread only. The field owns its clear button and accessory views.
#ifndef PLATFORM_UIKIT_TEXT_FIELD_H_
#define PLATFORM_UIKIT_TEXT_FIELD_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/uikit/button.h"
#include "platform/uikit/color.h"
#include "platform/uikit/control.h"
#include "platform/uikit/font.h"
#include "platform/uikit/graphics_context.h"

namespace uikit {

class UITextField;

// A range of text in UTF-16 code units.
struct NSRange {
  std::int64_t location = 0;
  std::int64_t length = 0;
  bool operator==(const NSRange&) const = default;
};

// A text with the two attributes a placeholder uses; absent attributes take
// the field's defaults.
struct NSAttributedString {
  std::string string;
  std::optional<UIColor> foregroundColor;
  std::optional<UIFont> font;
  bool operator==(const NSAttributedString&) const = default;
};

enum class UITextFieldViewMode { never, whileEditing, unlessEditing, always };
enum class UITextBorderStyle { none, line, bezel, roundedRect };
enum class UITextFieldDidEndEditingReason { committed, cancelled };
enum class UIReturnKeyType { default_, go, next, search, send, done };
enum class UIKeyboardType {
  default_,
  asciiCapable,
  numbersAndPunctuation,
  URL,
  numberPad,
  phonePad,
  emailAddress,
  webSearch
};
enum class UITextAutocorrectionType { default_, no, yes };
enum class UIControlContentVerticalAlignment { center, top, bottom, fill };

// Every answer defaults to allowing; every notice defaults to nothing.
class UITextFieldDelegate {
 public:
  virtual ~UITextFieldDelegate() = default;

  virtual bool textFieldShouldBeginEditing(UITextField& textField);
  virtual void textFieldDidBeginEditing(UITextField& textField);
  virtual bool textFieldShouldEndEditing(UITextField& textField);
  virtual void textFieldDidEndEditing(UITextField& textField);
  virtual void textFieldDidEndEditing(UITextField& textField,
                                      UITextFieldDidEndEditingReason reason);
  // `range` (UTF-16 units) of the current text is to become `replacementString`.
  virtual bool shouldChangeCharactersIn(UITextField& textField, NSRange range,
                                        const std::string& replacementString);
  virtual bool textFieldShouldClear(UITextField& textField);
  virtual bool textFieldShouldReturn(UITextField& textField);
};

class UITextField : public UIControl {
 public:
  static constexpr double kDefaultFontSize = 17;
  // The side of the clear button's square.
  static constexpr double kClearButtonSize = 19;
  // The horizontal text inset of every border style but none.
  static constexpr double kBorderTextInset = 7;
  // The key under which the platform keeps the clear button.
  static constexpr std::string_view kClearButtonKey = "_clearButton";
  // Sent when the return key ends editing; UIControl::Event has no such
  // case yet, so the text field defines it with the platform's bit.
  static constexpr UIControl::Event editingDidEndOnExit{1u << 19};

  static std::shared_ptr<UITextField> create(const CGRect& frame = CGRect());
  ~UITextField() override;

  // Never absent; the empty text when none was set.
  const std::optional<std::string>& text() const { return text_; }
  void setText(std::optional<std::string> text);
  // The placeholder's text; setting it replaces the attributed placeholder
  // with a plain one.
  std::optional<std::string> placeholder() const;
  void setPlaceholder(std::optional<std::string> placeholder);
  const std::optional<NSAttributedString>& attributedPlaceholder() const {
    return attributedPlaceholder_;
  }
  void setAttributedPlaceholder(std::optional<NSAttributedString> placeholder);

  // The system font of kDefaultFontSize until set.
  const UIFont& font() const { return font_; }
  void setFont(const UIFont& font);
  // Black until set; setting none restores black.
  const UIColor& textColor() const { return textColor_; }
  void setTextColor(std::optional<UIColor> color);
  NSTextAlignment textAlignment() const { return textAlignment_; }
  void setTextAlignment(NSTextAlignment alignment) { textAlignment_ = alignment; }
  UIControlContentVerticalAlignment contentVerticalAlignment() const {
    return contentVerticalAlignment_;
  }
  void setContentVerticalAlignment(UIControlContentVerticalAlignment alignment) {
    contentVerticalAlignment_ = alignment;
  }
  UITextBorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(UITextBorderStyle style);

  const std::shared_ptr<UIView>& leftView() const { return leftView_; }
  void setLeftView(std::shared_ptr<UIView> view);
  UITextFieldViewMode leftViewMode() const { return leftViewMode_; }
  void setLeftViewMode(UITextFieldViewMode mode);
  const std::shared_ptr<UIView>& rightView() const { return rightView_; }
  void setRightView(std::shared_ptr<UIView> view);
  UITextFieldViewMode rightViewMode() const { return rightViewMode_; }
  void setRightViewMode(UITextFieldViewMode mode);
  UITextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
  void setClearButtonMode(UITextFieldViewMode mode);

  // The built-in clear button, present for the field's life.
  const std::shared_ptr<UIButton>& clearButton() const { return clearButton_; }
  // The view the platform keeps under `key`: the clear button for
  // kClearButtonKey, null for any other key.
  std::shared_ptr<UIView> viewForKey(std::string_view key) const;

  // Plain settings for the keyboard; the headless field only stores them.
  UIReturnKeyType returnKeyType() const { return returnKeyType_; }
  void setReturnKeyType(UIReturnKeyType type) { returnKeyType_ = type; }
  UIKeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
  UITextAutocorrectionType autocorrectionType() const { return autocorrectionType_; }
  void setAutocorrectionType(UITextAutocorrectionType type) { autocorrectionType_ = type; }

  std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate) { delegate_ = delegate; }

  // True when the field is (or already was) first responder.
  bool becomeFirstResponder();
  // True when the field is no longer first responder.
  bool resignFirstResponder();
  bool isFirstResponder() const { return editing_; }
  bool isEditing() const { return editing_; }

  void simulateTyping(std::string_view text);
  void simulateDeleteBackward();
  // True when the tap reached the clear button.
  bool simulateClear();
  void simulateReturn();

  // Rectangles in the field's coordinates for `bounds`. The text and
  // editing rectangles are the bounds less the border inset and the shown
  // accessories; the placeholder takes the text rectangle.
  virtual CGRect textRect(const CGRect& bounds) const;
  virtual CGRect editingRect(const CGRect& bounds) const;
  virtual CGRect placeholderRect(const CGRect& bounds) const;
  virtual CGRect clearButtonRect(const CGRect& bounds) const;
  virtual CGRect leftViewRect(const CGRect& bounds) const;
  virtual CGRect rightViewRect(const CGRect& bounds) const;

  // One line of the font; the width of the text, else the placeholder.
  CGSize intrinsicContentSize() const override;
  void touchesEnded(const UITouchSet& touches) override;
  void draw(CGContext& context, const CGRect& rect) const override;
  // text="..." when there is text, else placeholder="..." when there is
  // one; editing="true" while editing.
  void describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const override;

 protected:
  explicit UITextField(const CGRect& frame);
  // Adds the clear button and places the accessories; every create() calls
  // it once, right after construction.
  void setUp();

  void layoutSubviews() override;
  void didMoveToSuperview() override;

 private:
  // Whether an accessory with `mode` is shown in the current state.
  bool isShown(UITextFieldViewMode mode, bool needsText) const;
  bool isLeftViewShown() const;
  bool isRightViewShown() const;
  bool isClearButtonShown() const;
  // The text and editing rectangles' common rule, so that overriding one
  // of them leaves the other alone.
  CGRect contentRect(const CGRect& bounds) const;
  // Places the accessories and shows or hides them for the current state.
  void updateAccessories();
  void attachAccessory(const std::shared_ptr<UIView>& previous,
                       const std::shared_ptr<UIView>& view);
  // Asks the delegate for one change and applies it: `byteOffset` to the
  // end of the text becomes `replacement`. False when refused.
  bool applyChange(std::size_t byteOffset, const std::string& replacement);
  void clearButtonTapped();
  // Ends editing without asking the delegate.
  void endEditing();
  void textDidChange();

  std::optional<std::string> text_ = std::string();
  std::optional<NSAttributedString> attributedPlaceholder_;
  UIFont font_ = UIFont::systemFont(kDefaultFontSize);
  UIColor textColor_ = UIColor::black();
  NSTextAlignment textAlignment_ = NSTextAlignment::natural;
  UIControlContentVerticalAlignment contentVerticalAlignment_ =
      UIControlContentVerticalAlignment::center;
  UITextBorderStyle borderStyle_ = UITextBorderStyle::none;
  std::shared_ptr<UIView> leftView_;
  std::shared_ptr<UIView> rightView_;
  UITextFieldViewMode leftViewMode_ = UITextFieldViewMode::never;
  UITextFieldViewMode rightViewMode_ = UITextFieldViewMode::never;
  UITextFieldViewMode clearButtonMode_ = UITextFieldViewMode::never;
  std::shared_ptr<UIButton> clearButton_;
  UIReturnKeyType returnKeyType_ = UIReturnKeyType::default_;
  UIKeyboardType keyboardType_ = UIKeyboardType::default_;
  UITextAutocorrectionType autocorrectionType_ = UITextAutocorrectionType::default_;
  std::weak_ptr<UITextFieldDelegate> delegate_;
  bool editing_ = false;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_TEXT_FIELD_H_
