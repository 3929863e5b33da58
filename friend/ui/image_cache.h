// ImageCache: loads profile pictures by URL through the process-wide URL
// session (foundation::URLSession::shared()) and keeps each decoded picture
// in ImageMemCache. One instance (shared()), made on first use and never
// destroyed.
//
// The cache key of a URL is its path with percent escapes decoded
// (cacheKey()); scheme, host, port, query and fragment are not part of it,
// so two URLs that differ only there share one entry.
//
// A download is a plain GET through the session, which carries none of the
// SDK's credentials or headers, takes only http and https URLs and caps the
// body and the time (url_session.h). Its body is decoded off the main
// thread, on the session's worker, within the decoder's limits of size and
// work (PNG or JPEG, uikit::UIImage), and at most kMaxPictureSide pixels a
// side: a larger picture is decoded scaled down to that
// (UIImage::decodeFitting), so no picture takes more memory than the
// largest tile can show. The reply's status is not examined: a body
// that decodes as a picture is accepted whatever the status; a failed
// transfer, a refused URL or a body that is no picture gives none. Loads
// are neither shared nor cancelled: two loads of one uncached URL download
// twice, and the later store replaces the earlier entry. Nothing is logged.
//
// Threads: loadImage(url) runs on the caller's thread. loadImage(url,
// completion) may be called on any thread (the kit calls it on main); its
// completion runs exactly once, on the main queue, always after the call
// has returned, also for a picture found in memory. A downloaded picture is
// stored in ImageMemCache on the main queue just before its completion.
#ifndef FRIEND_UI_IMAGE_CACHE_H_
#define FRIEND_UI_IMAGE_CACHE_H_

#include <functional>
#include <optional>
#include <string>

#include "friend/ui/image_mem_cache.h"
#include "platform/foundation/url.h"
#include "platform/uikit/image.h"

namespace quoba::dudaruv {

class ImageCache {
 public:
  using Completion = std::function<void(std::optional<uikit::UIImage>)>;

  // The largest tile of a profile picture is 123 points wide (a 120-point
  // composite's tile, 2 % larger and rounded up); at 3 pixels a point that
  // is 369 pixels.
  static constexpr int kMaxPictureSide = 369;

  static ImageCache& shared();

  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // The key of `url` in the memory cache.
  static std::string cacheKey(const foundation::URL& url);

  // The picture the memory cache holds for `url`, or none; never downloads.
  std::optional<uikit::UIImage> loadImage(const foundation::URL& url);
  // Delivers the picture for `url` from memory or the network.
  void loadImage(const foundation::URL& url, Completion completion);

  ImageMemCache& memCache() { return memCache_; }

 private:
  ImageCache();

  ImageMemCache& memCache_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_IMAGE_CACHE_H_
