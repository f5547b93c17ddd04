/*
 * Joins SDL's window, renderer and events to a Run. Loop alternates Pump, which queues input and
 * brings the view's size up to date, with a step and a Paint. Mouse positions arrive in window
 * points and are scaled to pixels by pixelsPerPoint, which Pump measures. The constructor throws
 * unless it gets a display, a window and a renderer, so the other methods use them unchecked.
 */
#include "engine/window/window.h"

#include "engine/draw/view.h"
#include "engine/input/input.h"
#include "engine/scene/run.h"
#include "engine/window/painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace zestova {

namespace {

std::optional<Keyboard> ToKeyboard(SDL_Keycode code) {
  switch (code) {
  case SDLK_ESCAPE:
  case SDLK_AC_BACK: return Keyboard::Back;
  case SDLK_RETURN:
  case SDLK_KP_ENTER: return Keyboard::Enter;
  case SDLK_BACKSPACE: return Keyboard::Backspace;
  case SDLK_LEFT: return Keyboard::Left;
  case SDLK_RIGHT: return Keyboard::Right;
  case SDLK_UP: return Keyboard::Up;
  case SDLK_DOWN: return Keyboard::Down;
  case SDLK_a: return Keyboard::A;
  default: return std::nullopt;
  }
}

/// A software renderer draws on threads of its own, and waits for good for those that it could not make, as under a
/// player's limit of processes. Told to make none, it draws on the game's thread.
void DrawOnOurThreadWhereNoneCanBeMade() {
  try {
    std::thread([] {}).join();
  } catch (const std::system_error&) {
    // The last 0 keeps a value that the player has already set.
    setenv("LP_NUM_THREADS", "0", 0);
  }
}

struct Video {
  Video() {
    // Runs before SDL starts, so that a renderer made later finds the variable set.
    DrawOnOurThreadWhereNoneCanBeMade();
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    // Flat pictures need no depth buffer. This has to come after the video starts and before the
    // window is made.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  /// Without a display SDL falls back on a driver that shows nothing.
  static bool IsBlind() {
    // SDL names a driver only once video has started, so a Video must exist first. A blind driver
    // asked for through SDL_VIDEODRIVER is accepted.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
  }
};

} // namespace

struct Window::Native {
  void Handle(const SDL_Event& event, Run& run);

  // Members are destroyed in reverse order: the painter's textures before the renderer, then the
  // window, and SDL's video last.
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
  std::optional<Painter> painter;
  float pixelsPerPoint = 1;
  Vec2 pointer{};
  std::string icon;
  bool minimised = false;
};

void Window::Native::Handle(const SDL_Event& event, Run& run) {
  Input& input = run.Input();
  switch (event.type) {
  case SDL_QUIT: return run.RequestQuit();
  case SDL_MOUSEMOTION: return input.QueueMove(pointer = Vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
  // The wheel acts at the last known pointer position, and scrolling right counts as down.
  case SDL_MOUSEWHEEL: return input.QueueWheel(pointer, event.wheel.preciseY - event.wheel.preciseX);
  case SDL_TEXTINPUT: return input.QueueText(event.text.text);
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    if (event.button.button != SDL_BUTTON_LEFT) return;
    pointer = Vec2(event.button.x, event.button.y) * pixelsPerPoint;
    return event.type == SDL_MOUSEBUTTONDOWN ? input.QueuePress(pointer) : input.QueueRelease(pointer);
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    // Of the keys held down only Backspace repeats, so that holding it goes on deleting.
    if (const auto key = ToKeyboard(event.key.keysym.sym); key && (!event.key.repeat || key == Keyboard::Backspace)) {
      input.QueueKey(*key, event.type == SDL_KEYDOWN);
    }
    return;
  case SDL_WINDOWEVENT:
    minimised = SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    return run.SetApplicationPaused(minimised);
  default: return;
  }
}

Window::Window(const std::string& title, Vec2 size) : native_(std::make_unique<Native>()) {
  if (Video::IsBlind()) throw std::runtime_error("no display was found");
  native_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                         int(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (native_->window)
    native_->renderer.reset(SDL_CreateRenderer(native_->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  // Without a window there is no renderer either, so one check catches both failures.
  if (!native_->renderer) throw std::runtime_error(SDL_GetError());
  SDL_SetWindowMinimumSize(native_->window.get(), 320, 240);
  native_->painter.emplace(native_->renderer.get());
}

// Defined here, where Native is complete, as unique_ptr needs to delete it.
Window::~Window() = default;

void Window::SetIcon(std::string_view svg) {
  native_->icon = svg;
}

Vec2 Window::PixelSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(native_->renderer.get(), &width, &height);
  return Vec2(width, height);
}

void Window::Pump(Run& run) {
  SDL_Event event;
  // The condition is read anew after each event, so the one that restores the window also ends the
  // waiting and the rest are polled.
  while (!run.QuitRequested() && (native_->minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
    native_->Handle(event, run);
  }
  int points = 1;
  SDL_GetWindowSize(native_->window.get(), &points, nullptr);
  // A window 1440 points wide with 2880 pixels across gives 2.
  native_->pixelsPerPoint = PixelSize().x / float(points);
  run.View().SetWindowSize(PixelSize());
  if (run.View().neverSleep && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
}

void Window::Paint(Run& run, const DrawList& list) {
  native_->painter->Paint(run, list);
  if (native_->icon.empty()) return;
  // Emptied before decoding, so the icon is tried only once; svg keeps alive the bytes that SDL
  // reads.
  const std::string svg = std::exchange(native_->icon, {});
  SDL_Surface* icon = IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), int(svg.size())), SDL_TRUE, "SVG");
  // The game plays as well under the system's own icon.
  if (!icon) return run.faults.Report("the icon is damaged");
  SDL_SetWindowIcon(native_->window.get(), icon);
  SDL_FreeSurface(icon);
}

void Window::Loop(Run& run) {
  using Steady = std::chrono::steady_clock;
  // A little under a sixtieth, so that a 60 Hz display's own pace wins.
  constexpr std::chrono::microseconds kShortestFrame(16'000);
  Steady::time_point last = Steady::now();
  // Pump comes before the first step, which so has the window's size, and a quit that it brings
  // ends the loop without another frame.
  for (Pump(run); !run.QuitRequested(); Pump(run)) {
    const Steady::time_point now = Steady::now();
    run.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    Paint(run, run.Draw());
    // When presenting has already waited longer than this for the display, the time is past and
    // there is no sleep.
    std::this_thread::sleep_until(now + kShortestFrame);
  }
}

} // namespace zestova
