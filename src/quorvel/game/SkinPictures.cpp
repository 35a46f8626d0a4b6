/*
 * Draws the skin's pictures in code instead of loading them. Each picture is a function from a
 * point to a colour, which one shared loop evaluates for every pixel. The first call of a method
 * draws its picture into a static, and later calls hand out the same pixels, so a change to them
 * would show everywhere the picture is used.
 */
#include "quorvel/game/SkinPictures.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

namespace quorvel::game {

namespace {

using Paint = std::function<std::uint32_t(double x, double y)>;  // 0xAARRGGBB for a pixel centre

// Splits each packed colour into red, green, blue, alpha byte order; the casts keep the low eight
// bits. 0xC0302418 is stored as 30, 24, 18, C0.
runtime::SharedPixels draw(int width, int height, const Paint& paint) {
  auto pixels = std::make_shared<runtime::PixelData>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t argb = paint(x + 0.5, y + 0.5);
      std::uint8_t* p = pixels->at(x, y);
      p[0] = std::uint8_t(argb >> 16);
      p[1] = std::uint8_t(argb >> 8);
      p[2] = std::uint8_t(argb);
      p[3] = std::uint8_t(argb >> 24);
    }
  }
  return pixels;
}

double distance(double x, double y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

}  // namespace

runtime::SharedPixels SkinPictures::focusPoint() {
  static const auto pixels = draw(96, 96, [](double x, double y) -> std::uint32_t {
    const double d = distance(x, y, 48, 48);
    // The tests run from the outside in: clear beyond 44, an opaque ring down to 36, then a faint
    // disc with a stronger dot of radius 10 at its centre.
    if (d > 44) return 0;
    if (d > 36) return 0xFFFFE066;
    return d < 10 ? 0xC0FFE066 : 0x30FFE066;
  });
  return pixels;
}

runtime::SharedPixels SkinPictures::backButton() {
  static const auto pixels = draw(100, 100, [](double x, double y) -> std::uint32_t {
    if (distance(x, y, 50, 50) > 44) return 0;
    // The head points left: from its tip at x = 26 the half-height grows by 0.9 per pixel, to
    // about 25 at x = 54. The shaft starts at 50, so the two overlap without a gap.
    const bool head = x > 26 && x < 54 && std::abs(y - 50) < (x - 26) * 0.9;
    const bool shaft = x >= 50 && x < 76 && std::abs(y - 50) < 7;
    return head || shaft ? 0xFFFFFFFF : 0xC0302418;
  });
  return pixels;
}

runtime::SharedPixels SkinPictures::dialogueBackground() {
  static const auto pixels = draw(560, 230, [](double x, double y) -> std::uint32_t {
    // Pixel centres lie at halves, so 0.5 to 3.5 and 556.5 to 559.5 make the border four pixels
    // wide on both sides.
    const bool edge = x < 4 || y < 4 || x > 556 || y > 226;
    return edge ? 0xFF6B4A2B : 0xF2F4E8CF;
  });
  return pixels;
}

runtime::SharedPixels SkinPictures::portrait() {
  static const auto pixels = draw(170, 240, [](double x, double y) -> std::uint32_t {
    if (distance(x, y, 85, 70) < 50) return 0xFFE8B98F;             // face
    if (y > 120 && distance(x, y, 85, 240) < 95) return 0xFF3D5A80;  // coat
    return 0;
  });
  return pixels;
}

runtime::SharedPixels SkinPictures::finger() {
  static const auto pixels = draw(64, 64, [](double x, double y) -> std::uint32_t {
    // The tip points up: its half-width grows from 0 at the top edge to 20 at y = 40, where the
    // narrower stem of half-width 8 takes over.
    const bool tip = y < 40 && std::abs(x - 32) < y * 0.5;
    const bool stem = y >= 40 && std::abs(x - 32) < 8;
    return tip || stem ? 0xFF6B4A2B : 0;
  });
  return pixels;
}

}  // namespace quorvel::game
