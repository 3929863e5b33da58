#include "friend/ui/image_mem_cache.h"

namespace quoba::dudaruv {

ImageMemCache& ImageMemCache::shared() {
  // Never destroyed: loads finishing while the process ends still find it.
  static ImageMemCache* const kShared = new ImageMemCache();
  return *kShared;
}

ImageMemCache::ImageMemCache() : images_(kCacheSize, kCacheBytes) {}

void ImageMemCache::saveToMemory(const uikit::UIImage& image, const std::string& path) {
  images_.setObject(image, path, image.rgba().size());
}

std::optional<uikit::UIImage> ImageMemCache::loadFromMemory(const std::string& path) {
  return images_.object(path);
}

void ImageMemCache::removeAllImages() { images_.removeAllObjects(); }

}  // namespace quoba::dudaruv
