/*
 * Keeps each started data task in a vector, in start order, with its URL and completion, until a
 * test answers or fails it by index. answer() and fail() build a URLTaskResult and go through
 * complete(). complete() checks and empties the task's completion under the mutex, then calls it
 * outside the lock, so a completion may start new tasks on this session.
 */
#include "testing/fake_url_session.h"

#include <stdexcept>
#include <utility>

namespace quoba::testing {

void FakeURLSession::dataTask(const foundation::URL& url, CompletionHandler completion) {
  std::lock_guard<std::mutex> lock(mutex_);
  tasks_.push_back(Task{url.absoluteString(), std::move(completion)});
}

std::vector<std::string> FakeURLSession::requestedUrls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> urls;
  for (const Task& task : tasks_) urls.push_back(task.url);
  return urls;
}

std::size_t FakeURLSession::pendingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::size_t pending = 0;
  for (const Task& task : tasks_) pending += task.completion ? 1 : 0;
  return pending;
}

void FakeURLSession::answer(std::size_t index, int statusCode, foundation::Data body) {
  foundation::URLTaskResult result;
  result.response = foundation::HTTPURLResponse{statusCode, {}, ""};
  result.body = std::move(body);
  complete(index, std::move(result));
}

void FakeURLSession::fail(std::size_t index, std::string message) {
  foundation::URLTaskResult result;
  result.error = std::move(message);
  complete(index, std::move(result));
}

void FakeURLSession::complete(std::size_t index, foundation::URLTaskResult result) {
  CompletionHandler completion;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (index >= tasks_.size() || !tasks_[index].completion) {
      throw std::logic_error("FakeURLSession: task " + std::to_string(index) +
                             " was not started or was answered already");
    }
    // Only a result with a response gets the task's URL; an error result has no response to carry
    // it.
    if (result.response) result.response->url = tasks_[index].url;
    // Emptying the stored completion marks the task answered, so a second answer throws and
    // pendingCount() stops counting it.
    completion = std::exchange(tasks_[index].completion, nullptr);
  }
  completion(std::move(result));
}

}  // namespace quoba::testing
