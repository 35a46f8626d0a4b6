// Whole frames of two stages like the game's, drawn at 960 by 640 by the
// software renderer, against full-screen texture copies on the same
// renderer in the same run: the largest room scene (98 objects: a
// full-screen background, 40 alpha pictures with click areas, texts and
// the scene stack's crop), and a close-up over that scene zoomed three
// times under a dimming backdrop. Target: each frame within 4 blended
// copies. Prints one line per figure (BenchLines.h).
#include <SDL.h>

#include <cstdio>
#include <string>
#include <utility>

#include "BenchLines.h"
#include "FullScreenCopy.h"
#include "runtime/Bitmap.h"
#include "runtime/Renderer.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/TtfTextLayout.h"

using namespace runtime;

namespace {

constexpr int kWidth = 960, kHeight = 640;

int count(const DisplayObject& o) {
  int n = 1;
  if (o.isContainer())
    for (const auto& c : static_cast<const DisplayObjectContainer&>(o).children()) n += count(*c);
  return n;
}

SharedPixels picture(int w, int h, bool holes) {
  auto p = std::make_shared<PixelData>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* px = p->at(x, y);
      px[0] = std::uint8_t(x), px[1] = std::uint8_t(y), px[2] = 128;
      px[3] = holes && (x < 10 || y < 10 || x > w - 10) ? 0 : 255;
    }
  return p;
}

// The room scene in its scene stack; the scene container comes back in
// `sceneOut`.
std::shared_ptr<Stage> roomStage(std::shared_ptr<Sprite>* sceneOut = nullptr) {
  auto stage = Stage::create(kWidth, kHeight);
  auto sceneStack = Sprite::create();
  sceneStack->setCrop(Rect{88, 80, 860, 640});
  sceneStack->setPosition(88, 80);
  stage->addChild(sceneStack);
  auto scene = Sprite::create();
  sceneStack->addChild(scene);
  if (sceneOut) *sceneOut = scene;
  scene->addChild(Bitmap::create(picture(1036, 720, false), true));

  auto item = picture(120, 100, true);
  for (int i = 0; i < 40; ++i) {
    auto holder = Sprite::create();
    holder->setName("object" + std::to_string(i));
    holder->setPosition(100 + (i % 8) * 105, 90 + (i / 8) * 110);
    holder->setAlpha(0.6 + (i % 4) * 0.1);
    holder->addChild(Bitmap::create(item, true));
    scene->addChild(holder);
    if (i % 4 == 0) {  // a click area: an invisible rectangle
      auto area = Shape::create();
      area->drawRect({0, 0, 130, 110}, 0xFFFFFF, 0);
      area->setPosition(holder->x() - 5, holder->y() - 5);
      area->setVisible(false);
      scene->addChild(area);
      holder->setHitArea(area);
    }
  }
  TextFormat format;
  format.font = "Arial";
  format.size = 18;
  format.color = 0xFFE4C9;
  for (int i = 0; i < 4; ++i) {
    auto t = TextField::create();
    t->setDefaultTextFormat(format);
    t->setAutoSize(TextField::AutoSize::Left);
    t->setText("counter " + std::to_string(i));
    t->setPosition(20 + i * 240, 10);
    t->setMouseEnabled(false);
    stage->addChild(t);
  }
  return stage;
}

// The scene zoomed three times towards a tapped object (the fourth of the
// third row), as under a close-up, with the 0.54 black backdrop and the
// close-up's picture over it.
std::shared_ptr<Stage> closeUpStage() {
  std::shared_ptr<Sprite> scene;
  auto stage = roomStage(&scene);
  scene->setScale(3);
  scene->setPosition(430 - 3 * 475, 320 - 3 * 360);
  auto* stack = scene->parent();
  auto wrapper = Sprite::create();
  auto backdrop = Shape::create();
  backdrop->drawRect({0, 0, 1036, 720}, 0x000000);
  backdrop->setAlpha(0.54);
  wrapper->addChild(backdrop);
  auto closeUp = Sprite::create();
  auto device = Bitmap::create(picture(380, 370, true), true);
  device->setPosition(330, 150);
  closeUp->addChild(device);
  wrapper->addChild(closeUp);
  stack->addChild(wrapper);
  return stage;
}

// Seconds of one whole frame: the mean of many after a first one that
// makes the textures and texts.
double frameSeconds(Renderer& renderer, Stage& stage) {
  renderer.render(stage, true);
  constexpr int kRounds = 40;
  const double start = ThreadClock::now();
  for (int i = 0; i < kRounds; ++i) renderer.render(stage, true);
  return secondsSince(start) / kRounds;
}

}  // namespace

int main() {
  TtfTextLayout::installShared();
  SoftwareCanvas canvas(kWidth, kHeight);
  Renderer renderer(canvas.sdl);
  const Copies copies = Copies::measure(canvas.sdl, kWidth, kHeight);
  BenchLines lines;
  std::printf("info copies blended %.3f ms raw %.3f ms\n", copies.blended * 1000, copies.raw * 1000);
  for (const auto& [name, stage] : {std::pair{"room", roomStage()}, std::pair{"closeUp", closeUpStage()}}) {
    const double frame = frameSeconds(renderer, *stage);
    std::printf("info frame.%s objects %d\n", name, count(*stage));
    lines.report(std::string("frame.") + name + ".blendedCopies", frame / copies.blended, 4);
    lines.report(std::string("frame.") + name + ".rawCopies", frame / copies.raw, 4 * copies.blended / copies.raw);
  }
  return lines.failed();
}
