// The header index's memory, counted by this test program's operator new: a small fraction of
// the text it indexes, whether the headers share a few keys or each has its own, during the build
// (the peak) and after it.
#include "billing/head_index.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "billing/log_reader.h"
#include "tests/billing/block_builder.h"

namespace {

// Bytes of the blocks allocated while counting is on, which alone are subtracted when freed.
std::atomic<bool> counting{false};
std::atomic<long long> live{0};
std::atomic<long long> peak{0};

struct alignas(std::max_align_t) BlockHead {
  std::size_t size;
  bool counted;
};

}  // namespace

void* operator new(std::size_t size) {
  void* raw = std::malloc(sizeof(BlockHead) + size);
  if (raw == nullptr) throw std::bad_alloc();
  auto* head = static_cast<BlockHead*>(raw);
  head->size = size;
  head->counted = counting.load();
  if (head->counted) {
    const long long now = live += static_cast<long long>(size);
    long long seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
  }
  return head + 1;
}

namespace {

void Release(void* block) {
  if (block == nullptr) return;
  auto* head = static_cast<BlockHead*>(block) - 1;
  if (head->counted) live -= static_cast<long long>(head->size);
  std::free(head);
}

}  // namespace

void operator delete(void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }

namespace kovarine {
namespace {

struct Counted {
  long long peak = 0;      // the most the build held at once
  long long retained = 0;  // what the index holds afterwards
};

Counted CountIndexOf(const std::string& text, HeadIndex& index) {
  live = 0;
  peak = 0;
  counting = true;
  index = HeadIndex(text);
  counting = false;
  return Counted{peak.load(), live.load()};
}

struct MemoryCase {
  const char* name;
  std::string text;
  double retainedShare;  // the most the index may keep, as a share of the text's bytes
  double peakShare;      // the most its build may hold at once
};

TEST(HeadIndexMemory, StaysASmallShareOfTheText) {
  const std::string daily = test::DailyReports({1990, 1, 1}, {1999, 12, 31});
  std::string openings;
  while (openings.size() < 4'000'000) openings += HeadOpening();
  const MemoryCase cases[] = {
      {"ten years of daily reports", daily, 0.01, 0.03},
      {"headers of 80 bytes, each with a key of its own", test::DistinctHeaders(50'000), 0.125, 0.4},
      // Openings cannot overlap: no text holds more headers than this one.
      {"nothing but header openings", openings, 1.0 / 3, 0.9},
  };
  for (const MemoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadIndex index;
    const Counted counted = CountIndexOf(c.text, index);
    const auto size = static_cast<double>(c.text.size());
    EXPECT_LE(static_cast<double>(counted.retained), c.retainedShare * size);
    EXPECT_LE(static_cast<double>(counted.peak), c.peakShare * size);
    EXPECT_EQ(index.MemoryBytes(), static_cast<std::size_t>(counted.retained));
  }
}

}  // namespace
}  // namespace kovarine
