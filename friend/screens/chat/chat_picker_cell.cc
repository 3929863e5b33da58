/*
 * Implements the chat row: create() reads the popup flag and the tile count back from the reuse
 * identifier, builds the five subviews and activates the layout once through
 * addSubviewsConstraint(). setChat() fills the views and marks the row for layout.
 * layoutSubviews() then runs updateSubviewsConstraint(), which retunes the five stored constraints
 * from the chat type and the measured texts, with calculateTitleMaxWidth() capping the title. The
 * stored chat in pickerChat_ decides isOpenChat(), which the layout, the icon gaps and the
 * accessibility label all read. addSubviewsConstraint() must run before any update, because it
 * creates the constraints the updates change.
 */
#include "friend/screens/chat/chat_picker_cell.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "friend/api/localized_format.h"
#include "friend/api/sdk_resource.h"
#include "friend/data/hangul.h"
#include "friend/ui/picker_variant.h"
#include "friend/ui/select_mark.h"
#include "friend/ui/squircle.h"

namespace quoba::dudaruv {
namespace {

// Full-screen and popup values of the layout.
struct Metrics {
  double imageSide;
  double imageGap;  // image to icon, or to the title when there is no icon
  double iconSide;
  double iconTitleGap;
  double labelHeight;
  double markSide;
  double fontSize;
};

// Field order follows Metrics: image 41, gap 12, icon 16, icon-title gap 4, label height 19.5,
// mark 22, font 16.
constexpr Metrics kFullScreen = {41, 12, 16, 4, 19.5, 22, 16};
constexpr Metrics kPopup = {30, 8, 14, 3, 16.5, 18, 14};

constexpr double kEdgeInset = 16;
constexpr double kCountGap = 4;
constexpr double kMarkGap = 12;
constexpr double kTextWidthPadding = 2;
// Members a chat has beyond which the row shows the count.
constexpr std::int64_t kCountShownAbove = 2;

// Any popup flag other than true, including an unset one, gets the full-screen values.
const Metrics& metrics(bool popup) { return popup ? kPopup : kFullScreen; }

// Labels get the card colour as background and are hidden from accessibility, so the row itself
// stays the one element that is read.
std::shared_ptr<uikit::UILabel> rowLabel(double fontSize, const char* colour,
                                         const std::optional<uikit::UIColor>& background) {
  auto label = uikit::UILabel::create();
  label->setFont(uikit::UIFont::systemFont(fontSize));
  label->setTextAlignment(uikit::NSTextAlignment::left);
  label->setNumberOfLines(1);
  label->setTextColor(SdkResource::UIColor(colour));
  label->setBackgroundColor(background);
  label->setIsAccessibilityElement(false);
  return label;
}

// An unset text and an empty string both count as no text, so neither adds a count width or a
// label part.
bool hasText(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

// The value is clamped to 0..kMaxTiles, so a larger number after "#" still builds at most four
// tiles.
std::int64_t ChatPickerCell::tileCount(const std::optional<std::string>& reuseIdentifier) {
  return std::clamp<std::int64_t>(reuseIdentifierNumber(reuseIdentifier), 0, kMaxTiles);
}

// An own image always means one tile; otherwise members minus one, so 3 members give 2, 10 give 4,
// and no count gives clamp(-1, 1, 4) = 1.
std::int64_t ChatPickerCell::tileCount(const PickerChatViewModel& chat) {
  if (chat.imageUrl) return 1;
  return std::clamp<std::int64_t>(chat.memberCount.value_or(0) - 1, 1, kMaxTiles);
}

// For example, (true, 3) gives "_ChatPopupPickerCell#3", which tileCount() turns back into 3.
std::string ChatPickerCell::rowIdentifier(bool isPopupPicker, std::int64_t tiles) {
  return (isPopupPicker ? "_ChatPopupPickerCell#" : "_ChatCell#") + std::to_string(tiles);
}

// Registers 2 variants x 4 tile counts = 8 identifiers with one factory; each row learns its
// variant and tiles from the identifier it is created with.
void ChatPickerCell::registerRows(uikit::UITableView& table) {
  const auto makeRow =
      [](const std::string& identifier) -> std::shared_ptr<uikit::UITableViewCell> {
    return create(uikit::UITableViewCellStyle::default_, identifier);
  };
  for (const bool popup : {false, true}) {
    for (std::int64_t tiles = 1; tiles <= kMaxTiles; ++tiles) {
      table.register_(makeRow, rowIdentifier(popup, tiles));
    }
  }
}

std::shared_ptr<ChatPickerCell> ChatPickerCell::create(uikit::UITableViewCellStyle style,
                                                       std::optional<std::string> reuseIdentifier) {
  std::shared_ptr<ChatPickerCell> cell(new ChatPickerCell(style, std::move(reuseIdentifier)));
  cell->installContentView();
  // The popup flag must be set before metrics() and cardColor() are read just below, or a popup
  // row would take the full-screen sizes.
  cell->isPopupPicker_ = isPopupPickerReuseIdentifier(cell->reuseIdentifier());
  const Metrics& m = metrics(cell->popup());
  const auto background = cardColor(cell->popup());
  const auto& content = cell->contentView();
  cell->isEnableSelect_ = true;
  cell->setSelectionStyle(uikit::UITableViewCellSelectionStyle::none);
  content->setBackgroundColor(background);

  cell->profileImageView_ =
      ProfileImageView::create(uikit::CGRect(), tileCount(cell->reuseIdentifier()));
  cell->profileImageView_->setContentMode(uikit::UIViewContentMode::scaleAspectFit);
  content->addSubview(cell->profileImageView_);

  cell->chatTypeIconImageView_ = uikit::UIImageView::create();
  cell->chatTypeIconImageView_->setContentMode(uikit::UIViewContentMode::scaleAspectFit);
  content->addSubview(cell->chatTypeIconImageView_);

  cell->chatTitleLabel_ = rowLabel(m.fontSize, "pelto_gray900s", background);
  content->addSubview(cell->chatTitleLabel_);
  cell->chatMemberCountLabel_ = rowLabel(m.fontSize, "pelto_gray500s", background);
  content->addSubview(cell->chatMemberCountLabel_);

  cell->selectButtonImageView_ = uikit::UIImageView::create();
  cell->selectButtonImageView_->setBackgroundColor(background);
  cell->selectButtonImageView_->setContentMode(uikit::UIViewContentMode::scaleAspectFill);
  content->addSubview(cell->selectButtonImageView_);

  // The mark shows off from the start, and addSubviewsConstraint() runs only after all five views
  // are in the content view, since its constraints tie them to it and to each other.
  cell->updateSelectButtonStatus(SelectButtonStatus::off);
  cell->addSubviewsConstraint();
  cell->setIsAccessibilityElement(true);
  cell->setAccessibilityTraits(uikit::UIAccessibilityTraits::button);
  return cell;
}

bool ChatPickerCell::isOpenChat() const {
  return pickerChat_ && pickerChat_->chatType == PickerChatType::open;
}

void ChatPickerCell::addSubviewsConstraint() {
  const Metrics& m = metrics(popup());
  const auto& content = contentView();
  const auto& image = profileImageView_;
  const auto& icon = chatTypeIconImageView_;
  const auto& title = chatTitleLabel_;
  const auto& count = chatMemberCountLabel_;
  const auto& mark = selectButtonImageView_;
  std::vector<std::shared_ptr<uikit::NSLayoutConstraint>> constraints;
  for (const auto& view :
       std::vector<std::shared_ptr<uikit::UIView>>{image, icon, title, count, mark}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    constraints.push_back(view->centerYAnchor().constraint(content->centerYAnchor()));
  }

  // The five constraints stored here are the only ones later changed; the icon starts with the
  // open-chat gap and width until the first layout pass sets them for the actual chat.
  chatTypeIconImageViewLeadingAnchorConstraint_ =
      icon->leadingAnchor().constraint(image->trailingAnchor(), m.imageGap);
  chatTypeIconImageViewWidthAnchorConstraint_ =
      icon->widthAnchor().constraintEqualToConstant(m.iconSide);
  chatTitleLabelLeadingAnchorConstraint_ =
      title->leadingAnchor().constraint(icon->trailingAnchor(), m.iconTitleGap);
  // Widths measured here come from whatever text the labels hold at creation; every layout pass
  // measures them again.
  chatTitleLabelWidthAnchorConstraint_ = title->widthAnchor().constraintEqualToConstant(
      getTextLabelWidth(title->text(), title->font()));
  chatMemberCountLabelWidthAnchorConstraint_ = count->widthAnchor().constraintEqualToConstant(
      getTextLabelWidth(count->text(), count->font()));

  // Horizontal chain: edge, image, icon, title, count; the mark is pinned only to the trailing
  // edge, so the title's width cap is what keeps the count clear of it.
  constraints.insert(constraints.end(),
                     {
                         image->leadingAnchor().constraint(content->leadingAnchor(), kEdgeInset),
                         image->widthAnchor().constraintEqualToConstant(m.imageSide),
                         image->heightAnchor().constraintEqualToConstant(m.imageSide),

                         chatTypeIconImageViewLeadingAnchorConstraint_,
                         chatTypeIconImageViewWidthAnchorConstraint_,
                         icon->heightAnchor().constraintEqualToConstant(m.iconSide),

                         chatTitleLabelLeadingAnchorConstraint_,
                         chatTitleLabelWidthAnchorConstraint_,
                         title->heightAnchor().constraintEqualToConstant(m.labelHeight),

                         chatMemberCountLabelWidthAnchorConstraint_,
                         count->leadingAnchor().constraint(title->trailingAnchor(), kCountGap),
                         count->heightAnchor().constraintEqualToConstant(m.labelHeight),

                         mark->trailingAnchor().constraint(content->trailingAnchor(), -kEdgeInset),
                         mark->widthAnchor().constraintEqualToConstant(m.markSide),
                         mark->heightAnchor().constraintEqualToConstant(m.markSide),
                     });
  uikit::NSLayoutConstraint::activate(constraints);
}

void ChatPickerCell::updateSubviewsConstraint() {
  // A changed constant asks the row for another layout pass; an unchanged
  // one changes nothing, so the pass settles.
  const Metrics& m = metrics(popup());
  const bool open = isOpenChat();
  // For any other chat, the icon's gap and width collapse to 0 and the title's gap becomes
  // imageGap, so the title starts where the icon would.
  chatTypeIconImageViewLeadingAnchorConstraint_->setConstant(open ? m.imageGap : 0);
  chatTypeIconImageViewWidthAnchorConstraint_->setConstant(open ? m.iconSide : 0);
  chatTitleLabelLeadingAnchorConstraint_->setConstant(open ? m.iconTitleGap : m.imageGap);
  chatTitleLabelWidthAnchorConstraint_->setConstant(
      calculateTitleMaxWidth(getTextLabelWidth(chatTitleLabel_->text(), chatTitleLabel_->font())));
  chatMemberCountLabelWidthAnchorConstraint_->setConstant(
      getTextLabelWidth(chatMemberCountLabel_->text(), chatMemberCountLabel_->font()));
}

// Full-screen example: left = 41 + 16 + 12 = 69 and right = 22 + 12 + 16 = 50; in a 375-wide row
// that leaves 256, an open chat takes away 16 + 4, and a count measuring 16 with its 4 gap takes
// away 20, so room = 216.
double ChatPickerCell::calculateTitleMaxWidth(double titleWidth) const {
  const Metrics& m = metrics(popup());
  const double left = m.imageSide + kEdgeInset + m.imageGap;
  const double right = m.markSide + kMarkGap + kEdgeInset;
  const double openPart = isOpenChat() ? m.iconSide + m.iconTitleGap : 0;
  const auto& countText = chatMemberCountLabel_->text();
  const double countPart =
      hasText(countText) ? getTextLabelWidth(countText, chatMemberCountLabel_->font()) + kCountGap
                         : 0;
  // The content view's current frame is used, so the cap is only right after the superclass layout
  // has sized it.
  const double room = contentView()->frame().width() - left - right - openPart - countPart;
  // A row too narrow for the fixed parts gives the title no width rather
  // than a negative one.
  return std::max(0.0, std::min(titleWidth, room));
}

double ChatPickerCell::getTextLabelWidth(const std::optional<std::string>& text,
                                         const std::optional<uikit::UIFont>& font) const {
  if (!text || !font) return 0;
  // The 2-point padding is added after measuring: a text measuring 30 gets a width of 32.
  return getLabelWidth(*text, *font) + kTextWidthPadding;
}

void ChatPickerCell::updateSelectButtonStatus(SelectButtonStatus status) {
  showSelectButtonStatus(*selectButtonImageView_, status);
}

void ChatPickerCell::updateSquircleMask() {
  makeSquircleShapeWithPath(*profileImageView_, 1, true, SdkResource::UIColor("pelto_gray150a"),
                            ProfileImageView::kBorderWidth, true);
}

void ChatPickerCell::selectChat() {
  // Which picked mark is shown follows pickerMode_, so the mode must be set before a chat is
  // filled or selected.
  updateSelectButtonStatus(selectButtonStatusForPick(pickerMode_));
}

void ChatPickerCell::deselectChat() { updateSelectButtonStatus(SelectButtonStatus::off); }

void ChatPickerCell::setChat(const PickerChatViewModel& pickerChat) {
  pickerChat_ = pickerChat;

  // Every tile starts empty, so nothing of an earlier chat stays.
  profileImageView_->resetImageViews();
  if (pickerChat.imageUrl) {
    profileImageView_->setImageUrls(std::vector<foundation::URL>{*pickerChat.imageUrl});
  } else if (pickerChat.memberCount) {
    // Passing the member count as well lets the composite fill the places that have no member
    // picture with default ones.
    profileImageView_->setImageUrls(pickerChat.displayMemberImages, *pickerChat.memberCount);
  } else {
    // Without a member count there are no places to give default pictures:
    // a chat without member pictures keeps its tiles empty.
    profileImageView_->setImageUrls(pickerChat.displayMemberImages);
  }

  chatTitleLabel_->setText(pickerChat.title);
  // alwaysOriginal keeps the icon's own colours instead of tinting it; any other chat type gets no
  // image.
  chatTypeIconImageView_->setImage(
      pickerChat.chatType == PickerChatType::open
          ? SdkResource::UIImage("friendspickerIcoChattypeOpenchat",
                                 uikit::UIImageRenderingMode::alwaysOriginal)
          : std::nullopt);
  chatMemberCountLabel_->setText(
      pickerChat.memberCount && *pickerChat.memberCount > kCountShownAbove
          ? std::optional<std::string>(std::to_string(*pickerChat.memberCount))
          : std::nullopt);

  if (pickerChat.selected) {
    selectChat();
  } else {
    deselectChat();
  }
  // The new texts change the measured widths, and the layout pass this requests applies them
  // through updateSubviewsConstraint().
  setNeedsLayout();
}

void ChatPickerCell::disableSelect(const std::optional<std::string>&) {
  profileImageView_->setAlpha(kDisabledAlpha);
  chatTitleLabel_->setAlpha(kDisabledAlpha);
  isEnableSelect_ = false;
  // The constraints are updated directly here, without waiting for a layout pass.
  updateSubviewsConstraint();
}

void ChatPickerCell::enableSelect() {
  profileImageView_->setAlpha(1);
  chatTitleLabel_->setAlpha(1);
  isEnableSelect_ = true;
  updateSubviewsConstraint();
}

std::optional<std::string> ChatPickerCell::accessibilityLabel() const {
  std::string label;
  if (const auto& title = chatTitleLabel_->text(); hasText(title)) label = *title;
  if (const auto& count = chatMemberCountLabel_->text(); hasText(count)) {
    // The count text is passed into the localized member-count unit format and joined with ", "
    // after the title.
    label +=
        ", " +
        formatLocalized(
            SdkResource::LocalizedString("accessibility_member_count_unit").value_or(""), *count);
  }
  if (isOpenChat()) {
    label += ", " + SdkResource::LocalizedString("accessibility_open_chat").value_or("");
  }
  return label;
}

// pickerChat_ is left as it was, so isOpenChat() keeps answering for the previous chat until the
// next setChat().
void ChatPickerCell::prepareForReuse() {
  UITableViewCell::prepareForReuse();
  profileImageView_->resetImageViews();
  chatTypeIconImageView_->setImage(std::nullopt);
  chatTitleLabel_->setText(std::nullopt);
  chatMemberCountLabel_->setText(std::nullopt);
  // A reused row switches to multi mode, while a newly created row starts in single mode, so the
  // screen sets the mode after dequeuing.
  pickerMode_ = PickerMode::multi;
  updateSelectButtonStatus(SelectButtonStatus::off);
  enableSelect();
}

void ChatPickerCell::layoutSubviews() {
  // The superclass runs first, so the content view's frame is current when
  // calculateTitleMaxWidth() reads its width.
  UITableViewCell::layoutSubviews();
  updateSubviewsConstraint();
}

}  // namespace quoba::dudaruv
