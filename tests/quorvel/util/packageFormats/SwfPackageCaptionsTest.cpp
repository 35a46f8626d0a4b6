// The captions of a menu package: pictures whose words the game writes in
// the active language, listed in the package's Labels.txt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackageFixtures.h"
#include "quorvel/util/packageFormats/SwfPackage.h"

using quorvel::util::packageFormats::SwfPackage;

namespace {

fixtures::Bytes text(const std::string& s) { return {s.begin(), s.end()}; }

TEST(SwfPackageCaptionsTest, CaptionedPicturesAreLetteredAsTheyLoad) {
  fixtures::TempDir dir;
  const auto path = dir / "Menu.zip";
  // The pictures start solid red with a blue byte of 0, so a blue byte of 255 later on can come
  // only from the letterer.
  fixtures::writeZip(path, {{"_Back.png", fixtures::encodePicture(4, 2, {255, 0, 0, 255})},
                            {"_Play.png", fixtures::encodePicture(4, 2, {255, 0, 0, 255})},
                            {"_Odd.png", fixtures::encodePicture(4, 2, {255, 0, 0, 255})},
                            {"_Wide.png", fixtures::encodePicture(4, 2, {255, 0, 0, 255})},
                            {"_Far.png", fixtures::encodePicture(4, 2, {255, 0, 0, 255})},
                            {"_Above.png", fixtures::encodePicture(4, 2, {255, 0, 0, 255})},
                            {"Labels.txt", text("_Back\tBack\t\tmBack\t1,0,2,1\t112233\n"
                                                "_Play\tPlay\t\t-\t-\t-\n"             // words of its own
                                                "_Odd\tOdd\t\tmOdd\t1,0,zero,1\t112233\n"  // a broken place
                                                "_Gone\tGone\t\tmGone\t0,0,1,1\t000000\n"  // no such picture
                                                // places beyond their pictures
                                                "_Wide\tWide\t\tmWide\t1,0,4,1\t112233\n"
                                                "_Far\tFar\t\tmFar\t2147483000,0,2147483000,1\t112233\n"
                                                "_Above\tAbove\t\tmAbove\t0,-1,2,1\t112233\n"
                                                "a line that is no line\n")}});
  // Records the letterer's calls in order, so the comparison below catches a missing call as well
  // as one too many.
  std::vector<std::string> lettered;
  fixtures::NextTurn nextTurn;
  auto letter = [&](const runtime::PixelData& picture, const SwfPackage::Caption& caption) {
    lettered.push_back(caption.key + " " + caption.fallback + " " + std::to_string(caption.x) + "," +
                       std::to_string(caption.y) + "," + std::to_string(caption.width) + "," +
                       std::to_string(caption.height) + " " + std::to_string(caption.ink));
    auto out = std::make_shared<runtime::PixelData>(picture);
    // Byte 2 of a pixel is its blue. The mark goes into a copy at the caption's own place, so the
    // picture passed in stays as decoded.
    out->at(caption.x, caption.y)[2] = 255;
    return runtime::SharedPixels(out);
  };
  SwfPackage package(SwfPackage::Options{nextTurn.defer(), false, false, letter});
  ::testing::internal::CaptureStderr();
  package.load(path, [](bool) {});
  // The load finishes in here, so the capture of stderr has to span this call as well as load.
  nextTurn.settle();
  const std::string traced = ::testing::internal::GetCapturedStderr();
  // _Wide ends at 1 + 4 = 5 in a picture 4 wide, and _Above starts at row -1. _Far guards the sum
  // itself: 2147483000 + 2147483000 is beyond a 32-bit int and would wrap to -1296, which looks
  // smaller than the width.
  for (const char* name : {"_Wide.png", "_Far.png", "_Above.png"})
    EXPECT_NE(traced.find("the caption of " + std::string(name) + " lies outside its picture"), std::string::npos)
        << name << " in:\n" << traced;
  // The ink is read as hexadecimal, so 112233 arrives as 1122867. The other lines never reach the
  // letterer, and the broken ones don't stop the good one from being used.
  EXPECT_EQ(lettered, std::vector<std::string>{"mBack Back 1,0,2,1 " + std::to_string(0x112233)});
  EXPECT_EQ(package.pixels("_Back")->at(1, 0)[2], 255) << "the lettered picture is the one handed out";
  EXPECT_EQ(package.pixels("_Play")->at(1, 0)[2], 0);
  EXPECT_EQ(package.pixels("_Odd")->at(1, 0)[2], 0);

  // The last option is an empty function, so the same Labels.txt must load without anything being
  // called for its captions.
  SwfPackage unlettered(SwfPackage::Options{nextTurn.defer(), false, false, {}});
  unlettered.load(path, [](bool) {});
  nextTurn.settle();
  EXPECT_EQ(unlettered.pixels("_Back")->at(1, 0)[2], 0) << "without a letterer the picture shows as drawn";
}

}  // namespace
