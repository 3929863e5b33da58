// Notification centre: named broadcasts to registered observer blocks.
//
// addObserver() registers a block for one notification name and returns a
// token; removeObserver(token) unregisters it. post() calls every block
// registered for the name when the post starts, in registration order:
//   - DeliveryQueue::posting runs the block on the posting thread, before
//     post() returns;
//   - DeliveryQueue::main hands the block to MainQueue::shared().async; an
//     observer removed before that task runs is not called.
// Blocks run without the centre's lock, so a block may post, add or remove
// observers (itself included). An observer added during a post is not called
// for that post. A block already running on another thread may still finish
// after removeObserver() returns.
//
// Thread-safe: any thread may call any member. The centre owns the blocks of
// its registered observers; a pending main-queue delivery keeps its block and
// notification alive, never the centre.
#ifndef PLATFORM_FOUNDATION_NOTIFICATION_CENTER_H_
#define PLATFORM_FOUNDATION_NOTIFICATION_CENTER_H_

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/json.h"

namespace foundation {

struct Notification {
  std::string name;
  Json userInfo;
};

enum class DeliveryQueue { posting, main };

// Opaque handle of one registration.
class NotificationObserver;
using ObserverToken = std::shared_ptr<NotificationObserver>;

class NotificationCenter {
 public:
  // The process-wide centre, created on first use and never destroyed.
  static NotificationCenter& defaultCenter();

  NotificationCenter() = default;
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  ObserverToken addObserver(std::string name, DeliveryQueue queue,
                            std::function<void(const Notification&)> block);
  // A null token, a removed one or one of another centre is ignored.
  void removeObserver(const ObserverToken& token);
  void post(Notification notification);

 private:
  std::mutex mutex_;
  std::vector<ObserverToken> observers_;
};

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_NOTIFICATION_CENTER_H_
