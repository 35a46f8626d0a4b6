#pragma once
#include <cstdint>
#include <optional>

namespace quorvel::util {

// The seeded generator behind every puzzle's start state. Saved replays only
// hold taps, so its outputs are part of the save format: the odd x start value
// and the sign-copying right shifts must stay exactly as they are.
class Xorshift {
 public:
  // A seed, when given, is folded into x; one step follows either way, so the
  // first output is already in lastInteger().
  explicit Xorshift(std::optional<double> seed = std::nullopt);

  uint32_t generateInteger();
  uint32_t lastInteger() const { return current_; }
  // (output modulo 10000) / 10000: one of 0, 0.0001 ... 0.9999.
  double generatePercent();
  double lastPercent() const;

 private:
  void step();

  uint32_t x_ = 123556789;
  uint32_t y_ = 362436069;
  uint32_t z_ = 521288629;
  uint32_t w_ = 88675123;
  uint32_t current_ = 0;
};

}  // namespace quorvel::util
