/*
 * Builds the profile badge from a clear background view, pinned to the composite, that holds a
 * fixed number of square tiles. The tiles are placed by tile count and sized on every layout pass
 * from the composite's width. The background carries one squircle mask and border. Pictures reach
 * the tiles from URLs through each tile's quoba() loader, or as default pictures picked by a
 * uuid's hash or by a random seed. Any picture set here first supersedes the tile's pending loads,
 * so a tile shows its latest request.
 */
#include "friend/ui/profile_image_view.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "friend/api/sdk_resource.h"
#include "friend/data/hangul.h"
#include "friend/ui/quoba_image_cache.h"
#include "friend/ui/squircle.h"
#include "platform/uikit/screen.h"

namespace quoba::dudaruv {
namespace {

constexpr std::size_t kMaxTiles = 4;
constexpr char kBorderColorName[] = "pelto_gray150a";
constexpr const char* kDefaultPictures[] = {
    "friendspickerImgProfile01", "friendspickerImgProfile02", "friendspickerImgProfile03"};

// The last four of `urls` when there are more.
std::vector<foundation::URL> lastFour(const std::vector<foundation::URL>& urls) {
  // Six URLs give skip 2 and keep URLs 3 to 6 in order, so tile 0 gets the third.
  const std::size_t skip = urls.size() > kMaxTiles ? urls.size() - kMaxTiles : 0;
  return std::vector<foundation::URL>(urls.begin() + static_cast<std::ptrdiff_t>(skip), urls.end());
}

}  // namespace

// The display type is ignored, so friends and chats share one table.
double ProfileImageView::imageScale(DisplayType, std::int64_t count) {
  switch (count) {
    case 1:
      return 1.0;
    case 2:
      return 0.62;
    case 3:
      return 0.52;
    case 4:
      return 0.48;
    default:
      return 1.0;
  }
}

ProfileImageView::ProfileImageView(const uikit::CGRect& frame) : UIView(frame) {}

std::shared_ptr<ProfileImageView> ProfileImageView::create(const uikit::CGRect& frame,
                                                           std::int64_t imageCount) {
  std::shared_ptr<ProfileImageView> view(new ProfileImageView(frame));
  if (auto color = SdkResource::UIColor(kBorderColorName)) view->borderColor_ = *color;
  // A negative count is clamped to zero, giving a composite with no tiles.
  view->initViews(std::max<std::int64_t>(imageCount, 0));
  return view;
}

void ProfileImageView::initViews(std::int64_t imageCount) {
  profileImageBackgroundView_ = uikit::UIView::create(uikit::CGRect());
  profileImageBackgroundView_->setBackgroundColor(uikit::UIColor::clear());
  for (std::int64_t i = 0; i < imageCount; ++i) {
    auto tile = ElementImageView::create(uikit::CGRect());
    // Tiles take the composite's content mode at creation; setContentMode() keeps them in step
    // later.
    tile->setContentMode(contentMode());
    profileImageBackgroundView_->addSubview(tile);
    imageViews_.push_back(std::move(tile));
  }
  addSubview(profileImageBackgroundView_);
  addSubviewsConstraint();
}

void ProfileImageView::addSubviewsConstraint() {
  using uikit::NSLayoutConstraint;
  const auto& background = profileImageBackgroundView_;
  background->setTranslatesAutoresizingMaskIntoConstraints(false);
  NSLayoutConstraint::activate({
      background->topAnchor().constraint(topAnchor()),
      background->leadingAnchor().constraint(leadingAnchor()),
      background->trailingAnchor().constraint(trailingAnchor()),
      background->bottomAnchor().constraint(bottomAnchor()),
  });

  // Where each tile sits, by tile count (leading = left to right).
  enum class Spot { centre, topLeading, topTrailing, bottomLeading, bottomTrailing, topCentre };
  // Indexed by count - 1. With zero tiles the loop below never runs, so no row is read.
  static const std::vector<Spot> kSpots[] = {
      {Spot::centre},
      {Spot::topLeading, Spot::bottomTrailing},
      {Spot::bottomLeading, Spot::bottomTrailing, Spot::topCentre},
      {Spot::topLeading, Spot::topTrailing, Spot::bottomLeading, Spot::bottomTrailing},
  };
  const std::size_t count = imageViews_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto& tile = imageViews_[i];
    tile->setTranslatesAutoresizingMaskIntoConstraints(false);
    // More than four tiles: every tile centred.
    const Spot spot = count <= kMaxTiles ? kSpots[count - 1][i] : Spot::centre;
    const bool top =
        spot == Spot::topLeading || spot == Spot::topTrailing || spot == Spot::topCentre;
    const bool bottom = spot == Spot::bottomLeading || spot == Spot::bottomTrailing;
    const bool leading = spot == Spot::topLeading || spot == Spot::bottomLeading;
    const bool trailing = spot == Spot::topTrailing || spot == Spot::bottomTrailing;
    NSLayoutConstraint::activate({
        leading    ? tile->leadingAnchor().constraint(background->leadingAnchor())
        : trailing ? tile->trailingAnchor().constraint(background->trailingAnchor())
                   : tile->centerXAnchor().constraint(background->centerXAnchor()),
        top      ? tile->topAnchor().constraint(background->topAnchor())
        : bottom ? tile->bottomAnchor().constraint(background->bottomAnchor())
                 : tile->centerYAnchor().constraint(background->centerYAnchor()),
    });
  }
  // With two or three tiles, each tile after the first is drawn over its
  // neighbour. The outline cuts the neighbour's face short of the tile's
  // rounded face but not of its square corner, which would show as a wedge
  // of another picture inside the neighbour's face: such a tile clips itself
  // to its own face.
  if (count == 2 || count == 3) {
    for (std::size_t i = 1; i < count; ++i) imageViews_[i]->setClipsToOwnFace(true);
  }
  for (const auto& tile : imageViews_) {
    // Sides start at 0; the first layout pass gives them their real size through
    // updateSubviewsConstraint().
    tile->setWidthConstraint(tile->widthAnchor().constraintEqualToConstant(0));
    tile->setHeightConstraint(tile->heightAnchor().constraintEqualToConstant(0));
    NSLayoutConstraint::activate({tile->widthConstraint(), tile->heightConstraint()});
  }
}

