/*
 * Builds asset packages in memory, loads them from a temporary folder and checks the pixels that
 * come out. A file whose layout is wrong makes load() throw at once, whereas pictures that can't
 * be decoded are reported later through the callback. Decoding finishes only when the test calls
 * settle(), so results and pixels are checked after it.
 */
#include "quorvel/util/packageFormats/QuorEscapePackage.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "PackageFixtures.h"
#include "quorvel/util/packageFormats/MaskedBitmapData.h"

using quorvel::util::packageFormats::MaskedBitmapData;
using quorvel::util::packageFormats::QuorEscapePackage;

namespace {

// Most significant byte first: 258 is written as 0, 0, 1, 2.
void putBigEndian(fixtures::Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// An empty mask is stored with size 0 and means that the picture keeps its own opacity.
struct Asset {
  fixtures::Bytes image, mask;
};

// Lays out four magic bytes, the asset count, a table of image and mask sizes, then the contents
// in the same order. With one asset the image size is at byte 8, the mask size at 12 and the
// contents start at 16; the tests below patch these offsets.
fixtures::Bytes packed(const std::vector<Asset>& assets, const char* magic = "QEP0") {
  fixtures::Bytes out(magic, magic + 4);
  putBigEndian(out, std::uint32_t(assets.size()));
  for (const auto& a : assets) {
    putBigEndian(out, std::uint32_t(a.image.size()));
    putBigEndian(out, std::uint32_t(a.mask.size()));
  }
  for (const auto& a : assets) {
    out.insert(out.end(), a.image.begin(), a.image.end());
    out.insert(out.end(), a.mask.begin(), a.mask.end());
  }
  return out;
}

struct QuorEscapePackageTest : ::testing::Test {
  fixtures::TempDir dir;
  fixtures::NextTurn nextTurn;
  std::vector<bool> results;
  // Declared after nextTurn because the function from defer() points to it; the package is thus
  // also destroyed first.
  QuorEscapePackage package{nextTurn.defer()};

  void load(const fixtures::Bytes& bytes) {
    const auto path = dir / "assets.qep";
    fixtures::writeFile(path, bytes);
    package.load(path, [this](bool ready) { results.push_back(ready); });
  }
};

TEST_F(QuorEscapePackageTest, MaskedAndPlainAssetsCompleteOnceAfterBoth) {
  load(packed({{fixtures::encodePicture(4, 3, {200, 100, 50, 255}), fixtures::encodePicture(4, 3, {128, 0, 0, 255})},
               {fixtures::encodePicture(2, 2, {10, 20, 30, 255}, true), {}}}));
  // Nothing is reported from within load(), even though the file has already been accepted.
  EXPECT_TRUE(results.empty());
  nextTurn.settle();
  EXPECT_EQ(results, std::vector<bool>{true});

  auto masked = package.pixels(0);
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->width, 4);
  // The last pixel of the 4 x 3 picture, so a mix-up of rows and columns would show.
  const std::uint8_t* p = masked->at(3, 2);
  EXPECT_EQ(p[0], 200);
  EXPECT_EQ(p[3], 128) << "opacity from the mask's red channel";
  // A slot can be asked for by number or by its decimal text.
  auto plain = package.pixels("1");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->width, 2);
  EXPECT_EQ(plain->at(0, 0)[3], 255);
  EXPECT_EQ(package.pixels(0), masked) << "every picture of a slot shares its pixels";
}

TEST_F(QuorEscapePackageTest, KeysOutOfRangeGiveNoPixels) {
  load(packed({{fixtures::encodePicture(1, 1, {1, 1, 1, 255}), {}}}));
  nextTurn.settle();
  // With one asset only "0" is a key. The text must be a number as a whole, so "0 " fails, and a
  // number too large for 32 bits must not wrap into range.
  for (const char* key : {"-1", "1", "99999999999", "x", "", "0 "}) EXPECT_FALSE(package.pixels(key)) << key;
  EXPECT_TRUE(package.pixels("0"));
}

