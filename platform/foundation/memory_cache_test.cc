#include "platform/foundation/memory_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace foundation {
namespace {

// The keys still cached. Reading marks entries as used, so this only ends a
// check.
std::vector<std::string> presentKeys(MemoryCache<std::string, int>& cache,
                                     const std::vector<std::string>& keys) {
  std::vector<std::string> present;
  for (const std::string& key : keys) {
    if (cache.object(key)) present.push_back(key);
  }
  return present;
}

TEST(MemoryCacheTest, StoresReplacesAndRemoves) {
  MemoryCache<std::string, int> cache;
  EXPECT_EQ(cache.countLimit(), 0u);
  EXPECT_EQ(cache.object("a"), std::nullopt);
  cache.setObject(1, "a");
  cache.setObject(2, "a");
  cache.setObject(3, "b");
  EXPECT_EQ(cache.object("a"), 2);
  cache.removeObject("a");
  cache.removeObject("missing");
  EXPECT_EQ(cache.object("a"), std::nullopt);
  EXPECT_EQ(cache.object("b"), 3);
  cache.removeAllObjects();
  EXPECT_EQ(cache.object("b"), std::nullopt);
}

TEST(MemoryCacheTest, EvictsLeastRecentlyUsedFirst) {
  MemoryCache<std::string, int> cache(3);
  cache.setObject(1, "a");
  cache.setObject(2, "b");
  cache.setObject(3, "c");
  EXPECT_EQ(cache.object("a"), 1);  // a is now the most recent; b the oldest
  cache.setObject(4, "d");
  EXPECT_EQ(cache.object("b"), std::nullopt);
  cache.setObject(30, "c");  // replacing marks c as used; a is now the oldest
  cache.setObject(5, "e");
  EXPECT_EQ(presentKeys(cache, {"a", "b", "c", "d", "e"}),
            (std::vector<std::string>{"c", "d", "e"}));
  EXPECT_EQ(cache.object("c"), 30);
}

TEST(MemoryCacheTest, LimitChangesApplyAtOnce) {
  MemoryCache<std::string, int> cache;
  for (int i = 0; i < 5; ++i) cache.setObject(i, std::to_string(i));
  cache.setCountLimit(2);
  EXPECT_EQ(cache.countLimit(), 2u);
  EXPECT_EQ(presentKeys(cache, {"0", "1", "2", "3", "4"}), (std::vector<std::string>{"3", "4"}));

  cache.setCountLimit(0);  // no limit again
  for (int i = 5; i < 20; ++i) cache.setObject(i, std::to_string(i));
  EXPECT_EQ(cache.object("3"), 3);
  EXPECT_EQ(cache.object("19"), 19);

  cache.setCountLimit(1);
  EXPECT_EQ(presentKeys(cache, {"3", "19"}), (std::vector<std::string>{"19"}));
}

TEST(MemoryCacheTest, EvictsByTotalCostAsWellAsCount) {
  MemoryCache<std::string, int> cache(4, 100);
  EXPECT_EQ(cache.totalCostLimit(), 100u);
  cache.setObject(1, "a", 40);
  cache.setObject(2, "b", 40);
  cache.setObject(0, "free");       // costs nothing
  EXPECT_EQ(cache.object("a"), 1);  // b is now the oldest with a cost
  cache.setObject(3, "c", 30);      // 110: the least recently used goes
  EXPECT_EQ(presentKeys(cache, {"a", "b", "c", "free"}),
            (std::vector<std::string>{"a", "c", "free"}));
  EXPECT_EQ(cache.totalCost(), 70u);

  cache.setObject(10, "a", 5);  // replacing takes the old cost away
  EXPECT_EQ(cache.totalCost(), 35u);
  cache.setObject(4, "huge", 101);  // alone over the limit: not kept
  EXPECT_EQ(cache.object("huge"), std::nullopt);
  EXPECT_EQ(cache.totalCost(), 35u);
  EXPECT_EQ(cache.object("c"), 3) << "the others stay";

  cache.setObject(5, "d", 20);
  cache.setObject(6, "e");  // a fifth entry: the oldest goes by count
  EXPECT_EQ(presentKeys(cache, {"a", "c", "d", "e", "free"}),
            (std::vector<std::string>{"a", "c", "d", "e"}));
  EXPECT_EQ(cache.totalCost(), 55u);
  cache.setTotalCostLimit(20);
  EXPECT_EQ(presentKeys(cache, {"a", "c", "d", "e"}), (std::vector<std::string>{"d", "e"}));
  cache.setObject(7, "d", 21);  // a replacement alone over the limit takes the old entry away
  EXPECT_EQ(cache.object("d"), std::nullopt);
  EXPECT_EQ(cache.totalCost(), 0u);
  cache.setObject(8, "f", 3);
  cache.removeAllObjects();
  EXPECT_EQ(cache.totalCost(), 0u);
  EXPECT_EQ(cache.object("f"), std::nullopt);
}

// A value whose destructor reaches back into the cache must not deadlock.
TEST(MemoryCacheTest, ValuesAreDestroyedOutsideTheLock) {
  MemoryCache<int, std::shared_ptr<int>> cache(1);
  struct Reentrant {
    MemoryCache<int, std::shared_ptr<int>>* cache;
    void operator()(int* p) const {
      cache->object(0);
      delete p;
    }
  };
  cache.setObject(std::shared_ptr<int>(new int(1), Reentrant{&cache}), 1);
  cache.setObject(std::make_shared<int>(2), 2);  // evicts 1
  cache.setObject(std::shared_ptr<int>(new int(3), Reentrant{&cache}), 3);
  cache.removeObject(3);
  cache.setObject(std::shared_ptr<int>(new int(4), Reentrant{&cache}), 4);
  cache.removeAllObjects();
  EXPECT_EQ(cache.object(4), std::nullopt);
}

TEST(MemoryCacheTest, ConcurrentUseKeepsValuesAndTheLimit) {
  MemoryCache<int, int> cache(8);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&cache, t] {
      for (int i = 0; i < 500; ++i) {
        const int key = t * 1000 + i % 16;
        cache.setObject(key * 10, key);
        const int other = t * 1000 + (i + 3) % 16;
        if (std::optional<int> value = cache.object(other)) {
          EXPECT_EQ(*value, other * 10);
        }
        if (i % 50 == 0) cache.removeObject(key);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  int present = 0;
  for (int t = 0; t < 4; ++t) {
    for (int k = 0; k < 16; ++k) present += cache.object(t * 1000 + k).has_value() ? 1 : 0;
  }
  EXPECT_EQ(present, 8);
}

}  // namespace
}  // namespace foundation
