/*
 * Keeps observer registrations as shared pointers in a vector guarded by one mutex. post() copies
 * the matching observers while holding the lock, then delivers after releasing it, so blocks may
 * call back into the centre. Deliveries on the main queue capture both the observer and the
 * notification. Each observer's active flag is checked when it is delivered, so removal also stops
 * deliveries that are already queued.
 */
#include "platform/foundation/notification_center.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/foundation/main_queue.h"

namespace foundation {

class NotificationObserver {
 public:
  NotificationObserver(std::string name, DeliveryQueue queue,
                       std::function<void(const Notification&)> block)
      : name_(std::move(name)), queue_(queue), block_(std::move(block)) {}

  const std::string& name() const { return name_; }
  DeliveryQueue queue() const { return queue_; }

  // Calls the block unless the observer was removed meanwhile.
  void deliver(const Notification& notification) const {
    // Checked at call time rather than at post time, so a delivery still waiting on the main queue
    // sees a later removal.
    if (active_.load() && block_) block_(notification);
  }
  void deactivate() { active_.store(false); }

 private:
  const std::string name_;
  const DeliveryQueue queue_;
  const std::function<void(const Notification&)> block_;
  // Atomic because removeObserver may clear it on one thread while another thread delivers.
  std::atomic<bool> active_{true};
};

NotificationCenter& NotificationCenter::defaultCenter() {
  // Never destroyed: other threads may still post while the process exits.
  static NotificationCenter* center = new NotificationCenter();
  return *center;
}

ObserverToken NotificationCenter::addObserver(std::string name, DeliveryQueue queue,
                                              std::function<void(const Notification&)> block) {
  // The observer is built before the lock is taken, which keeps the critical section short.
  auto observer = std::make_shared<NotificationObserver>(std::move(name), queue, std::move(block));
  std::lock_guard<std::mutex> lock(mutex_);
  observers_.push_back(observer);
  // The token is the observer itself, so removeObserver finds it by pointer equality.
  return observer;
}

void NotificationCenter::removeObserver(const ObserverToken& token) {
  if (!token) return;
  std::lock_guard<std::mutex> lock(mutex_);
  // A token registered with another centre is not found here, so it is left active.
  const auto it = std::find(observers_.begin(), observers_.end(), token);
  if (it == observers_.end()) return;
  token->deactivate();
  observers_.erase(it);
}

void NotificationCenter::post(Notification notification) {
  std::vector<ObserverToken> targets;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const ObserverToken& observer : observers_) {
      if (observer->name() == notification.name) targets.push_back(observer);
    }
  }
  if (targets.empty()) return;

  // A single copy of the notification is shared by every main-queue delivery.
  auto shared = std::make_shared<const Notification>(std::move(notification));
  for (const ObserverToken& observer : targets) {
    if (observer->queue() == DeliveryQueue::posting) {
      // The active check also skips an observer that an earlier block in this same post removed.
      observer->deliver(*shared);
    } else {
      MainQueue::shared().async([observer, shared] { observer->deliver(*shared); });
    }
  }
}

}  // namespace foundation