TEST_F(QuorEscapePackageTest, BadFilesAreRejectedBeforeAllocating) {
  const auto picture = fixtures::encodePicture(1, 1, {1, 1, 1, 255});
  const auto good = packed({{picture, picture}});
  fixtures::Bytes hugeCount = packed({});
  // Bytes 4 to 7 are the count, which now claims 4294967295 assets in a file of 8 bytes.
  hugeCount[4] = hugeCount[5] = hugeCount[6] = hugeCount[7] = 0xFF;
  fixtures::Bytes sizePastEnd = packed({{picture, {}}});
  sizePastEnd[8] = 0x7F;  // an image of about 2 GB
  fixtures::Bytes maskPastEnd = good;
  // The top byte of the mask size; the image size before it stays right, so the mask needs a check
  // of its own.
  maskPastEnd[12] = 0xFF;
  struct Case {
    const char* name;
    fixtures::Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"magic only", {'Q', 'E', 'P', '0'}},
      {"wrong magic", packed({{picture, {}}}, "QEP1")},
      {"count past the end", hugeCount},
      {"table cut short", fixtures::Bytes(good.begin(), good.begin() + 12)},
      {"image size past the end", sizePastEnd},
      {"mask size past the end", maskPastEnd},
      {"payload cut short", fixtures::Bytes(good.begin(), good.end() - 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      load(c.bytes);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Can't read this file");
    }
    nextTurn.settle();
    // A rejected file is reported by the exception alone; the callback isn't called later as well.
    EXPECT_TRUE(results.empty());
  }
  EXPECT_THROW(package.load(dir / "missing.qep", nullptr), std::runtime_error);
}

TEST_F(QuorEscapePackageTest, NoAssetsOrUndecodablePicturesReportFailure) {
  // A count of zero is a well-formed file, so load() accepts it and the callback reports false.
  load(packed({}));
  nextTurn.settle();
  EXPECT_EQ(results, std::vector<bool>{false});

  results.clear();
  const auto picture = fixtures::encodePicture(2, 2, {1, 1, 1, 255});
  // A broken image, a broken mask and a good picture. One broken part makes the whole load report
  // false, and a broken mask leaves its slot empty instead of showing the picture unmasked.
  load(packed({{{'n', 'o', 'p', 'e'}, picture}, {picture, {'b', 'a', 'd'}}, {picture, {}}}));
  nextTurn.settle();
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(package.pixels(0));
  EXPECT_FALSE(package.pixels(1));
  EXPECT_TRUE(package.pixels(2)) << "the readable asset after broken ones is still found";
}

TEST_F(QuorEscapePackageTest, DisposeReleasesSlotsButNotPicturesInUse) {
  const auto file = packed({{fixtures::encodePicture(1, 1, {7, 7, 7, 255}), {}}});
  load(file);
  nextTurn.settle();
  // Holds a share of the pixels, which keeps them alive after the package lets go of its slot.
  auto shown = package.pixels(0);
  load(file);
  package.dispose();
  nextTurn.settle();
  // The single true comes from the first load; the second was still under way when the package was
  // disposed.
  EXPECT_EQ(results, std::vector<bool>{true}) << "a package disposed while it decodes never completes";
  EXPECT_FALSE(package.pixels(0));
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->at(0, 0)[0], 7);
}

TEST(MaskedBitmapDataTest, OpacityFromTheMaskOverTheOverlap) {
  // The masks get a red value that differs from their alpha of 255, so the result shows which
  // channel the opacity was taken from.
  auto filled = [](int w, int h, std::uint8_t r, std::uint8_t a) {
    runtime::PixelData p(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* q = p.at(x, y);
        q[0] = r, q[1] = 2, q[2] = 3, q[3] = a;
      }
    return p;
  };
  const auto colour = filled(4, 4, 90, 255);
  // The result keeps the colour picture's size. A 2 x 2 mask covers (0, 0) but not (3, 3), which
  // keeps its 255; a 9 x 9 mask is cut to 4 x 4.
  struct Case {
    const char* name;
    runtime::PixelData mask;
    int width, height;
    std::uint8_t alphaInside, alphaOutside;
  } cases[] = {
      {"same size, half", filled(4, 4, 128, 255), 4, 4, 128, 128},
      {"smaller mask", filled(2, 2, 0, 255), 4, 4, 0, 255},
      {"larger mask", filled(9, 9, 77, 255), 4, 4, 77, 77},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto out = MaskedBitmapData::make(&colour, c.mask);
    ASSERT_EQ(out->width, c.width);
    ASSERT_EQ(out->height, c.height);
    EXPECT_EQ(out->at(0, 0)[3], c.alphaInside);
    EXPECT_EQ(out->at(3, 3)[3], c.alphaOutside);
    EXPECT_EQ(out->at(3, 3)[0], 90) << "colour copied unchanged";
  }
  // Without a colour picture the size comes from the mask.
  auto white = MaskedBitmapData::make(nullptr, filled(3, 2, 40, 255));
  ASSERT_EQ(white->width, 3);
  EXPECT_EQ(white->at(2, 1)[0], 255);
  EXPECT_EQ(white->at(2, 1)[3], 40) << "no colour picture: white shaped by the mask";
}

}  // namespace
