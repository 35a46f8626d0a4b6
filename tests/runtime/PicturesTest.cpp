/*
 * Runs the picture code on bytes built in memory and on files in a temporary folder: decoding,
 * refusal of damaged or oversized input, background loading and alpha masks. The helpers filled,
 * pngOf and jpegOf make the inputs, so a failure in encoding also shows up in the decoding tests.
 * Pixels are four bytes in the order red, green, blue, alpha, and the checks index them that way.
 * The background test has to drain the shared main-thread queue before it can look at its
 * outcomes.
 */
#include "runtime/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "Background.h"
#include "HostilePictures.h"

using runtime::Bytes;
using runtime::Files;
using runtime::PixelData;
using runtime::Pictures;
using runtime::Result;
using runtime::SharedPixels;

namespace {

// A picture whose every pixel has the same colour.
PixelData filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  // With a width or height of 0 the loops don't run and the picture stays empty, which the empty
  // mask case relies on.
  PixelData pixels(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = pixels.at(x, y);
      p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    }
  return pixels;
}

Bytes pngOf(const PixelData& pixels) {
  auto png = Pictures::encodePng(pixels);
  EXPECT_TRUE(png) << png.error();
  return png ? png.value() : Bytes{};
}

// An opaque JPEG of one colour, written by SDL_image.
Bytes jpegOf(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // IMG_SaveJPG is given a path here, so the JPEG goes through a file and is read back. If that
  // fails, the caller gets empty bytes.
  testsupport::TemporaryFolder folder;
  auto file = folder.path / "fixture.jpg";
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
  EXPECT_EQ(IMG_SaveJPG(surface, file.c_str(), 95), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
  auto bytes = Files::readBytes(file);
  return bytes ? bytes.value() : Bytes{};
}

}  // namespace

TEST(Pictures, PngRoundTripKeepsEveryChannel) {
  PixelData original(3, 2);
  // Gives the 24 bytes different values: 21 is odd, so i * 21 + 3 doesn't repeat modulo 256 within
  // them. The alphas run 66, 150, 234, 62, 146, 230, so swapped channels, swapped rows or colours
  // multiplied by alpha would all break the comparison.
  for (std::size_t i = 0; i < original.rgba.size(); ++i) original.rgba[i] = std::uint8_t(i * 21 + 3);
  auto decoded = Pictures::decode(pngOf(original));
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(decoded.value()->width, 3);
  EXPECT_EQ(decoded.value()->height, 2);
  EXPECT_EQ(decoded.value()->rgba, original.rgba);
}

TEST(Pictures, DecodesJpeg) {
  auto decoded = Pictures::decode(jpegOf(16, 8, 200, 40, 90));
  ASSERT_TRUE(decoded) << decoded.error();
  const PixelData& pixels = *decoded.value();
  ASSERT_EQ(pixels.width, 16);
  ASSERT_EQ(pixels.height, 8);
  // JPEG is lossy, so the colours may be off by up to 6. It has no alpha channel, so the decoded
  // pixel must be exactly opaque.
  const std::uint8_t* p = pixels.at(7, 5);
  EXPECT_NEAR(p[0], 200, 6);
  EXPECT_NEAR(p[1], 40, 6);
  EXPECT_NEAR(p[2], 90, 6);
  EXPECT_EQ(p[3], 255);
}

TEST(Pictures, BrokenBytesGiveAnError) {
  Bytes png = pngOf(filled(40, 40, 1, 2, 3, 4));
  Bytes jpeg = jpegOf(40, 40, 1, 2, 3);
  // The 16 bytes of the PNG header case are the signature (8), the chunk length (4) and the type
  // IHDR (4), so the file stops just before its width.
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"nothing", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"png header only", Bytes(png.begin(), png.begin() + 16)},
      {"png cut in half", Bytes(png.begin(), png.begin() + png.size() / 2)},
      {"jpeg header only", Bytes(jpeg.begin(), jpeg.begin() + 20)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto decoded = Pictures::decode(c.bytes);
    ASSERT_FALSE(decoded);
    EXPECT_NE(decoded.error().find("can't decode picture"), std::string::npos);
  }
}

