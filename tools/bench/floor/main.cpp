// What the benchmark measures the game against: a bare SDL loop that draws one full-screen picture and 200 sprites.
// It is a program of its own so that it loads none of the game's libraries.

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// The sheet holds 200 / 20 = 10 rows, which makes it 1600 by 800 pixels, so every sprite has a
// picture of its own.
constexpr int kSprites = 200, kSpriteSide = 80, kSpritesInARow = 20;
constexpr int kFrames = 300;

// The benchmark subtracts its own launch time from this, so both must read a clock that processes
// share. On Linux the steady clock is one.
double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blending) {
  std::vector<Uint32> pixels(std::size_t(width) * height);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Uint32(i) * 0x01030507;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  // The last argument is the length of a row in bytes, at four bytes a pixel.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, blending);
  return texture;
}

void Paint(SDL_Renderer* renderer, SDL_Texture* picture, SDL_Texture* sprites, int frame) {
  SDL_PumpEvents();
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  for (int i = 0; i < kSprites; ++i) {
    // Sprite 45 is cut from x = 45 % 20 * 80 = 400 and y = 45 / 20 * 80 = 160.
    const SDL_Rect from{i % kSpritesInARow * kSpriteSide, i / kSpritesInARow * kSpriteSide, kSpriteSide, kSpriteSide};
    // The remainders keep each sprite wholly inside the window. Sprite 45 starts at x = 4365 %
    // 1200 = 765 and y = 2385 % 640 = 465, and moves right by one pixel a frame.
    const SDL_Rect to{(i * 97 + frame) % (kWidth - kSpriteSide), i * 53 % (kHeight - kSpriteSide), kSpriteSide,
                      kSpriteSide};
    SDL_RenderCopy(renderer, sprites, &from, &to);
  }
  SDL_RenderPresent(renderer);
}

} // namespace

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  // This also catches a window that could not be made, because SDL makes no renderer for a null
  // window.
  if (!renderer) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_Texture* picture = MakeTexture(renderer, kWidth, kHeight, SDL_BLENDMODE_NONE);
  SDL_Texture* sprites =
      MakeTexture(renderer, kSpritesInARow * kSpriteSide, kSprites / kSpritesInARow * kSpriteSide, SDL_BLENDMODE_BLEND);
  // The first frame is painted apart from the timed ones, so its start-up costs count towards
  // firstFrameAt and not towards frameMs.
  Paint(renderer, picture, sprites, 0);
  const double firstFrameAt = NowMs();

  std::vector<double> times;
  for (int frame = 1; frame <= kFrames; ++frame) {
    const double start = NowMs();
    Paint(renderer, picture, sprites, frame);
    times.push_back(NowMs() - start);
  }
  std::ranges::sort(times);
  // Prints the middle of the sorted times, so a few slow frames do not count. It must stay one
  // line, as the parent reads no further than the first newline.
  std::printf("{\"firstFrameAt\": %f, \"frameMs\": %f}\n", firstFrameAt, times[kFrames / 2]);
  SDL_Quit();
}
