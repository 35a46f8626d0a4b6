// The game in a 960 by 640 window, or headless:
//   drelmoor [--headless --frames N --screenshot FILE]
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/Bitmap.h"
#include "runtime/HeadlessHost.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "runtime/Trace.h"
#include "runtime/Window.h"

namespace {

constexpr int kWidth = 960, kHeight = 640;

struct Options {
  bool headless = false;
  long frames = 1;
  std::string screenshot;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames" && hasValue) {
      char* end = nullptr;
      o.frames = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || o.frames < 0) return false;
    } else if (arg == "--screenshot" && hasValue) {
      o.screenshot = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

// A gradient picture with a transparent round hole.
runtime::SharedPixels testPicture() {
  auto p = std::make_shared<runtime::PixelData>(128, 96);
  for (int y = 0; y < p->height; ++y)
    for (int x = 0; x < p->width; ++x) {
      auto* px = p->at(x, y);
      double d = std::hypot(x - 64, y - 48);
      px[0] = std::uint8_t(x * 2), px[1] = std::uint8_t(y * 2), px[2] = 160;
      px[3] = d < 20 ? 0 : 255;
    }
  return p;
}

// What the window shows until the game's start-up takes over: a few shapes,
// a picture and a text.
void buildTestStage(runtime::Stage& stage) {
  using namespace runtime;
  stage.setBackgroundColor(0x182028);

  auto shapes = Shape::create();
  shapes->drawRect({40, 40, 400, 260}, 0x335577);
  shapes->drawCircle({620, 180}, 110, 0xC04040, 0.8);
  shapes->drawPolygon({{760, 420}, {900, 420}, {830, 560}, {830, 470}}, 0x40C080);
  stage.addChild(shapes);

  auto picture = Bitmap::create(testPicture(), true);
  picture->setPosition(140, 360);
  picture->setRotation(-12);
  picture->setScale(1.5);
  picture->setAlpha(0.85);
  stage.addChild(picture);

  auto title = TextField::create();
  TextFormat format;
  format.font = "Arial";
  format.size = 40;
  format.color = 0xE6A874;
  title->setDefaultTextFormat(format);
  title->setAutoSize(TextField::AutoSize::Left);
  title->setSelectable(false);
  title->setText("Drelmoor");
  title->setFilters({GradientBevelFilter{5, 90, {0xABFBBC, 0xABFBBC}, {1, 1}, {0, 255}, 5, 5, 1, 3},
                     GlowFilter{0xFFFFFF, 1, 1, 1, 1, 3}, DropShadowFilter{3, 90, 0x000000, 0.25, 5, 5, 1.5, 3}});
  title->setPosition(480 - title->fieldWidth() / 2, 40);
  stage.addChild(title);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: drelmoor [--headless --frames N --screenshot FILE]\n");
    return 2;
  }
  if (options.headless) {
    runtime::HeadlessHost host(kWidth, kHeight);
    buildTestStage(host.stage());
    host.wait(double(options.frames) * runtime::HeadlessHost::FRAME);
    if (!options.screenshot.empty()) {
      auto written = host.screenshot(options.screenshot);
      if (!written) {
        runtime::trace("drelmoor: cannot write " + options.screenshot + ": " + written.error());
        return 1;
      }
    }
    return 0;
  }
  runtime::Window window("Drelmoor", kWidth, kHeight);
  if (!window.ok()) return 1;
  buildTestStage(window.stage());
  window.run();
  return 0;
}
