#include "quorvel/util/Xorshift.h"

#include <cmath>

namespace quorvel::util {

namespace {

// Right shift that copies the sign bit of the value read as signed 32 bits.
uint32_t shiftRightArithmetic(uint32_t value, int bits) {
  return static_cast<uint32_t>(static_cast<int32_t>(value) >> bits);
}

// A number taken as a 32-bit integer: truncated toward zero, wrapped modulo
// 2^32; NaN and infinities give 0.
uint32_t toUint32(double value) {
  if (!std::isfinite(value)) return 0;
  double wrapped = std::fmod(std::trunc(value), 4294967296.0);
  if (wrapped < 0) wrapped += 4294967296.0;
  return static_cast<uint32_t>(wrapped);
}

}  // namespace

Xorshift::Xorshift(std::optional<double> seed) {
  if (seed) x_ ^= toUint32(*seed);
  step();
}

void Xorshift::step() {
  const uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ = w_ ^ shiftRightArithmetic(w_, 19) ^ t ^ shiftRightArithmetic(t, 8);
  current_ = w_;
}

uint32_t Xorshift::generateInteger() {
  step();
  return current_;
}

double Xorshift::generatePercent() {
  step();
  return lastPercent();
}

double Xorshift::lastPercent() const { return static_cast<double>(current_ % 10000) / 10000.0; }

}  // namespace quorvel::util
