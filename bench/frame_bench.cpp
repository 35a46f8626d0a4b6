// One frame of a stage like the largest room scene (98 objects: a
// full-screen background, 40 alpha pictures with click areas, texts and the
// scene stack's crop) drawn at 960 by 640 by the software renderer, against
// one full-screen texture copy on the same renderer; and one tap's hit test.
// Targets: a frame within 4 copies, a hit test under 5 microseconds.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <string>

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

std::shared_ptr<Stage> roomStage() {
  auto stage = Stage::create(kWidth, kHeight);
  auto sceneStack = Sprite::create();
  sceneStack->setCrop(Rect{88, 80, 860, 640});
  sceneStack->setPosition(88, 80);
  stage->addChild(sceneStack);
  auto scene = Sprite::create();
  sceneStack->addChild(scene);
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

struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ~Canvas() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

// A full-screen picture's texture: opaque pixels.
SDL_Texture* fullScreenTexture(SDL_Renderer* sdl, SDL_BlendMode mode) {
  SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  PixelData opaque(kWidth, kHeight);
  for (std::size_t i = 0; i < opaque.rgba.size(); ++i) opaque.rgba[i] = i % 4 == 3 ? 255 : std::uint8_t(i * 7);
  SDL_UpdateTexture(texture, nullptr, opaque.rgba.data(), kWidth * 4);
  SDL_SetTextureBlendMode(texture, mode);
  return texture;
}

// Seconds of one full-screen copy, blended as textures are by default, or
// (raw) not blended at all.
double copySeconds(SDL_Renderer* sdl, SDL_BlendMode mode) {
  SDL_Texture* texture = fullScreenTexture(sdl, mode);
  constexpr int kRounds = 30;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) SDL_RenderCopy(sdl, texture, nullptr, nullptr);
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
  SDL_DestroyTexture(texture);
  return s;
}

void BM_FullScreenCopy(benchmark::State& state) {
  Canvas canvas;
  SDL_Texture* texture = fullScreenTexture(canvas.sdl, state.range(0) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  for (auto _ : state) SDL_RenderCopy(canvas.sdl, texture, nullptr, nullptr);
  SDL_DestroyTexture(texture);
}
BENCHMARK(BM_FullScreenCopy)->ArgName("blended")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_RoomFrame(benchmark::State& state) {
  TtfTextLayout::installShared();
  Canvas canvas;
  Renderer renderer(canvas.sdl);
  auto stage = roomStage();
  renderer.render(*stage, true);  // textures and text made once
  double copy = copySeconds(canvas.sdl, SDL_BLENDMODE_BLEND), raw = copySeconds(canvas.sdl, SDL_BLENDMODE_NONE);
  double total = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    renderer.render(*stage, true);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["objects"] = count(*stage);
  double frame = total / double(state.iterations());
  state.counters["copies"] = frame / copy;  // target: 4 or fewer
  state.counters["rawCopies"] = frame / raw;
}
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMillisecond);

void BM_RoomTap(benchmark::State& state) {
  auto stage = roomStage();
  for (auto _ : state) benchmark::DoNotOptimize(stage->hitTest({95, 90}));  // the bare background: all tried
}
BENCHMARK(BM_RoomTap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
