#pragma once
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace runtime {

// A short list that lives on the stack for its first N entries and only
// asks the heap for more: for the few objects one dispatch holds.
template <class T, std::size_t N>
class InlineList {
 public:
  void push_back(T value) {
    if (size_ < N) near_[size_] = std::move(value);
    else far_.push_back(std::move(value));
    ++size_;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](std::size_t i) { return i < N ? near_[i] : far_[i - N]; }

 private:
  std::array<T, N> near_{};
  std::vector<T> far_;
  std::size_t size_ = 0;
};

}  // namespace runtime
