// The reply document when memory runs out. This binary replaces the global
// operator new, so that a test can refuse every allocation on its own
// thread: the throwing forms of new then throw std::bad_alloc and the
// nothrow forms return null, as when memory is exhausted. It builds apart
// from the folder's other tests, which keep the sanitizer's operator new.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/data.h"
#include "platform/sdk/common/json_document.h"

namespace {

thread_local bool refusing = false;
thread_local int refused = 0;  // allocations asked for while refusing

void* allocate(std::size_t size, std::size_t alignment) {
  if (refusing) {
    ++refused;
    return nullptr;
  }
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  void* block = nullptr;
  return posix_memalign(&block, alignment, size) == 0 ? block : nullptr;
}

void* allocateOrThrow(std::size_t size, std::size_t alignment) {
  if (void* block = allocate(size, alignment)) return block;
  throw std::bad_alloc();
}

// Refuses every allocation on the calling thread while it lives.
class RefuseAllocations {
 public:
  RefuseAllocations() { refusing = true; }
  ~RefuseAllocations() { refusing = false; }
  RefuseAllocations(const RefuseAllocations&) = delete;
  RefuseAllocations& operator=(const RefuseAllocations&) = delete;
};

constexpr std::size_t kPlain = alignof(std::max_align_t);

}  // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size, kPlain); }
void* operator new[](std::size_t size) { return allocateOrThrow(size, kPlain); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size, kPlain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }

namespace quoba {
namespace {

using Kind = JsonNode::Kind;

// Runs `work` on a thread of its own (whose per-thread state is new) with
// every allocation refused; returns how many were asked for.
template <class Work>
int withoutMemory(Work work) {
  int asked = 0;
  std::thread([&work, &asked] {
    {
      const RefuseAllocations refuse;
      work();
    }
    asked = refused;
  }).join();
  return asked;
}

TEST(JsonDocumentOutOfMemoryTest, NumbersReadTheSameWithoutMemory) {
  const std::string longMantissa = "1." + std::string(800, '7') + "e-5";
  const struct {
    std::string text;
    Kind kind;
    double number;
  } cases[] = {
      {"2.5", Kind::Float, 2.5},
      {"-7.25e2", Kind::Float, -725.0},
      {"3.21343875409479870e-20", Kind::Float, 3.2134387540947987e-20},
      {"1.7976931348623158e308", Kind::Float, 1.7976931348623157e308},
      {"1e400", Kind::OutOfRange, 0},
      {"-1e-400", Kind::Float, -0.0},
      {longMantissa, Kind::Float, 1.7777777777777777e-5},
      {"0." + std::string(300, '0') + "1", Kind::Float, 1e-301},
      {"-9223372036854775808", Kind::Integer, -9223372036854775808.0},
      {"18446744073709551615", Kind::Unsigned, 18446744073709551615.0},
  };
  std::string text = "[";
  for (const auto& c : cases) text += (text.size() > 1 ? "," : "") + c.text;
  const auto document = JsonDocument::parse(text + "]");
  ASSERT_TRUE(document);

  const std::size_t count = std::size(cases);
  std::vector<Kind> kinds(count);
  std::vector<double> numbers(count);
  std::vector<bool> threw(count);
  const int asked = withoutMemory([&] {
    auto element = document->root().elements().begin();
    for (std::size_t at = 0; at < count; ++at, ++element) {
      try {
        kinds[at] = (*element).kind();
        numbers[at] = (*element).number();
      } catch (...) {
        threw[at] = true;
      }
    }
  });
  EXPECT_EQ(asked, 0);
  for (std::size_t at = 0; at < count; ++at) {
    SCOPED_TRACE(cases[at].text.substr(0, 40));
    EXPECT_FALSE(threw[at]);
    EXPECT_EQ(kinds[at], cases[at].kind);
    // Bitwise, so that -0.0 is told from 0.0.
    EXPECT_EQ(std::memcmp(&numbers[at], &cases[at].number, sizeof(double)), 0) << numbers[at];
  }
}

TEST(JsonDocumentOutOfMemoryTest, ParsingAndWritingGiveNone) {
  const foundation::Data text = R"({"a":[1,2.5,"x"]})";
  const auto document = JsonDocument::parse(text);
  ASSERT_TRUE(document);
  std::optional<JsonDocument> parsed;
  std::optional<std::string> written;
  bool threw = false;
  withoutMemory([&] {
    try {
      parsed = JsonDocument::parse(text);
      written = document->root().toJsonText();
    } catch (...) {
      threw = true;
    }
  });
  EXPECT_FALSE(threw);
  EXPECT_FALSE(parsed);
  EXPECT_FALSE(written);
  // With memory again, both work.
  EXPECT_TRUE(JsonDocument::parse(text));
  EXPECT_EQ(document->root().toJsonText(), text);
}

}  // namespace
}  // namespace quoba
