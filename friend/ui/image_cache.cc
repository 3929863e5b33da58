#include "friend/ui/image_cache.h"

#include <utility>

#include "platform/foundation/main_queue.h"
#include "platform/foundation/url_session.h"

namespace quoba::dudaruv {

ImageCache& ImageCache::shared() {
  // Never destroyed: downloads finishing while the process ends still find it.
  static ImageCache* const kShared = new ImageCache();
  return *kShared;
}

ImageCache::ImageCache() : memCache_(ImageMemCache::shared()) {}

std::string ImageCache::cacheKey(const foundation::URL& url) {
  // A path whose escapes do not decode to UTF-8 keeps its escaped form.
  return foundation::percentDecode(url.path()).value_or(url.path());
}

std::optional<uikit::UIImage> ImageCache::loadImage(const foundation::URL& url) {
  return memCache_.loadFromMemory(cacheKey(url));
}

void ImageCache::loadImage(const foundation::URL& url, Completion completion) {
  std::string key = cacheKey(url);
  if (std::optional<uikit::UIImage> image = memCache_.loadFromMemory(key)) {
    foundation::MainQueue::shared().async(
        [completion = std::move(completion), image = std::move(image)] { completion(image); });
    return;
  }
  foundation::URLSession::shared()->dataTask(url, [this, key = std::move(key),
                                                   completion = std::move(completion)](
                                                      foundation::URLTaskResult result) mutable {
    // On the session's worker: decode here, store and deliver on main.
    std::optional<uikit::UIImage> image;
    if (!result.error) image = uikit::UIImage::decodeFitting(result.body, kMaxPictureSide);
    foundation::MainQueue::shared().async(
        [this, key = std::move(key), completion = std::move(completion), image = std::move(image)] {
          if (image) memCache_.saveToMemory(*image, key);
          completion(image);
        });
  });
}

}  // namespace quoba::dudaruv
