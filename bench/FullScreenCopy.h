#pragma once
#include <SDL.h>

#include <algorithm>
#include <time.h>

#include <cstdint>
#include <vector>

#include "runtime/PixelData.h"

// The yardstick of the frame benchmarks: one copy of an opaque full-screen
// texture on the software renderer, blended as pictures are by default or
// raw (not blended: about a memory copy of the screen), in the format the
// renderer draws in (ARGB8888 on a surface of the same format).
struct SoftwareCanvas {
  SoftwareCanvas(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdl(SDL_CreateSoftwareRenderer(surface)) {}
  ~SoftwareCanvas() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
  SDL_Surface* surface;
  SDL_Renderer* sdl;
};

// Time is the processor time of the calling thread: what the work costs,
// whatever else the machine runs meanwhile.
struct ThreadClock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
  }
};

inline double secondsSince(double start) { return ThreadClock::now() - start; }

// The median of a few timings of `rounds` copies, per copy.
inline double copySeconds(SDL_Renderer* sdl, int w, int h, SDL_BlendMode mode, int rounds = 20) {
  SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  runtime::PixelData opaque(w, h);
  for (std::size_t i = 0; i < opaque.rgba.size(); ++i) opaque.rgba[i] = i % 4 == 3 ? 255 : std::uint8_t(i * 7);
  SDL_UpdateTexture(texture, nullptr, opaque.rgba.data(), w * 4);
  SDL_SetTextureBlendMode(texture, mode);
  std::vector<double> runs;
  for (int run = 0; run < 5; ++run) {
    const double start = ThreadClock::now();
    for (int i = 0; i < rounds; ++i) SDL_RenderCopy(sdl, texture, nullptr, nullptr);
    SDL_RenderFlush(sdl);
    runs.push_back(secondsSince(start) / rounds);
  }
  SDL_DestroyTexture(texture);
  std::nth_element(runs.begin(), runs.begin() + 2, runs.end());
  return runs[2];
}

// The blended and raw copy of one run.
struct Copies {
  double blended = 0, raw = 0;
  static Copies measure(SDL_Renderer* sdl, int w, int h) {
    return {copySeconds(sdl, w, h, SDL_BLENDMODE_BLEND), copySeconds(sdl, w, h, SDL_BLENDMODE_NONE)};
  }
};