double ProfileImageView::getElementViewWidth() const {
  // The threshold is read from the frame width, while the side is computed from the bounds width.
  const double scale = imageScale(profileDisplay_, static_cast<std::int64_t>(imageViews_.size()));
  const double width = bounds().size.width;
  // Four tiles at width 100: 0.48 x 100 x 1.02 = 48.96, rounded up to 49; at width 90 the side
  // stays 0.48 x 90 = 43.2.
  if (frame().size.width > kRoundingWidth) return std::ceil(scale * width * 1.02);
  return scale * width;
}

void ProfileImageView::updateSubviewsConstraint() {
  // setConstant() asks for another pass only when the side changed, so the
  // layout settles after one more pass.
  const double side = getElementViewWidth();
  for (const auto& tile : imageViews_) {
    tile->widthConstraint()->setConstant(side);
    tile->heightConstraint()->setConstant(side);
  }
}

void ProfileImageView::layoutSubviews() {
  UIView::layoutSubviews();
  // Runs after the superclass pass so the sides follow the width just laid out; the mask is then
  // rebuilt with refresh on every pass.
  updateSubviewsConstraint();
  updateSquircleMask(true);
}

void ProfileImageView::updateSquircleMask(bool refresh) {
  // The tile count sets the outline's shape, and the border is drawn at kBorderWidth in
  // borderColor_.
  makeSquircleShapeWithPath(*profileImageBackgroundView_,
                            static_cast<std::int64_t>(imageViews_.size()), true, borderColor_,
                            kBorderWidth, refresh);
}

