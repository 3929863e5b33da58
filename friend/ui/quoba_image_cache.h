// QuobaImageCache: lets an image view load a remote picture into itself
// through the kit's loader (ImageCache). An image view reaches it through
// quoba(imageView), the kit's form of the `quoba` property that every image
// view offers, and calls setImage() on the wrapper it returns. The wrapper
// decides what goes into the image view and when the caller hears of it;
// fetching, decoding and caching belong to ImageCache.
//
//   quoba(tile).setImage(url, [](QuobaImageCacheResult result) { ... });
//
// setImage(url, handler):
//   - a picture the memory cache holds is set on the view at once, before
//     the call returns, and the view is asked for a layout pass; the
//     handler is not called;
//   - otherwise the picture is loaded and, on the main queue, set on the
//     view (none when no picture came, which clears the view), and then the
//     handler gets `success` or `fail`.
// setImage(text, handler) parses the text as a URL (a text that does not
// parse gives `fail` at once and leaves the view alone) and then loads as
// above without the memory shortcut: a cached picture still arrives through
// the main queue, with `success`.
//
// Latest request wins. Each image view remembers its latest request: a load
// delivers only while no newer load was started on the view and nothing
// else set its picture since (a memory hit, supersedeImageLoads()). A
// superseded load leaves the view untouched and gives its handler `fail`,
// so a reused row never shows a picture that an older, slower load brings.
// Loads are not cancelled: the download still completes and is cached.
//
// A pending load holds the image view and the handler until it completes.
// The wrapper keeps no state of its own; each quoba() call makes a new one.
// Main thread only.
#ifndef FRIEND_UI_QUOBA_IMAGE_CACHE_H_
#define FRIEND_UI_QUOBA_IMAGE_CACHE_H_

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/foundation/url.h"
#include "platform/uikit/image_view.h"

namespace quoba::dudaruv {

// What a load did to the image view: `success`, a picture was set; `fail`,
// none was.
enum class QuobaImageCacheResult { success, fail };

using QuobaImageCacheHandler = std::function<void(QuobaImageCacheResult)>;

// Ends every load under way for `view`: none of them sets its picture any
// more. Call it before setting a picture on the view by other means.
void supersedeImageLoads(const uikit::UIImageView& view);

// The two setImage() forms for any image view; QuobaImageCache forwards to
// them. A null view gives `fail` at once.
void setImage(const std::shared_ptr<uikit::UIImageView>& view, const foundation::URL& url,
              QuobaImageCacheHandler completionHandler);
void setImage(const std::shared_ptr<uikit::UIImageView>& view, std::string_view text,
              QuobaImageCacheHandler completionHandler);

template <class Base>
class QuobaImageCache {
 public:
  explicit QuobaImageCache(std::shared_ptr<Base> base) : base_(std::move(base)) {}

  const std::shared_ptr<Base>& base() const { return base_; }

  void setImage(const foundation::URL& url, QuobaImageCacheHandler completionHandler = nullptr)
      const requires std::derived_from<Base, uikit::UIImageView> {
    dudaruv::setImage(base_, url, std::move(completionHandler));
  }

  void setImage(std::string_view text, QuobaImageCacheHandler completionHandler = nullptr)
      const requires std::derived_from<Base, uikit::UIImageView> {
    dudaruv::setImage(base_, text, std::move(completionHandler));
  }

 private:
  std::shared_ptr<Base> base_;
};

// The `quoba` property of an image view (or of any subclass).
template <class Base>
requires std::derived_from<Base, uikit::UIImageView> QuobaImageCache<Base> quoba(
    const std::shared_ptr<Base>& imageView) {
  return QuobaImageCache<Base>(imageView);
}

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_QUOBA_IMAGE_CACHE_H_
