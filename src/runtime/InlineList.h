#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace runtime {

// A short list that lives on the stack for its first N entries and only
// asks the heap for more: for the few objects one dispatch holds. Entries
// are made only as they are added, so an empty list costs next to nothing.
template <class T, std::size_t N>
class InlineList {
 public:
  InlineList() = default;
  InlineList(const InlineList&) = delete;
  InlineList& operator=(const InlineList&) = delete;
  ~InlineList() {
    for (std::size_t i = 0, near = std::min(size_, N); i < near; ++i) std::destroy_at(at(i));
  }

  void push_back(T value) {
    if (size_ < N) std::construct_at(at(size_), std::move(value));
    else far_.push_back(std::move(value));
    ++size_;
  }
  std::size_t size() const { return size_; }
  T& operator[](std::size_t i) { return i < N ? *at(i) : far_[i - N]; }

 private:
  T* at(std::size_t i) { return std::launder(reinterpret_cast<T*>(near_)) + i; }

  alignas(T) std::byte near_[N * sizeof(T)];
  std::vector<T> far_;
  std::size_t size_ = 0;
};

}  // namespace runtime
