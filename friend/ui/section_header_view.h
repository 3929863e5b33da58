// SectionHeaderView: the header of a picker list's section. A section title
// in small grey text under a separator strip (a LineView) that has height
// and shows its line only while shouldShowLine() holds.
//
// The variant comes from the reuse identifier at creation: one containing
// "popuppicker" in any letter case gives the popup variant. Full screen /
// popup: card colour "pelto_white000s" / "pelto_gray001s" behind
// everything; title in the system font of 12 / 11 pt, "pelto_gray600s",
// one line, left-aligned, 16 pt from the leading edge and 12 pt high; the
// strip 12 / 8 pt high while its line shows, else 0; the title 15 / 11 pt
// below the strip. The title has no width constraint: it is as wide as its
// text.
//
// showLine() and hideLine() change the line and the flag at once; the strip
// takes its new height at the header's next layout pass (every pass brings
// the strip's height constraint up to date). prepareForReuse() clears the
// title and hides the line.
//
// The header owns its title and strip. Main thread only; made by the
// table view through the factory a screen registers.
#ifndef FRIEND_UI_SECTION_HEADER_VIEW_H_
#define FRIEND_UI_SECTION_HEADER_VIEW_H_

#include <memory>
#include <optional>
#include <string>

#include "friend/ui/line_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/table_view_header_footer_view.h"

namespace quoba::dudaruv {

class SectionHeaderView : public uikit::UITableViewHeaderFooterView {
 public:
  static constexpr double kLineHeight = 12;
  static constexpr double kPopupLineHeight = 8;
  static constexpr double kTitleGap = 15;
  static constexpr double kPopupTitleGap = 11;
  static constexpr double kTitleLeading = 16;
  static constexpr double kTitleHeight = 12;

  static std::shared_ptr<SectionHeaderView> create(std::optional<std::string> reuseIdentifier);

  std::optional<bool> isPopupPicker() const { return isPopupPicker_; }
  void setIsPopupPicker(std::optional<bool> isPopupPicker) { isPopupPicker_ = isPopupPicker; }
  // The views and constraints are present from creation on.
  const std::shared_ptr<uikit::UILabel>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<LineView>& lineView() const { return lineView_; }
  const std::shared_ptr<uikit::NSLayoutConstraint>& lineViewHeightConstraint() const {
    return lineViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& lineViewLeadingConstraint() const {
    return lineViewLeadingConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& lineViewTrailingConstraint() const {
    return lineViewTrailingConstraint_;
  }
  bool shouldShowLine() const { return shouldShowLine_; }
  void setShouldShowLine(bool shouldShowLine) { shouldShowLine_ = shouldShowLine; }

  // Builds the strip's and the title's constraints; creation calls it once.
  virtual void addSubviewsConstraint();
  // Brings the strip's height to getLineViewHeight(); every layout pass
  // calls it.
  virtual void updateSubviewsConstraint();
  // 0 while the line is hidden, else 12 (popup 8).
  virtual double getLineViewHeight() const;
  virtual void showLine();
  virtual void hideLine();

  void prepareForReuse() override;

 protected:
  explicit SectionHeaderView(std::optional<std::string> reuseIdentifier)
      : UITableViewHeaderFooterView(std::move(reuseIdentifier)) {}

  void layoutSubviews() override;

 private:
  bool popup() const { return isPopupPicker_ == true; }

  std::optional<bool> isPopupPicker_;
  std::shared_ptr<uikit::UILabel> titleLabel_;
  std::shared_ptr<LineView> lineView_;
  std::shared_ptr<uikit::NSLayoutConstraint> lineViewHeightConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> lineViewLeadingConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> lineViewTrailingConstraint_;
  bool shouldShowLine_ = false;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_SECTION_HEADER_VIEW_H_
