// SectionFooterView: the separator at the bottom of a picker list's
// section. A LineView strip 0.5 pt high whose bottom lies 0.6 pt above the
// footer's, across the footer's width (its line inset 16 pt from each side),
// on the card colour of the variant.
//
// The variant comes from the reuse identifier at creation, as for
// SectionHeaderView. A new footer shows its line; prepareForReuse() hides
// it, so a reused footer shows none until its user calls
// lineView()->showLine() again.
//
// The footer owns its strip. Main thread only.
#ifndef FRIEND_UI_SECTION_FOOTER_VIEW_H_
#define FRIEND_UI_SECTION_FOOTER_VIEW_H_

#include <memory>
#include <optional>
#include <string>

#include "friend/ui/line_view.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/table_view_header_footer_view.h"

namespace quoba::dudaruv {

class SectionFooterView : public uikit::UITableViewHeaderFooterView {
 public:
  static constexpr double kStripHeight = 0.5;
  static constexpr double kStripBottomGap = 0.6;

  static std::shared_ptr<SectionFooterView> create(std::optional<std::string> reuseIdentifier);

  std::optional<bool> isPopupPicker() const { return isPopupPicker_; }
  void setIsPopupPicker(std::optional<bool> isPopupPicker) { isPopupPicker_ = isPopupPicker; }
  // The strip and its constraints are present from creation on.
  const std::shared_ptr<LineView>& lineView() const { return lineView_; }
  const std::shared_ptr<uikit::NSLayoutConstraint>& lineViewLeadingConstraint() const {
    return lineViewLeadingConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& lineViewTrailingConstraint() const {
    return lineViewTrailingConstraint_;
  }

  // Builds the strip's constraints; creation calls it once.
  virtual void addSubviewsConstraint();

  void prepareForReuse() override;

 protected:
  explicit SectionFooterView(std::optional<std::string> reuseIdentifier)
      : UITableViewHeaderFooterView(std::move(reuseIdentifier)) {}

 private:
  std::optional<bool> isPopupPicker_;
  std::shared_ptr<LineView> lineView_;
  std::shared_ptr<uikit::NSLayoutConstraint> lineViewLeadingConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> lineViewTrailingConstraint_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_SECTION_FOOTER_VIEW_H_
