#include "quorvel/util/Xorshift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorvel/util/Utility.h"

using quorvel::util::Utility;
using quorvel::util::Xorshift;

// Expected values come from an independent Python run of the same algorithm
// (masking to 32 bits, sign-copying shifts done by converting to a signed
// value first); the unseeded ones also match the hand-checked figures the
// save format was fixed with.

TEST(Xorshift, FirstOutputsWithoutSeedAndWithSeedZero) {
  const std::vector<uint32_t> expected{392440020, 798384800, 1591163764, 323644182, 626967331};
  for (Xorshift generator : {Xorshift(), Xorshift(0)}) {
    EXPECT_EQ(generator.lastInteger(), expected[0]);
    for (std::size_t i = 1; i < expected.size(); ++i) EXPECT_EQ(generator.generateInteger(), expected[i]);
  }
}

TEST(Xorshift, PercentsOfTheFirstOutputs) {
  Xorshift generator;
  EXPECT_DOUBLE_EQ(generator.lastPercent(), 0.002);
  const std::vector<double> expected{0.48, 0.3764, 0.4182, 0.7331};
  for (double percent : expected) EXPECT_DOUBLE_EQ(generator.generatePercent(), percent);
  EXPECT_DOUBLE_EQ(generator.lastPercent(), 0.7331);
}

TEST(Xorshift, SeedsFoldIntoXAsThirtyTwoBits) {
  struct Case {
    double seed;
    uint32_t first;
  };
  // 2^32 + 7 wraps to 7; -1 is all bits set.
  for (const Case& c : {Case{7, 392433899}, Case{4294967303.0, 392433899}, Case{-1, 392441644}}) {
    EXPECT_EQ(Xorshift(c.seed).lastInteger(), c.first) << "seed " << c.seed;
  }
  Xorshift room(766);
  EXPECT_DOUBLE_EQ(room.generatePercent(), 0.803);
  EXPECT_DOUBLE_EQ(room.generatePercent(), 0.8168);
}

TEST(Xorshift, ShuffleDrawsExactlyOneValuePerElement) {
  struct Case {
    std::optional<double> seed;
    int count;
    std::vector<int> order;
    uint32_t stateAfter;  // the generator's output after exactly `count` draws
  };
  const std::vector<Case> cases{
      {std::nullopt, 5, {2, 0, 3, 4, 1}, 1178674762},
      {5, 6, {5, 2, 3, 4, 0, 1}, 1609207813},
      {101, 9, {2, 5, 7, 6, 3, 8, 0, 4, 1}, 1690528888},
      {-1, 4, {2, 0, 1, 3}, 627129572},
  };
  for (const Case& c : cases) {
    Xorshift generator(c.seed);
    std::vector<int> list;
    for (int i = 0; i < c.count; ++i) list.push_back(i);
    const std::vector<int> shuffled = Utility::shuffle(list, [&] { return generator.generatePercent(); });
    EXPECT_EQ(shuffled, c.order) << "count " << c.count;
    EXPECT_EQ(generator.lastInteger(), c.stateAfter) << "count " << c.count;
    EXPECT_EQ(list[0], 0);  // the original stays as it was
  }
}
