// ImageMemCache: the process-wide memory cache of decoded profile pictures,
// keyed by the path of the URL they came from. One instance (shared()),
// made on first use and never destroyed.
//
// It holds at most kCacheSize pictures and at most kCacheBytes of their
// pixels (four bytes a pixel, each picture counted in full); past either
// limit the least recently used go first. Nothing else removes entries,
// except removeAllImages() (memory pressure, tests). Entries are values that share their pixels, so
// a picture handed out stays valid after it left the cache.
//
// Thread-safe: any member may be called on any thread.
#ifndef FRIEND_UI_IMAGE_MEM_CACHE_H_
#define FRIEND_UI_IMAGE_MEM_CACHE_H_

#include <cstddef>
#include <optional>
#include <string>

#include "platform/foundation/memory_cache.h"
#include "platform/uikit/image.h"

namespace quoba::dudaruv {

class ImageMemCache {
 public:
  static constexpr std::size_t kCacheSize = 5120;
  // Over 240 pictures of the largest tile (ImageCache::kMaxPictureSide).
  static constexpr std::size_t kCacheBytes = 128 * 1024 * 1024;

  static ImageMemCache& shared();

  ImageMemCache(const ImageMemCache&) = delete;
  ImageMemCache& operator=(const ImageMemCache&) = delete;

  // Stores `image` under `path`, replacing an entry with the same key; its
  // cost is the bytes of its pixels.
  void saveToMemory(const uikit::UIImage& image, const std::string& path);
  // The bytes of pixels held.
  std::size_t totalBytes() const { return images_.totalCost(); }
  // The picture stored under `path`, or none.
  std::optional<uikit::UIImage> loadFromMemory(const std::string& path);
  void removeAllImages();

 private:
  ImageMemCache();

  foundation::MemoryCache<std::string, uikit::UIImage> images_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_IMAGE_MEM_CACHE_H_
