/*
 * Replaces every global operator new and delete so that each block's usable size, as
 * malloc_usable_size reports it, is added to `live` when allocated and subtracted when released.
 * `peak` keeps the highest `live` seen since the last resetPeak. Every block comes from malloc or
 * posix_memalign and goes back through free, so any delete form can take any new form's block.
 */
#include "bench/allocation_counter.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace allocation {

// Counts usable bytes, which can exceed the requested size. Relaxed atomics keep totals exact but
// order nothing else.
std::atomic<std::int64_t> live{0};
std::atomic<std::int64_t> peak{0};

void* counted(void* block) {
  if (block == nullptr) return nullptr;
  const auto bytes = static_cast<std::int64_t>(malloc_usable_size(block));
  const std::int64_t now = live.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  std::int64_t seen = peak.load(std::memory_order_relaxed);
  // On failure compare_exchange_weak reloads `seen`, so the loop stops once `now` is stored or a
  // larger peak is there; e.g. live 100 plus a 24-byte block gives 124, which replaces a peak of
  // 120.
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
  return block;
}

// Not inlined into operator delete, where the compiler would take free()
// for the wrong partner of operator new.
[[gnu::noinline]] void release(void* block) {
  if (block == nullptr) return;
  // The size is read before free, since a freed block can no longer be asked.
  live.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
  std::free(block);
}

// A size of 0 becomes 1 because malloc(0) may return null, which operator new would turn into
// bad_alloc.
void* allocate(std::size_t size) { return counted(std::malloc(size == 0 ? 1 : size)); }

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  void* block = nullptr;
  // posix_memalign needs a multiple of sizeof(void*), so an alignment of 4 on a 64-bit build is
  // raised to 8.
  const std::size_t align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
  if (posix_memalign(&block, align, size == 0 ? 1 : size) != 0) return nullptr;
  return counted(block);
}

// Starts a new peak from what is live now; returns that baseline.
std::int64_t resetPeak() {
  const std::int64_t now = live.load(std::memory_order_relaxed);
  peak.store(now, std::memory_order_relaxed);
  return now;
}

}  // namespace allocation

void* operator new(std::size_t size) {
  if (void* block = allocation::allocate(size)) return block;
  // Throwing forms turn a null block into bad_alloc; nothrow forms return the null.
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocation::allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocation::allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* block = allocation::allocateAligned(size, alignment)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return operator new(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocation::allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocation::allocateAligned(size, alignment);
}
void operator delete(void* block) noexcept { allocation::release(block); }
void operator delete[](void* block) noexcept { allocation::release(block); }
// Sized and aligned forms ignore their extra arguments because release reads the size from the
// block itself.
void operator delete(void* block, std::size_t) noexcept { allocation::release(block); }
void operator delete[](void* block, std::size_t) noexcept { allocation::release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { allocation::release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { allocation::release(block); }
void operator delete(void* block, std::align_val_t) noexcept { allocation::release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { allocation::release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  allocation::release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  allocation::release(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  allocation::release(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  allocation::release(block);
}
