#include "friend/ui/quoba_image_cache.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "friend/ui/image_cache.h"

namespace quoba::dudaruv {
namespace {

// The latest request of every image view that has a load under way. An
// entry lives only while the load it names is pending, and that load holds
// the view, so the address cannot be reused by another view meanwhile.
// Main thread only.
std::unordered_map<const uikit::UIImageView*, std::uint64_t>& latestRequests() {
  static auto* const requests = new std::unordered_map<const uikit::UIImageView*, std::uint64_t>;
  return *requests;
}

std::uint64_t beginRequest(const uikit::UIImageView& view) {
  static std::uint64_t lastToken = 0;
  latestRequests()[&view] = ++lastToken;
  return lastToken;
}

// True when `token` is still the view's latest request; that request then
// ends.
bool finishRequest(const uikit::UIImageView& view, std::uint64_t token) {
  auto& requests = latestRequests();
  const auto it = requests.find(&view);
  if (it == requests.end() || it->second != token) return false;
  requests.erase(it);
  return true;
}

void load(const std::shared_ptr<uikit::UIImageView>& view, const foundation::URL& url,
          QuobaImageCacheHandler completionHandler) {
  const std::uint64_t token = beginRequest(*view);
  ImageCache::shared().loadImage(
      url, [view, token,
            completionHandler = std::move(completionHandler)](std::optional<uikit::UIImage> image) {
        const bool latest = finishRequest(*view, token);
        if (latest) view->setImage(image);
        if (completionHandler) {
          completionHandler(latest && image ? QuobaImageCacheResult::success
                                            : QuobaImageCacheResult::fail);
        }
      });
}

}  // namespace

void supersedeImageLoads(const uikit::UIImageView& view) { latestRequests().erase(&view); }

void setImage(const std::shared_ptr<uikit::UIImageView>& view, const foundation::URL& url,
              QuobaImageCacheHandler completionHandler) {
  if (!view) {
    if (completionHandler) completionHandler(QuobaImageCacheResult::fail);
    return;
  }
  if (std::optional<uikit::UIImage> cached = ImageCache::shared().loadImage(url)) {
    supersedeImageLoads(*view);
    view->setImage(std::move(cached));
    view->setNeedsLayout();
    return;
  }
  load(view, url, std::move(completionHandler));
}

void setImage(const std::shared_ptr<uikit::UIImageView>& view, std::string_view text,
              QuobaImageCacheHandler completionHandler) {
  const std::optional<foundation::URL> url = foundation::URL::parse(text);
  if (!view || !url) {
    if (completionHandler) completionHandler(QuobaImageCacheResult::fail);
    return;
  }
  load(view, *url, std::move(completionHandler));
}

}  // namespace quoba::dudaruv
