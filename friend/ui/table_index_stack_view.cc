/*
 * Builds the index column and maps touches onto it. setData() replaces every arranged subview with
 * an icon or a label per shown key and styles them through applyLook(). index() turns a touch's
 * height into a key, using only the stored list and indexHeight, which pins the first and last
 * centres 10 pt from the edges. setShouldSupportDarkMode() re-applies icons and colours but leaves
 * fonts as they are.
 */
#include "friend/ui/table_index_stack_view.h"

#include <cmath>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "friend/ui/table_index_view.h"
#include "platform/uikit/font.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"

namespace quoba::dudaruv::table_index {
namespace {

constexpr double kLetterFontSize = 10;
constexpr char kEntryColor[] = "pelto_gray600s";

}  // namespace

std::shared_ptr<StackView> StackView::create() {
  std::shared_ptr<StackView> stack(new StackView());
  stack->setAxis(uikit::UILayoutConstraintAxis::vertical);
  stack->setAlignment(uikit::UIStackViewAlignment::center);
  stack->setDistribution(uikit::UIStackViewDistribution::equalCentering);
  return stack;
}

void StackView::setData(std::optional<IndexData> data) {
  data_ = std::move(data);
  // Iterates a copy, so removing views cannot disturb the loop over the stack's own list.
  const std::vector<std::shared_ptr<uikit::UIView>> old = arrangedSubviews();
  for (const auto& view : old) view->removeFromSuperview();
  if (!data_) return;

  for (const auto& [key, entry] : *data_) {
    std::shared_ptr<uikit::UIView> view;
    if (entry.title == TableIndexView::star || entry.title == TableIndexView::dot) {
      auto icon = uikit::UIImageView::create();
      // The tag records which icon this is, so applyLook() can pick the image later without the
      // title.
      icon->setTag(entry.title == TableIndexView::star ? star : dot);
      icon->setContentMode(uikit::UIViewContentMode::center);
      view = icon;
    } else {
      auto label = uikit::UILabel::create();
      label->setText(entry.title);
      view = label;
    }
    addArrangedSubview(view);
    // Only the first and last views get a fixed 20 pt height; with equal-centring distribution
    // this puts their centres 10 pt inside the column's ends. A one-entry list meets both tests
    // but gets one constraint.
    if (arrangedSubviews().size() == 1 || arrangedSubviews().size() == data_->size()) {
      view->heightAnchor().constraintEqualToConstant(indexHeight)->setActive(true);
    }
  }
  // Fonts are set only here, where the labels are new.
  applyLook(true);
}

std::optional<std::int64_t> StackView::index(const uikit::UITouchSet& touches) const {
  if (touches.empty() || !data_ || data_->empty()) return std::nullopt;
  const double y = (*touches.begin())->location(this).y;
  const double span = bounds().height() - indexHeight;
  // A column too short to divide has no entry positions to map to.
  if (!(span > 0) || !std::isfinite(y)) return std::nullopt;

  // The list is non-empty here (checked above), so this subtraction cannot wrap.
  const auto last = static_cast<double>(data_->size() - 1);
  // Multiplying before dividing keeps a finger exactly half way between two
  // centres at exactly half an entry.
  const double position = std::round((y - indexHeight / 2) * last / span);
  // With h = 148 and 6 keys, span 128: y = 61.2 gives 51.2 × 5 / 128 = 2 (the third key), while y
  // = -10 gives -0.78, which rounds to -1 and maps to the top.
  if (position < 0) return TableIndexView::topIndex;
  auto shown = data_->begin();
  // A touch below the last centre rounds past the end and is clamped to the last key.
  std::advance(shown, static_cast<std::ptrdiff_t>(std::min(position, last)));
  return shown->first;
}

void StackView::setShouldSupportDarkMode(bool shouldSupportDarkMode) {
  shouldSupportDarkMode_ = shouldSupportDarkMode;
  applyLook(false);
}

void StackView::applyLook(bool withFont) {
  const auto color = SdkResource::UIColor(kEntryColor);
  const auto starIcon = SdkResource::UIImage("listIndexIcoFavorite");
  const auto dotIcon = SdkResource::UIImage("listIndexIcodot");
  for (const auto& view : arrangedSubviews()) {
    if (auto* label = dynamic_cast<uikit::UILabel*>(view.get())) {
      if (withFont) {
        label->setFont(uikit::UIFont::systemFont(kLetterFontSize, uikit::UIFontWeight::bold));
      }
      label->setTextColor(color);
    } else if (auto* icon = dynamic_cast<uikit::UIImageView*>(view.get())) {
      // Any icon whose tag is not `star` gets the dot image.
      icon->setImage(icon->tag() == star ? starIcon : dotIcon);
      icon->setTintColor(color);
    }
  }
}

}  // namespace quoba::dudaruv::table_index