void ProfileImageView::setContentMode(uikit::UIViewContentMode mode) {
  UIView::setContentMode(mode);
  for (const auto& tile : imageViews_) tile->setContentMode(mode);
}

std::optional<uikit::UIImage> ProfileImageView::image() const {
  if (imageViews_.empty()) return std::nullopt;
  // Only tile 0 is reported, even when more tiles show pictures.
  return imageViews_.front()->image();
}

void ProfileImageView::resetImageViews() {
  for (std::size_t i = 0; i < imageViews_.size(); ++i) setTileImage(i, std::nullopt);
}

std::size_t ProfileImageView::loadUrls(const std::vector<foundation::URL>& urls) {
  const std::vector<foundation::URL> kept = lastFour(urls);
  // The completion holds the composite weakly, so a released composite is not kept alive and its
  // tiles still receive the picture.
  const std::weak_ptr<ProfileImageView> weakSelf =
      std::static_pointer_cast<ProfileImageView>(shared());
  for (std::size_t i = 0; i < kept.size() && i < imageViews_.size(); ++i) {
    // i is captured by value, so each completion marks only the tile it loaded for layout.
    quoba(imageViews_[i]).setImage(kept[i], [weakSelf, i](QuobaImageCacheResult) {
      if (auto self = weakSelf.lock()) self->imageViews_[i]->setNeedsLayout();
    });
  }
  // Counts the URLs kept, not the tiles filled, so it may exceed the tile count.
  return kept.size();
}

void ProfileImageView::setImageUrls(const std::optional<std::vector<foundation::URL>>& urls) {
  if (urls) loadUrls(*urls);
}

void ProfileImageView::setImageUrls(const std::optional<std::vector<foundation::URL>>& urls,
                                    std::int64_t userCount) {
  // One URL, three members, four tiles: loaded 1, limit 3, so tiles 1 and 2 get defaults and tile
  // 3 is untouched. A negative userCount gives a negative limit and no defaults.
  const std::int64_t limit = std::min<std::int64_t>(userCount, kMaxTiles);
  // Unlike the one-argument overload, no list still lets the member places below get defaults.
  const std::size_t loaded = loadUrls(urls.value_or(std::vector<foundation::URL>()));
  for (std::int64_t place = static_cast<std::int64_t>(loaded); place < limit; ++place) {
    const auto index = static_cast<std::size_t>(place);
    if (index >= imageViews_.size()) break;
    setTileImage(index, randomProfileImage(std::nullopt));
    setNeedsLayout();
  }
}

void ProfileImageView::setRandomProfileImage(const std::optional<std::string>& uuid) {
  if (imageViews_.empty()) return;
  setTileImage(0, randomProfileImage(uuid));
  setNeedsLayout();
}

std::optional<uikit::UIImage> ProfileImageView::randomProfileImage(
    const std::optional<std::string>& uuid) const {
  // The seed modulo 3 picks one of the three names. Any style other than light, unspecified
  // included, takes the Dark picture.
  const std::uint32_t pick = getProfileImageSeed(uuid) % 3;
  const bool light = uikit::UIScreen::main().traitCollection().userInterfaceStyle ==
                     uikit::UIUserInterfaceStyle::light;
  const std::string name = std::string(kDefaultPictures[pick]) + (light ? "Light" : "Dark");
  return SdkResource::UIImage(name, uikit::UIImageRenderingMode::alwaysOriginal);
}

std::uint32_t ProfileImageView::getProfileImageSeed(const std::optional<std::string>& uuid) const {
  if (uuid) return hashCode(*uuid);
  // Seeded once per thread from random_device; only used when there is no uuid, so such picks
  // differ between calls.
  static thread_local std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<std::uint32_t>()(generator);
}

void ProfileImageView::setTileImage(std::size_t index, std::optional<uikit::UIImage> image) {
  const auto& tile = imageViews_[index];
  // Superseding comes first so a load still under way cannot replace the picture set here.
  supersedeImageLoads(*tile);
  tile->setImage(std::move(image));
}

}  // namespace quoba::dudaruv
