// UIButton: a control that shows a title and an image, side by side, over
// an optional background image. Titles, title colours, images and
// background images are set per control state; a state without its own
// value shows the normal state's (a combined state such as selected and
// highlighted counts as its own state). The button keeps titleLabel() and
// imageView() showing the values of its current state and lays them out in
// layoutSubviews(): the image, then the title, centred together in the
// bounds less contentEdgeInsets, each also moved by its own edge insets
// (the rectangle it is centred in is inset by them), both centred
// vertically. A title wider than the room left by the image is truncated.
// The two views are subviews only while they have something to show (a
// non-empty title, an image), behind any subviews added to the button.
// The intrinsic content size is the image and title sizes side by side
// plus contentEdgeInsets; the image and title edge insets do not count.
//
// Types: a custom button shows white titles (until a colour is set) in an
// 18-point system font; a system button shows titles in its tint colour
// (gray while disabled) in a 15-point system font and draws its images as
// templates in its tint colour. The system title colour follows the tint as
// it is when the state or content changes or the button moves.
//
// adjustsImageWhenHighlighted (custom buttons, on by default): while
// highlighted, an image that falls back to the normal state is drawn at half
// opacity.
//
// A button is an accessibility element with the button trait. Subclasses
// build on the protected constructor, which does all of this set-up.
// Main thread only.
#ifndef PLATFORM_UIKIT_BUTTON_H_
#define PLATFORM_UIKIT_BUTTON_H_

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/control.h"
#include "platform/uikit/image.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"

namespace uikit {

class UIButton : public UIControl {
 public:
  enum class ButtonType { custom, system };

  static constexpr double kCustomFontSize = 18;
  static constexpr double kSystemFontSize = 15;
  static constexpr double kHighlightedImageAlpha = 0.5;

  static std::shared_ptr<UIButton> create(const CGRect& frame = CGRect(),
                                          ButtonType type = ButtonType::custom);

  ButtonType buttonType() const { return type_; }

  // Setting none removes the state's own value. The getters give what the
  // state shows: its own value, else the normal state's.
  void setTitle(std::optional<std::string> title, State state);
  std::optional<std::string> title(State state) const;
  void setTitleColor(std::optional<UIColor> color, State state);
  // Falls back to the type's default colour when neither is set.
  UIColor titleColor(State state) const;
  void setImage(std::optional<UIImage> image, State state);
  std::optional<UIImage> image(State state) const;
  void setBackgroundImage(std::optional<UIImage> image, State state);
  std::optional<UIImage> backgroundImage(State state) const;

  std::optional<std::string> currentTitle() const { return title(state()); }
  UIColor currentTitleColor() const { return titleColor(state()); }
  std::optional<UIImage> currentImage() const { return image(state()); }
  std::optional<UIImage> currentBackgroundImage() const { return backgroundImage(state()); }

  // Always present; their text, colour and image are the button's to set
  // (other properties, such as the label's font, are the caller's).
  const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }

  UIEdgeInsets contentEdgeInsets() const { return contentEdgeInsets_; }
  void setContentEdgeInsets(const UIEdgeInsets& insets);
  UIEdgeInsets imageEdgeInsets() const { return imageEdgeInsets_; }
  void setImageEdgeInsets(const UIEdgeInsets& insets);
  UIEdgeInsets titleEdgeInsets() const { return titleEdgeInsets_; }
  void setTitleEdgeInsets(const UIEdgeInsets& insets);
  bool adjustsImageWhenHighlighted() const { return adjustsImageWhenHighlighted_; }
  void setAdjustsImageWhenHighlighted(bool adjusts);

  CGSize intrinsicContentSize() const override;
  CGSize sizeThatFits(CGSize size) const override;
  // Draws the current background image over the bounds.
  void draw(CGContext& context, const CGRect& rect) const override;

 protected:
  UIButton(const CGRect& frame, ButtonType type);

  void layoutSubviews() override;
  void stateDidChange() override;
  void didMoveToSuperview() override;

 private:
  template <typename T>
  using PerState = std::map<std::uint64_t, T>;

  template <typename T>
  static std::optional<T> lookUp(const PerState<T>& values, State state);
  template <typename T>
  void store(PerState<T>& values, std::optional<T> value, State state);

  // Brings the title label and image view in line with the current state.
  void updateContent();
  // The image and title as they are shown (zero when not shown).
  CGSize shownImageSize() const;
  CGSize shownTitleSize(double maxWidth) const;

  ButtonType type_;
  PerState<std::string> titles_;
  PerState<UIColor> titleColors_;
  PerState<UIImage> images_;
  PerState<UIImage> backgroundImages_;
  std::shared_ptr<UILabel> titleLabel_;
  std::shared_ptr<UIImageView> imageView_;
  UIEdgeInsets contentEdgeInsets_;
  UIEdgeInsets imageEdgeInsets_;
  UIEdgeInsets titleEdgeInsets_;
  bool adjustsImageWhenHighlighted_ = true;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_BUTTON_H_
