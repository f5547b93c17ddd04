/*
 * Works out which part of the window the game fills and how canvas and world map onto it.
 * Everything is computed on demand from the window size, the orientation and the camera, so there
 * is nothing to refresh after a change. Conversions between canvas and world pass through window
 * pixels, and so depend on the camera of that moment.
 */
#include "engine/draw/view.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

namespace zestova {

namespace {

constexpr float kSquarest = 4.f / 3, kLongest = 20.f / 9;

Vec2 LeastCanvas(Orientation orientation) {
  return orientation == Orientation::Landscape ? kCanvasSize : Vec2(kCanvasSize.y, kCanvasSize.x);
}

} // namespace

float UnitsPerArtPixel(Space space) {
  return space == Space::World ? kWorldUnitsPerArtPixel : kCanvasUnitsPerArtPixel;
}

void View::SetWindowSize(Vec2 pixels) {
  // Sizes below one pixel are ignored, which keeps the divisions in Screen away from 0. The new
  // size is stored before the signal goes out, so listeners already see it.
  if (pixels.x >= 1 && pixels.y >= 1 && std::exchange(windowSize_, pixels) != pixels) resized.Emit();
}

void View::SetOrientation(Orientation orientation) {
  if (std::exchange(orientation_, orientation) != orientation) resized.Emit();
}

Rect View::Screen() const {
  const float window = windowSize_.x / windowSize_.y;
  float shape = std::clamp(window, kSquarest, kLongest);
  if (orientation_ == Orientation::Portrait) {
    // A wide window gets the canvas's own upright shape; a tall one may keep its shape within the
    // limits.
    shape = window < 1 ? std::clamp(window, 1 / kLongest, 1 / kSquarest) : kCanvasSize.y / kCanvasSize.x;
  }
  // A window of 2400 x 1000 is too long at 2.4, so it is held to 2.22 and the screen is 2222 x
  // 1000, with its corner at x 89. Rounding keeps a window of allowed shape filled to the pixel.
  const Vec2 size{std::min(windowSize_.x, std::round(windowSize_.y * shape)),
                  std::min(windowSize_.y, std::round(windowSize_.x / shape))};
  const Vec2 corner{std::floor((windowSize_.x - size.x) / 2), std::floor((windowSize_.y - size.y) / 2)};
  return {corner, corner + size};
}

Vec2 View::CanvasSize() const {
  const Vec2 pixels = Screen().Size();
  const Vec2 zoom = pixels / LeastCanvas(orientation_);
  // The canvas is never smaller than its least size, and grows along one side only: a screen of
  // 2222 x 1000 gives about 1667 x 750.
  return pixels / std::min(zoom.x, zoom.y);
}

Transform View::ToWindow(Space space) const {
  const Rect screen = Screen();
  if (space == Space::Canvas) {
    const float zoom = screen.Size().x / CanvasSize().x;
    return {{zoom, 0}, {0, -zoom}, screen.Centre()};
  }
  const float height = 2 * camera.halfHeight;
  float zoom = screen.Size().y / height;
  // On a 1000 x 750 screen the default camera's height would allow a zoom of 74.3 but its width
  // only 55.7, so about 13.5 units are seen from bottom to top. Upright, only the height counts.
  if (orientation_ == Orientation::Landscape) zoom = std::min(zoom, screen.Size().x / (height * camera.aspect));
  const Vec2 origin{screen.Centre().x - camera.position.x * zoom,
                    screen.max.y + (camera.position.y - camera.halfHeight) * zoom};
  return {{zoom, 0}, {0, -zoom}, origin};
}

Vec2 View::WindowToWorld(Vec2 pixel) const {
  return ToWindow(Space::World).Inverse()(pixel);
}
Vec2 View::WindowToCanvas(Vec2 pixel) const {
  return ToWindow(Space::Canvas).Inverse()(pixel);
}
Vec2 View::WorldToCanvas(Vec2 point) const {
  return WindowToCanvas(ToWindow(Space::World)(point));
}
Vec2 View::CanvasToWorld(Vec2 point) const {
  return WindowToWorld(ToWindow(Space::Canvas)(point));
}

} // namespace zestova
