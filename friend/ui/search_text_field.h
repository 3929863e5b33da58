// SearchTextField: the text field of every picker screen's search bar. A
// plain UITextField with three geometry rules of its own: the text area,
// both for showing and for editing the text, begins 14 pt right of the
// platform's and ends 16 pt left of its right edge (so it is 30 pt
// narrower), and the clear button sits 6 pt further left than the
// platform's. Every rectangle is derived afresh from the platform's for the
// same bounds; nothing is clamped or snapped, so a platform rectangle
// narrower than 30 pt gives a negative width, passed on as it is.
//
// Everything else (colours, placeholder, font, clear-button look, delegate,
// actions) is set by whoever creates the field. The field holds no state of
// its own. Main thread only.
#ifndef FRIEND_UI_SEARCH_TEXT_FIELD_H_
#define FRIEND_UI_SEARCH_TEXT_FIELD_H_

#include <memory>

#include "platform/uikit/geometry.h"
#include "platform/uikit/text_field.h"

namespace quoba::dudaruv {

class SearchTextField : public uikit::UITextField {
 public:
  static constexpr double kTextLeftInset = 14;
  static constexpr double kTextRightInset = 16;
  static constexpr double kClearButtonShift = 6;

  // The screens pass a zero frame and place the field with constraints.
  static std::shared_ptr<SearchTextField> create(const uikit::CGRect& frame = uikit::CGRect());

  uikit::CGRect textRect(const uikit::CGRect& bounds) const override;
  uikit::CGRect editingRect(const uikit::CGRect& bounds) const override;
  uikit::CGRect clearButtonRect(const uikit::CGRect& bounds) const override;

 protected:
  explicit SearchTextField(const uikit::CGRect& frame) : UITextField(frame) {}
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_SEARCH_TEXT_FIELD_H_
