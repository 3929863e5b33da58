/*
 * Tasks posted from any thread go into a ready deque or, with a delay, into a timer map ordered by
 * due time and sequence. One mutex guards both, and a condition variable wakes the driver. Every
 * driver pulls work through runOne, which promotes due timers and then runs one task with the lock
 * released, so a task can post more work. Time is either the steady clock measured from
 * construction or a virtual counter that only advance and useVirtualClock change.
 */
#include "platform/foundation/main_queue.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace foundation {

DispatchWorkItem::DispatchWorkItem(std::function<void()> block) : block_(std::move(block)) {}

// A cancel from another thread after the check does not stop a block that has already started.
void DispatchWorkItem::perform() {
  if (!cancelled_.load() && block_) block_();
}

void DispatchWorkItem::cancel() { cancelled_.store(true); }

bool DispatchWorkItem::isCancelled() const { return cancelled_.load(); }

MainQueue& MainQueue::shared() {
  // Never destroyed: worker threads may still post while the process exits.
  static MainQueue* queue = new MainQueue();
  return *queue;
}

// On Linux, the initial thread's kernel thread id equals the process id, which is how the main
// thread is recognised.
bool MainQueue::isMainThread() { return ::syscall(SYS_gettid) == ::getpid(); }

MainQueue::MainQueue() : epoch_(Clock::now()) {}

void MainQueue::async(std::function<void()> block) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready_.push_back(std::move(block));
  }
  wake_.notify_all();
}

void MainQueue::asyncAfter(Duration delay, std::function<void()> block) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Negative delays are clamped to zero, so such a block is due at once and runs at the next
    // runOne.
    Duration due = nowLocked() + std::max(delay, Duration(0));
    timers_.emplace(std::make_pair(due, nextTimerSeq_++), std::move(block));
  }
  wake_.notify_all();
}

void MainQueue::asyncAfter(Duration delay, std::shared_ptr<DispatchWorkItem> item) {
  // The timer holds its own reference to the item. Cancelling makes perform do nothing, but the
  // timer stays queued and is still counted by pendingCount until it fires.
  asyncAfter(delay, [item = std::move(item)] { item->perform(); });
}

Duration MainQueue::now() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return nowLocked();
}

Duration MainQueue::nowLocked() const {
  if (virtualClock_) return virtualNow_;
  return std::chrono::duration_cast<Duration>(Clock::now() - epoch_);
}

void MainQueue::promoteDueTimersLocked(Duration now) {
  // Stops at the first timer still in the future, since the map is sorted by due time first.
  while (!timers_.empty() && timers_.begin()->first.first <= now) {
    ready_.push_back(std::move(timers_.begin()->second));
    timers_.erase(timers_.begin());
  }
}

MainQueue::Task MainQueue::takeReadyLocked() {
  promoteDueTimersLocked(nowLocked());
  if (ready_.empty()) return {};
  Task task = std::move(ready_.front());
  ready_.pop_front();
  return task;
}

bool MainQueue::runOne(std::unique_lock<std::mutex>& lock) {
  Task task = takeReadyLocked();
  if (!task) return false;
  // The mutex is not recursive, so it is released while the task runs; a task that calls async or
  // now would otherwise deadlock.
  lock.unlock();
  task();
  // Captures are released outside the lock: their destructors may post.
  task = nullptr;
  lock.lock();
  return true;
}

void MainQueue::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  // Cleared on entry, so a stop() that came while no run() was active does not end this one.
  stopRequested_ = false;
  while (!stopRequested_) {
    if (runOne(lock)) continue;
    if (!virtualClock_ && !timers_.empty()) {
      // On the real clock it sleeps only until the earliest timer. On the virtual clock waiting
      // never makes a timer due, so only a post can wake it.
      wake_.wait_until(lock, epoch_ + timers_.begin()->first.first);
    } else {
      wake_.wait(lock);
    }
  }
}

void MainQueue::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopRequested_ = true;
  }
  wake_.notify_all();
}

bool MainQueue::runUntil(const std::function<bool()>& done, Duration realTimeout) {
  const auto deadline = Clock::now() + realTimeout;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    lock.unlock();
    // done() runs without the lock, so it may itself post or read the queue.
    if (done()) return true;
    lock.lock();
    if (runOne(lock)) continue;
    if (Clock::now() >= deadline) break;
    auto until = deadline;
    if (!virtualClock_ && !timers_.empty()) {
      // Wakes early for the next real timer but never sleeps past the real-time deadline; on the
      // virtual clock only posts from other threads wake it.
      until = std::min(until, epoch_ + timers_.begin()->first.first);
    }
    wake_.wait_until(lock, until);
  }
  lock.unlock();
  return done();
}

void MainQueue::useVirtualClock() {
  std::deque<Task> dropped;
  std::map<std::pair<Duration, std::uint64_t>, Task> droppedTimers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Restarts virtual time at zero; timers posted from now on are due relative to that.
    virtualClock_ = true;
    virtualNow_ = Duration(0);
    dropped.swap(ready_);
    droppedTimers.swap(timers_);
  }
  // Destroyed outside the lock: their captures' destructors may post.
}

std::size_t MainQueue::runUntilIdle() {
  std::size_t count = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  while (runOne(lock)) ++count;
  return count;
}

void MainQueue::advance(Duration delta) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!virtualClock_) {
    // Real time cannot be moved: run what is ready and leave the timers.
    while (runOne(lock)) {
    }
    return;
  }
  // At virtual 0 with timers at 100 and 300, advance(200) runs ready work, steps the clock to 100,
  // runs that timer and whatever it posts, then stops because 300 > 200 and sets the clock to 200.
  const Duration target = nowLocked() + std::max(delta, Duration(0));
  for (;;) {
    while (runOne(lock)) {
    }
    if (timers_.empty() || timers_.begin()->first.first > target) break;
    // Step the clock to the next timer so it observes its own due time.
    virtualNow_ = std::max(virtualNow_, timers_.begin()->first.first);
  }
  virtualNow_ = target;
}

std::size_t MainQueue::pendingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Cancelled work items still waiting on a timer are included.
  return ready_.size() + timers_.size();
}

}  // namespace foundation