TEST(Pictures, HostileFilesAreRefusedAtOnceAndSilently) {
  const Bytes jpeg = jpegOf(8, 8, 1, 2, 3);
  // An empty error text is found in any string, so those cases check only the common prefix and
  // leave the reason open. The 4097 by 4097 case has 16,785,409 pixels, just over 4096 times 4096,
  // while 8193 by 1 is tiny in area and tests the side alone. The length 0x7A000FA0 is
  // 2,046,824,352 bytes, claimed by a file of 41.
  struct Case {
    const char* what;
    Bytes bytes;
    const char* error;  // part of the error
  } cases[] = {
      {"another format, of a huge size", testsupport::otherFormatOfHugeSize(), "not a PNG or JPEG picture"},
      {"a bitmap file", {'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0, 0, 0}, "not a PNG or JPEG"},
      {"a png header of 100000 by 100000", testsupport::pngClaiming(100000, 100000), "too large (100000 by 100000)"},
      {"a png header of 8193 by 1", testsupport::pngClaiming(8193, 1), "too large"},
      {"a png header of 4097 by 4097", testsupport::pngClaiming(4097, 4097), "too large"},
      {"a png of zero width", testsupport::pngClaiming(0, 10), ""},
      {"a png that ends inside a text chunk", testsupport::pngCutInsideText(), "ends inside a chunk"},
      {"a png whose text chunk claims 2 GB", testsupport::pngCutInsideText(0x7A000FA0), "ends inside a chunk"},
      {"a jpeg of 60000 by 60000", testsupport::jpegResized(jpeg, 60000, 60000), "too large (60000 by 60000)"},
      {"a jpeg of zero width", testsupport::jpegResized(jpeg, 0, 8), ""},
      {"a jpeg cut in half", Bytes(jpeg.begin(), jpeg.begin() + long(jpeg.size() / 2)), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::testing::internal::CaptureStderr();
    auto decoded = Pictures::decode(c.bytes);
    // The capture is ended before the first ASSERT, which would leave the test at once and keep
    // standard error redirected. Image libraries such as libpng print their own warnings there by
    // default, and those count as a failure too.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the caller traces, once";
    ASSERT_FALSE(decoded);
    EXPECT_NE(decoded.error().find("can't decode picture: "), std::string::npos);
    EXPECT_NE(decoded.error().find(c.error), std::string::npos) << decoded.error();
  }
}

TEST(Pictures, PicturesUpToTheLimitsDecode) {
  // One row at the longest side allowed: the limit itself must pass, and the last pixel shows that
  // the row was decoded to its end.
  const Bytes wide = pngOf(filled(Pictures::MAX_SIDE, 1, 4, 5, 6, 7));
  auto decoded = Pictures::decode(wide);
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(decoded.value()->width, Pictures::MAX_SIDE);
  EXPECT_EQ(decoded.value()->at(Pictures::MAX_SIDE - 1, 0)[3], 7);
}

TEST(Pictures, BackgroundDecodingCompletesOnceWithPixelsOrAnError) {
  testsupport::TemporaryFolder folder;
  ASSERT_TRUE(Files::writeBytes(folder.path / "bad.png", Bytes{1, 2, 3}));
  // The callbacks keep a reference to their outcome, so the outcomes must live until all four have
  // been called. Starting as a failure, good.result can turn true only through its callback.
  struct Outcome {
    int calls = 0;
    Result<SharedPixels> result = Result<SharedPixels>::failure("not called");
  } good, broken, unreadable, badFile;
  auto into = [](Outcome& outcome) {
    return [&outcome](Result<SharedPixels> result) {
      ++outcome.calls;
      outcome.result = std::move(result);
    };
  };
  Pictures::decodeInBackground(pngOf(filled(2, 2, 9, 8, 7, 6)), into(good));
  Pictures::decodeInBackground(Bytes{0, 1, 2}, into(broken));
  Pictures::readInBackground(folder.path / "missing.png", into(unreadable));
  Pictures::readInBackground(folder.path / "bad.png", into(badFile));
  ASSERT_TRUE(testsupport::drainUntil([&] { return good.calls && broken.calls && unreadable.calls && badFile.calls; }));
  // The wait above ends as soon as each callback has run once. These further drains give a
  // repeated call the chance to arrive before the counts are compared with 1.
  for (int i = 0; i < 20; ++i) runtime::MainThreadQueue::shared().drain();

  for (auto* outcome : {&good, &broken, &unreadable, &badFile}) EXPECT_EQ(outcome->calls, 1);
  ASSERT_TRUE(good.result);
  EXPECT_EQ(good.result.value()->at(1, 1)[3], 6);
  EXPECT_FALSE(broken.result);
  EXPECT_FALSE(unreadable.result);
  EXPECT_NE(unreadable.result.error().find("missing.png"), std::string::npos);
  EXPECT_FALSE(badFile.result);
  EXPECT_NE(badFile.result.error().find("bad.png"), std::string::npos);
}

TEST(Pictures, MaskSetsOpacityOverTheOverlapOnly) {
  const PixelData colour = filled(4, 3, 10, 20, 30, 200);
  // The mask's red value, 77, becomes the opacity; its own alpha of 255 must not be used. With the
  // 6 by 2 mask on the 4 by 3 picture, rows 0 and 1 get alpha 77 and row 2 keeps 200, while the
  // two extra columns are dropped. Without a colour picture the result is white and takes the size
  // of the mask.
  struct Case {
    const char* what;
    int maskWidth, maskHeight;
    bool withColour;
    int width, height;  // of the result
  } cases[] = {
      {"same size", 4, 3, true, 4, 3},
      {"larger mask", 9, 7, true, 4, 3},
      {"narrower, lower mask", 2, 1, true, 4, 3},
      {"wider, shorter mask", 6, 2, true, 4, 3},
      {"no colour", 5, 2, false, 5, 2},
      {"empty mask", 0, 0, true, 4, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PixelData mask = filled(c.maskWidth, c.maskHeight, 77, 0, 0, 255);
    SharedPixels out = Pictures::masked(c.withColour ? &colour : nullptr, mask);
    ASSERT_EQ(out->width, c.width);
    ASSERT_EQ(out->height, c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const std::uint8_t* p = out->at(x, y);
        const bool inMask = x < c.maskWidth && y < c.maskHeight;
        EXPECT_EQ(p[3], inMask ? 77 : (c.withColour ? 200 : 255)) << x << "," << y;
        EXPECT_EQ(p[0], c.withColour ? 10 : 255);
        EXPECT_EQ(p[2], c.withColour ? 30 : 255);
      }
  }
}

TEST(Pictures, HalfRedMaskGivesAHalfTransparentCopy) {
  const PixelData colour = filled(2, 2, 1, 2, 3, 255);
  SharedPixels out = Pictures::masked(&colour, filled(2, 2, 128, 255, 255, 255));
  for (int i = 0; i < 4; ++i) {
    const std::uint8_t* p = out->rgba.data() + i * 4;
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 2);
    EXPECT_EQ(p[2], 3);
    EXPECT_EQ(p[3], 128);
  }
  EXPECT_EQ(colour.at(0, 0)[3], 255);  // the colour picture itself is left alone
}

TEST(Pictures, MaskShorterThanItsSizeSaysIsNotOverread) {
  PixelData mask(4, 4);
  // Leaves 32 of 64 bytes while the height still says 4. Row 1 is the last with data and gives
  // alpha 0; row 2 must count as outside the mask and keep the picture's 9.
  mask.rgba.resize(4 * 4 * 2);  // two rows only
  const PixelData colour = filled(4, 4, 0, 0, 0, 9);
  SharedPixels out = Pictures::masked(&colour, mask);
  EXPECT_EQ(out->at(0, 1)[3], 0);
  EXPECT_EQ(out->at(0, 2)[3], 9);
}

TEST(Pictures, EncodingNothingIsAnError) {
  EXPECT_FALSE(Pictures::encodePng(PixelData()));
}
