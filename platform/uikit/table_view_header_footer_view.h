// UITableViewHeaderFooterView: a reusable section header or footer. Like a
// cell it holds a contentView that fills it, is made by the factory
// registered for its reuse identifier, recycled by the table (with
// prepareForReuse() before it is handed out again) and laid out by the table
// as its own layout root at the table's width and the section's header or
// footer height.
//
// Subclasses construct through their own create(), which calls
// installContentView() right after construction and before their own
// set-up. Main thread only.
#ifndef PLATFORM_UIKIT_TABLE_VIEW_HEADER_FOOTER_VIEW_H_
#define PLATFORM_UIKIT_TABLE_VIEW_HEADER_FOOTER_VIEW_H_

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/view.h"

namespace uikit {

class UITableViewHeaderFooterView : public UIView {
 public:
  static std::shared_ptr<UITableViewHeaderFooterView> create(
      std::optional<std::string> reuseIdentifier);

  const std::shared_ptr<UIView>& contentView() const { return contentView_; }
  const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }

  // Runs before the table hands out a recycled view; the base does nothing.
  virtual void prepareForReuse();

  void describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const override;

 protected:
  explicit UITableViewHeaderFooterView(std::optional<std::string> reuseIdentifier);

  // Adds contentView pinned to the view's edges; once, from create().
  void installContentView();

 private:
  std::shared_ptr<UIView> contentView_;
  std::optional<std::string> reuseIdentifier_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_TABLE_VIEW_HEADER_FOOTER_VIEW_H_
