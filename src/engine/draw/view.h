#pragma once

#include "engine/core/geometry.h"
#include "engine/core/signal.h"
#include "engine/scene/screens.h"

namespace zestova {

enum class Space;

inline constexpr Vec2 kCanvasSize{1334, 750};
inline constexpr float kCameraHalfHeight = 5.05f;
inline constexpr float kWorldUnitsPerArtPixel = 2 * kCameraHalfHeight / 1080;
inline constexpr float kCanvasUnitsPerArtPixel = kCanvasSize.y / 1080;

float UnitsPerArtPixel(Space space);

/// A point of the 1920x1080 frame that the art is drawn in (y down), in the world.
constexpr Vec2 FrameToWorld(Vec2 pixel) {
  return {(pixel.x - 960) * kWorldUnitsPerArtPixel, (540 - pixel.y) * kWorldUnitsPerArtPixel};
}

/// What the world camera must show at the least. Nothing is ever stretched: a window too narrow for `aspect` keeps
/// the bottom edge and shows more above.
struct Camera {
  Vec2 position{};
  float halfHeight = kCameraHalfHeight;
  float aspect = 16.f / 9;
};

/// How the world and the canvas lie in the window. Owned by the run; each screen starts with the default camera.
class View {
public:
  explicit View(Vec2 windowSize) : windowSize_(windowSize) {}

  Camera camera;
  /// The display stays lit while the game runs, however long nobody touches it.
  bool neverSleep = false;
  /// The window's size or the orientation changed.
  Signal<> resized;

  void SetWindowSize(Vec2 pixels);
  void SetOrientation(Orientation orientation);
  Orientation CurrentOrientation() const { return orientation_; }
  Vec2 WindowSize() const { return windowSize_; }
  /// The part of the window that the game fills, in window pixels (y down); a backdrop shows around it.
  Rect Screen() const;
  Vec2 CanvasSize() const;

  Transform ToWindow(Space space) const;
  Vec2 WindowToWorld(Vec2 pixel) const;
  Vec2 WindowToCanvas(Vec2 pixel) const;
  Vec2 WorldToCanvas(Vec2 point) const;
  Vec2 CanvasToWorld(Vec2 point) const;

private:
  Vec2 windowSize_;
  Orientation orientation_ = Orientation::Landscape;
};

} // namespace zestova
