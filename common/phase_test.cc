/*
 * Checks that rawValue and phaseFromRawValue invert each other for all four phases, that near-miss
 * texts give none, and that PhaseKey gives one string object to every thread.
 */
#include "common/phase.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace quoba::dudaruv {
namespace {

TEST(PhaseTest, RawValuesRoundTrip) {
  const std::pair<Phase, std::string> cases[] = {
      {Phase::Dev, "Dev"},
      {Phase::Sandbox, "Sandbox"},
      {Phase::Cbt, "Cbt"},
      {Phase::Production, "Production"},
  };
  for (const auto& [phase, text] : cases) {
    EXPECT_EQ(rawValue(phase), text);
    EXPECT_EQ(phaseFromRawValue(text), phase);
  }
}

TEST(PhaseTest, OnlyExactRawValuesMatch) {
  const std::string cases[] = {"",     "cbt",       "CBT",  "dev",  "production",           " Dev",
                               "Dev ", "Sandbox\n", "Beta", "Prod", std::string("Dev\0", 4)};
  for (const std::string& text : cases) {
    EXPECT_EQ(phaseFromRawValue(text), std::nullopt) << testing::PrintToString(text);
  }
}

TEST(PhaseTest, KeyIsOneConstantForEveryThread) {
  EXPECT_EQ(PhaseKey(), "com.quoba.sdk.dudaruv.phase");
  std::vector<const std::string*> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // Each thread writes only its own slot, and the joins below make those writes visible to the
    // checks.
    threads.emplace_back([&seen, i] { seen[i] = &PhaseKey(); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string* key : seen) EXPECT_EQ(key, &PhaseKey());
}

}  // namespace
}  // namespace quoba::dudaruv
