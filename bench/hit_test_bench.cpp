// One tap's hit test on a stage like the largest room scene: a full-screen
// background, 36 alpha pictures with their click areas, texts and
// the scene stack's crop, 98 objects in all.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "runtime/Bitmap.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

using namespace runtime;

namespace {

int count(const DisplayObject& o) {
  int n = 1;
  if (o.isContainer())
    for (const auto& c : static_cast<const DisplayObjectContainer&>(o).children()) n += count(*c);
  return n;
}

std::shared_ptr<Sprite> picture(DisplayObjectContainer& parent, const std::string& name, double x, double y,
                                const SharedPixels& pixels, double alpha) {
  auto s = Sprite::create();
  s->setName(name);
  s->setPosition(x, y);
  s->setAlpha(alpha);
  s->setMouseChildren(false);
  auto b = Bitmap::create(pixels, true);
  s->addChild(b);
  parent.addChild(s);
  return s;
}

std::shared_ptr<Stage> roomStage() {
  auto stage = Stage::create(960, 640);
  auto sceneStack = Sprite::create();
  sceneStack->setCrop(Rect{88, 80, 860, 640});
  stage->addChild(sceneStack);
  auto scene = Sprite::create();
  sceneStack->addChild(scene);
  picture(*scene, "background", 0, 0, std::make_shared<const PixelData>(1036, 720), 1);

  auto small = std::make_shared<const PixelData>(64, 48);
  for (int i = 0; i < 36; ++i) {
    auto p = picture(*scene, "object" + std::to_string(i), 100 + (i % 8) * 100, 100 + (i / 8) * 100, small,
                     0.5 + (i % 5) * 0.1);
    p->setVisible(i % 3 != 0);
    if (i % 4 == 0 && i < 32) {  // a click area: an invisible rectangle
      auto area = Sprite::create();
      area->setName(p->name() + "_area");
      area->setPosition(p->x() - 10, p->y() - 10);
      auto quad = Shape::create();
      quad->drawRect({0, 0, 84, 68}, 0xFFFFFF, 0);
      area->addChild(quad);
      area->setVisible(false);
      scene->addChild(area);
      p->setHitArea(area);
    }
  }
  for (int i = 0; i < 5; ++i) {
    auto t = TextField::create();
    t->setName("text" + std::to_string(i));
    t->setText("label");
    t->setPosition(120 + i * 120, 600);
    t->setMouseEnabled(false);
    scene->addChild(t);
  }
  return stage;
}

// A tap on the bare background: every object above it is tried first.
void BM_HitTestBackground(benchmark::State& state) {
  auto stage = roomStage();
  for (auto _ : state) benchmark::DoNotOptimize(stage->hitTest({95, 90}));
  state.counters["objects"] = count(*stage);
}
BENCHMARK(BM_HitTestBackground);

// A tap on a picture in the middle of the stack.
void BM_HitTestPicture(benchmark::State& state) {
  auto stage = roomStage();
  for (auto _ : state) benchmark::DoNotOptimize(stage->hitTest({420, 320}));
}
BENCHMARK(BM_HitTestPicture);

}  // namespace

BENCHMARK_MAIN();
