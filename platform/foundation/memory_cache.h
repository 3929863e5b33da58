// MemoryCache: a thread-safe in-memory map with an optional count limit and
// an optional total cost limit.
//
// Each entry has a cost given when it is stored (0 unless given). When the
// count limit or the total cost limit (0 = none, for either) is exceeded,
// the least recently used entries go first, until both hold. An entry that
// alone costs more than the cost limit is not stored at all (and an entry
// it would replace is removed); the others stay. object() and setObject()
// mark an entry as used. Lowering a limit evicts at once. Values are copied out, so Value is
// typically a small value or a std::shared_ptr. Evicted and replaced values are destroyed after the
// lock is released, so a value's destructor may use the cache.
//
// Thread-safe: any thread may call any member. Key needs std::hash and ==.
#ifndef PLATFORM_FOUNDATION_MEMORY_CACHE_H_
#define PLATFORM_FOUNDATION_MEMORY_CACHE_H_

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace foundation {

template <typename Key, typename Value>
class MemoryCache {
 public:
  explicit MemoryCache(std::size_t countLimit = 0, std::size_t totalCostLimit = 0)
      : countLimit_(countLimit), totalCostLimit_(totalCostLimit) {}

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

  std::size_t totalCostLimit() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return totalCostLimit_;
  }

  void setTotalCostLimit(std::size_t totalCostLimit) {
    List dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    totalCostLimit_ = totalCostLimit;
    evictLocked(dropped);
  }

  // The sum of the costs of the entries held.
  std::size_t totalCost() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return totalCost_;
  }

  std::optional<Value> object(const Key& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->value;
  }

  void setObject(Value value, const Key& key, std::size_t cost = 0) {
    List dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    if (const auto it = index_.find(key); it != index_.end()) {
      dropLocked(it, dropped);
    }
    if (totalCostLimit_ != 0 && cost > totalCostLimit_) return;
    entries_.push_front(Entry{key, std::move(value), cost});
    index_.emplace(key, entries_.begin());
    totalCost_ += cost;
    evictLocked(dropped);
  }

  void removeObject(const Key& key) {
    List dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = index_.find(key);
    if (it == index_.end()) return;
    dropLocked(it, dropped);
  }

  void removeAllObjects() {
    List dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(entries_);
    index_.clear();
    totalCost_ = 0;
  }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t cost;
  };
  // Most recently used first.
  using List = std::list<Entry>;
  using Index = std::unordered_map<Key, typename List::iterator>;

  void dropLocked(typename Index::iterator it, List& dropped) {
    totalCost_ -= it->second->cost;
    dropped.splice(dropped.end(), entries_, it->second);
    index_.erase(it);
  }

  bool overLimitLocked() const {
    return (countLimit_ != 0 && entries_.size() > countLimit_) ||
           (totalCostLimit_ != 0 && totalCost_ > totalCostLimit_);
  }

  // Moves entries beyond the limits, oldest first, into dropped.
  void evictLocked(List& dropped) {
    while (overLimitLocked()) dropLocked(index_.find(entries_.back().key), dropped);
  }

  mutable std::mutex mutex_;
  std::size_t countLimit_;
  std::size_t totalCostLimit_;
  std::size_t totalCost_ = 0;
  List entries_;
  Index index_;
};

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_MEMORY_CACHE_H_
