// ProfileImageView: the profile badge of the picker screens. One to four
// square picture tiles inside one squircle outline with a thin border: one
// tile for a friend row or a picked-friend chip, one per member picture (up
// to four) for a chat row.
//
// The composite owns a background view (pinned to its edges, clear) that
// holds the tiles, index 0 first, and carries the squircle mask and border
// (makeSquircleShapeWithPath, count = number of tiles, 0.5-point border in
// "pelto_gray150a", the platform gray when the bundle lacks it). On every
// layout pass it sizes the tiles from its own width and renews the mask:
//
//   side s = scale(n) x width, and above 90 points of frame width
//            s = ceil(scale(n) x width x 1.02);  scale 1, 0.62, 0.52, 0.48
//            for 1 to 4 tiles (imageScale())
//   1 tile    centred
//   2 tiles   0 top leading, 1 bottom trailing (drawn over 0)
//   3 tiles   0 bottom leading, 1 bottom trailing, 2 top centre (over both)
//   4 tiles   the four corners
// More than four tiles are sized and centred. With two or three tiles each
// tile after the first, drawn over its neighbour, is also clipped to its own
// one-face squircle, so its square corner never shows inside the
// neighbour's face.
//
// Pictures: setImageUrls() loads URL i into tile i through the tile's
// quoba() wrapper (memory hit at once, else on the main queue);
// setRandomProfileImage() puts a default picture, chosen by the uuid, into
// tile 0. The latest request of a tile wins: resetImageViews(), a default
// picture and a newer URL all supersede a tile's loads under way, so a
// reused row never shows an older, slower load's picture.
//
// Default pictures are "friendspickerImgProfile01" to "...03" from the
// resource bundle, with "Light" appended when the main screen's appearance
// is light and "Dark" otherwise, drawn in their own colours. The pick is
// getProfileImageSeed(uuid) % 3: hashCode(uuid), or a random value when
// there is no uuid.
//
// Main thread only. The tile count is fixed at creation.
#ifndef FRIEND_UI_PROFILE_IMAGE_VIEW_H_
#define FRIEND_UI_PROFILE_IMAGE_VIEW_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/ui/element_image_view.h"
#include "platform/foundation/url.h"
#include "platform/uikit/color.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/image.h"
#include "platform/uikit/view.h"

namespace quoba::dudaruv {

class ProfileImageView : public uikit::UIView {
 public:
  // Which scale table applies; both give the same scales today.
  enum class DisplayType { friends, chats };

  static constexpr double kBorderWidth = 0.5;
  // Above this frame width the tile side grows by 2 % and rounds up.
  static constexpr double kRoundingWidth = 90;

  // The tile scale for `count` tiles; 1 for a count outside 1...4.
  static double imageScale(DisplayType display, std::int64_t count);

  // Builds the composite with `imageCount` tiles (a negative count gives
  // none) and no picture shown.
  static std::shared_ptr<ProfileImageView> create(const uikit::CGRect& frame = uikit::CGRect(),
                                                  std::int64_t imageCount = 1);

  const std::shared_ptr<uikit::UIView>& profileImageBackgroundView() const {
    return profileImageBackgroundView_;
  }
  const std::vector<std::shared_ptr<ElementImageView>>& imageViews() const { return imageViews_; }
  DisplayType profileDisplay() const { return profileDisplay_; }
  void setProfileDisplay(DisplayType display) { profileDisplay_ = display; }
  const uikit::UIColor& borderColor() const { return borderColor_; }

  // The picture of tile 0; none without tiles or picture.
  std::optional<uikit::UIImage> image() const;

  // Clears every tile's picture and supersedes its loads.
  void resetImageViews();
  // Loads URL i into tile i; with more than four URLs only the last four.
  // No list changes nothing; tiles past the last URL keep their pictures;
  // a URL without a tile is skipped.
  void setImageUrls(const std::optional<std::vector<foundation::URL>>& urls);
  // As above, then a default picture (random, no uuid) for each member place
  // from the number of URLs up to min(userCount, 4) that has a tile.
  void setImageUrls(const std::optional<std::vector<foundation::URL>>& urls,
                    std::int64_t userCount);
  // Puts the default picture for `uuid` into tile 0.
  void setRandomProfileImage(const std::optional<std::string>& uuid);
  // The default picture for `uuid`; none when the bundle lacks it.
  std::optional<uikit::UIImage> randomProfileImage(const std::optional<std::string>& uuid) const;
  // hashCode(uuid), or a uniformly random value without a uuid.
  std::uint32_t getProfileImageSeed(const std::optional<std::string>& uuid) const;

  // Shapes the background view: mask and border for the tile count at the
  // current width; `refresh` rebuilds the mask even when it is current.
  void updateSquircleMask(bool refresh = false);

  // Also gives every tile the new mode.
  void setContentMode(uikit::UIViewContentMode mode) override;

  // Construction and layout steps, run by the composite itself.
  double getElementViewWidth() const;
  virtual void updateSubviewsConstraint();

 protected:
  explicit ProfileImageView(const uikit::CGRect& frame);

  void layoutSubviews() override;

 private:
  void initViews(std::int64_t imageCount);
  void addSubviewsConstraint();
  // Loads `urls` (at most the last four) into the tiles; the number taken.
  std::size_t loadUrls(const std::vector<foundation::URL>& urls);
  // Sets a picture chosen here (not loaded) on tile `index`.
  void setTileImage(std::size_t index, std::optional<uikit::UIImage> image);

  uikit::UIColor borderColor_ = uikit::UIColor::gray();
  DisplayType profileDisplay_ = DisplayType::chats;
  std::shared_ptr<uikit::UIView> profileImageBackgroundView_;
  std::vector<std::shared_ptr<ElementImageView>> imageViews_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_PROFILE_IMAGE_VIEW_H_
