// MemoryCache: a thread-safe in-memory map with an optional count limit.
//
// When the count limit (0 = none) is exceeded, the least recently used
// entries go first; object() and setObject() mark an entry as used. Lowering
// the limit evicts at once. Values are copied out, so Value is typically a
// small value or a std::shared_ptr. Evicted and replaced values are destroyed
// after the lock is released, so a value's destructor may use the cache.
//
// Thread-safe: any thread may call any member. Key needs std::hash and ==.
#ifndef PLATFORM_FOUNDATION_MEMORY_CACHE_H_
#define PLATFORM_FOUNDATION_MEMORY_CACHE_H_

#include <cstddef>
#include <iterator>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace foundation {

template <typename Key, typename Value>
class MemoryCache {
 public:
  explicit MemoryCache(std::size_t countLimit = 0) : countLimit_(countLimit) {}

  MemoryCache(const MemoryCache&) = delete;
  MemoryCache& operator=(const MemoryCache&) = delete;

  std::size_t countLimit() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return countLimit_;
  }

  void setCountLimit(std::size_t countLimit) {
    List dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    countLimit_ = countLimit;
    evictLocked(dropped);
  }

  std::optional<Value> object(const Key& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->second;
  }

  void setObject(Value value, const Key& key) {
    List dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    if (const auto it = index_.find(key); it != index_.end()) {
      dropped.splice(dropped.end(), entries_, it->second);
      index_.erase(it);
    }
    entries_.emplace_front(key, std::move(value));
    index_.emplace(key, entries_.begin());
    evictLocked(dropped);
  }

  void removeObject(const Key& key) {
    List dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = index_.find(key);
    if (it == index_.end()) return;
    dropped.splice(dropped.end(), entries_, it->second);
    index_.erase(it);
  }

  void removeAllObjects() {
    List dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(entries_);
    index_.clear();
  }

 private:
  // Most recently used first.
  using List = std::list<std::pair<Key, Value>>;

  // Moves entries beyond the limit, oldest first, into dropped.
  void evictLocked(List& dropped) {
    if (countLimit_ == 0) return;
    while (entries_.size() > countLimit_) {
      index_.erase(entries_.back().first);
      dropped.splice(dropped.end(), entries_, std::prev(entries_.end()));
    }
  }

  mutable std::mutex mutex_;
  std::size_t countLimit_;
  List entries_;
  std::unordered_map<Key, typename List::iterator> index_;
};

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_MEMORY_CACHE_H_
