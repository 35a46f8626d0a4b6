#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "quorvel/util/ByteArray.h"

namespace quorvel::util {

// Small helpers used all over the game.
class Utility {
 public:
  // Opens a link outside the game; answers whether the system took it.
  using LinkOpener = std::function<bool(const std::string& url)>;

  // Calls an optional callback: an empty one is skipped. The callback gets the
  // offered arguments in order, cut to as many as it declares; parameters
  // beyond those offered get an absent (value-initialised) value.
  template <typename R, typename... Params, typename... Offered>
  static void execute(const std::function<R(Params...)>& callback, Offered&&... offered) {
    if (!callback) return;
    auto args = std::forward_as_tuple(std::forward<Offered>(offered)...);
    callWith<Params...>(callback, args, std::index_sequence_for<Params...>{});
  }

  // A shuffled copy of `list`; `random` gives reals in [0, 1) (the system's
  // random source when empty). Exactly one draw per element, so a seeded
  // source always gives the same order.
  template <typename T>
  static std::vector<T> shuffle(std::vector<T> list, const std::function<double()>& random = {}) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
      const double draw = random ? random() : systemRandom();
      const std::size_t j = pickIndex(i, n, draw);
      std::swap(list[i], list[j]);
    }
    return list;
  }

  // Opens an http or https link through the installed opener. The empty text
  // does nothing; anything else that can't be opened is traced.
  static void openLink(const std::string& url);
  static void setLinkOpener(LinkOpener opener);

  // Memory is reclaimed as it goes; these are kept for the callers that ask.
  static void runGC() {}
  static void forceGC() {}

  // A new byte array with all the bytes of `bytes` and the same read
  // position; `bytes` keeps its own.
  static ByteArray cloneByteArray(const ByteArray& bytes) { return bytes; }

 private:
  template <typename... Params, typename Callback, typename Tuple, std::size_t... I>
  static void callWith(const Callback& callback, Tuple& args, std::index_sequence<I...>) {
    callback(argumentAt<I, Params>(args)...);
  }

  template <std::size_t I, typename Param, typename Tuple>
  static decltype(auto) argumentAt(Tuple& args) {
    if constexpr (I < std::tuple_size_v<Tuple>) {
      return std::get<I>(args);
    } else {
      return std::remove_cvref_t<Param>{};
    }
  }

  // i + (n - i) * draw toward zero, kept inside [i, n - 1] for draws outside
  // [0, 1).
  static std::size_t pickIndex(std::size_t i, std::size_t n, double draw);
  static double systemRandom();
};

}  // namespace quorvel::util
