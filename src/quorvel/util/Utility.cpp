/*
 * Opens web links through an opener held in the session, and supplies the random draws and the
 * index choice for the header's shuffle.
 */
#include "quorvel/util/Utility.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "quorvel/core/Session.h"
#include "runtime/Trace.h"

namespace quorvel::util {

namespace {

struct LinkOpening {
  Utility::LinkOpener opener;
};

Utility::LinkOpener& linkOpener() { return core::Session::get<LinkOpening>().opener; }

bool isWebLink(std::string_view url) {
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

void Utility::openLink(const std::string& url) {
  if (url.empty()) return;
  const LinkOpener& opener = linkOpener();
  if (!isWebLink(url) || !opener || !opener(url)) runtime::trace("Error occurred! Utility::openLink");
}

void Utility::setLinkOpener(LinkOpener opener) { linkOpener() = std::move(opener); }

std::size_t Utility::pickIndex(std::size_t i, std::size_t n, double draw) {
  // Expects i < n, as shuffle's loop gives it. With i 2, n 5 and draw 0.5 this is 3.5, so index 3.
  const double j = static_cast<double>(i) + static_cast<double>(n - i) * draw;
  if (!(j >= static_cast<double>(i))) return i;  // also NaN
  // Capped before the cast, as converting a double too large for size_t is undefined.
  if (j >= static_cast<double>(n - 1)) return n - 1;
  return static_cast<std::size_t>(j);
}

double Utility::systemRandom() {
  static std::mt19937_64 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace quorvel::util
