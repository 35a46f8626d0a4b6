/*
 * Builds display objects through the exporter's helpers and checks where they end up, whether they
 * take taps, how text is drawn and what disposal lets go of. Each fixture test adds its object to
 * a fresh empty sprite that stands in for a document. The position checks go together: an image
 * and an area treat their pivot differently.
 */
#include "quorvel/export/ExporterSupport.h"

#include <gtest/gtest.h>

#include "quorvel/export/Quad.h"
#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"

using quorvel::export_::ExporterSupport;

namespace {

struct ExporterSupportTest : ::testing::Test {
  // Declared first, so the runtime exists before the document sprite is created and is destroyed
  // after it.
  runtime::Runtime runtime{960, 640};
  std::shared_ptr<runtime::Sprite> document = runtime::Sprite::create();
};

TEST_F(ExporterSupportTest, ImageTurnsAboutItsPivotAndStaysWhereDrawn) {
  auto o = ExporterSupport::addSpriteFromSWF("D", 0, nullptr, *document, "wheel", "D_wheel", "multiply", 0, 0, 60, 53,
                                             0.4, true, true, true);
  // The object moves to position plus pivot, 0 + 60 and 0 + 53, and its picture moves back by the
  // same amount. The picture is still drawn at 0, 0 while rotation turns about the pivot.
  EXPECT_EQ(o->x(), 60);
  EXPECT_EQ(o->y(), 53);
  auto picture = o->getChildByName("bitmap");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->x(), -60);
  EXPECT_EQ(picture->y(), -53);
  EXPECT_TRUE(std::static_pointer_cast<runtime::Bitmap>(picture)->smoothing());
  EXPECT_EQ(o->blendMode(), runtime::BlendMode::Multiply);
  EXPECT_DOUBLE_EQ(o->alpha(), 0.4);
  EXPECT_TRUE(o->buttonMode());
  EXPECT_FALSE(o->mouseChildren());
  EXPECT_TRUE(o->isCorrect);
}

TEST_F(ExporterSupportTest, AreaIsNotMovedByItsPivot) {
  auto o = ExporterSupport::addQuad("D", 0, *document, "door_area", 10, 20, 30, 40, 5, 6, false, true, false);
  // Unlike an image, the area keeps its x of 10 and does not go to 10 + 5. Only the rectangle
  // inside shifts, starting at -5.
  EXPECT_EQ(o->x(), 10);
  EXPECT_EQ(o->y(), 20);
  EXPECT_FALSE(o->visible());
  auto shape = std::static_pointer_cast<runtime::Shape>(o->getChildAt(0));
  ASSERT_EQ(shape->fills().size(), 1u);
  EXPECT_EQ(shape->fills()[0].rect.x, -5);
  EXPECT_EQ(shape->fills()[0].rect.width, 30);
  // The fill itself is transparent while the object's own alpha stays 1, so the area is unseen
  // without being faded out.
  EXPECT_EQ(shape->fills()[0].alpha, 0);
  EXPECT_DOUBLE_EQ(o->startAlpha(), 1);
}

TEST_F(ExporterSupportTest, GroupIsAlwaysTappableButNotWhileHidden) {
  auto group = ExporterSupport::addDummy("D", 0, *document, "dig", false);
  EXPECT_TRUE(group->isDummy);
  EXPECT_TRUE(group->buttonMode());
  // Asks for a shown group that takes no taps; a group takes them all the same, and only hiding it
  // stops them.
  group->changeEnabledState(true, false);
  EXPECT_TRUE(group->mouseEnabled());
  group->changeEnabledState(false, false);
  EXPECT_FALSE(group->mouseEnabled());
}

TEST_F(ExporterSupportTest, TextUsesTheFontRegisteredAtEachChange) {
  auto text = ExporterSupport::addText("D", 0, *document, "title", "mPlay", "lateFont", 0, 0, 200, 40, 10, 0,
                                       "normal", 1, true, false, false);
  ASSERT_EQ(text->numChildren(), 1);
  // The cast tells the default text field from the sprite that a registered renderer returns.
  auto first = std::dynamic_pointer_cast<runtime::TextField>(text->getChildAt(0));
  ASSERT_TRUE(first) << "the default renderer until the font is registered";
  EXPECT_TRUE(first->border());
  EXPECT_EQ(first->text(), "mPlay");

  // This renderer leaves its input where the test can see it: the text as the name, the width of
  // 200 as x.
  ExporterSupport::registerFont("lateFont", [](const std::string& t, double w, double) {
    auto s = runtime::Sprite::create();
    s->setName(t);
    s->setX(w);
    return s;
  });
  EXPECT_EQ(text->getChildAt(0), first) << "registering draws nothing anew";
  text->setText("mBack");
  ASSERT_EQ(text->numChildren(), 1);
  auto drawn = text->getChildAt(0);
  // The helper renames whatever the renderer returns, replacing the name "mBack" set there.
  EXPECT_EQ(drawn->name(), "bitmap");
  // The renderer's x of 200 less the pivot of 10.
  EXPECT_EQ(drawn->x(), 190) << "where the renderer put it, less the pivot";
}

TEST_F(ExporterSupportTest, DisposeReleasesPictures) {
  auto pixels = std::make_shared<const runtime::PixelData>(2, 2);
  auto o = ExporterSupport::addSprite("D", 0, *document, "logo", pixels, nullptr, "normal", 0, 0, 0, 0, 1, true,
                                      false, false);
  // Keeps the picture alive past the disposal, so the test can see that it gave up its pixels and
  // was not merely destroyed.
  auto picture = std::static_pointer_cast<runtime::Bitmap>(o->getChildByName("bitmap"));
  EXPECT_EQ(picture->pixels(), pixels);
  ExporterSupport::dispose(*document);
  EXPECT_EQ(document->numChildren(), 0);
  EXPECT_FALSE(picture->pixels());
  // The one remaining owner is the local pointer above.
  EXPECT_EQ(pixels.use_count(), 1) << "nothing else holds the pixels";
}

TEST_F(ExporterSupportTest, PulseAnimation) {
  // The wave runs about the middle of 2 and 4, so it gives 3 at zero and 3 + 1 = 4 at a quarter
  // turn. The "cos" call gives plain 0, which lies outside that range.
  EXPECT_DOUBLE_EQ(ExporterSupport::pulseAnimation("sin", 0, 2, 4, 1, 0), 3);
  EXPECT_DOUBLE_EQ(ExporterSupport::pulseAnimation("sin", 0, 2, 4, 1, 3.14159265358979323846 / 2), 4);
  EXPECT_EQ(ExporterSupport::pulseAnimation("cos", 1, 2, 4, 1, 0), 0);
}

TEST(QuadTest, ResizeRedrawsInItsColour) {
  auto quad = quorvel::export_::Quad::create(1036, 720, 0x000000);
  quad->resize(5, 6, 7, 8);
  // Resizing replaces the old rectangle; a second fill here would mean that the first size was
  // still being drawn.
  ASSERT_EQ(quad->fills().size(), 1u);
  EXPECT_EQ(quad->fills()[0].rect.x, 5);
  EXPECT_EQ(quad->fills()[0].color, 0u);
  EXPECT_EQ(quad->fills()[0].alpha, 1);
}

}  // namespace
