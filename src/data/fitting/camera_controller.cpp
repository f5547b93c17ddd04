/*
 * Sorts the window into a device class by its proportions, then sets the world camera and the
 * matching background. SetScreenAspect does all of the fitting. It runs at the start, on each
 * resize signal and, while testing is on, on each frame.
 */
#include "data/fitting/camera_controller.h"

#include "engine/behaviour.h"
#include "engine/draw/view.h"

#include <cmath>

namespace zestova {
namespace {

struct Shape {
  /// Width by height x 100.
  long ratio;
  std::string_view logLine;
};
/// In the order of DeviceClass.
constexpr Shape kShapes[] = {{133, "pad 4:3"}, {178, "iphone 16:9"}, {222, "x 20:9"}, {200, "x 18:9"}, {211, "x 19:9"}};

constexpr Camera kTabletCamera{.position = {0, 1.06f}, .halfHeight = 6.14f, .aspect = 1095.f / 750};

} // namespace

// The rounded ratio must match exactly: 1334 by 750 gives 178 and is listed, but 2436 by 1125
// gives 217 and falls through to iphone.
DeviceClass CameraController::CheckDeviceType(Vec2 screenPixels) {
  const long ratio = std::lrint(100.0 * screenPixels.x / screenPixels.y);
  for (const Shape& shape : kShapes) {
    if (shape.ratio != ratio) continue;
    Log("{}", shape.logLine);
    // The index comes from the address, so the loop must hold a reference and not a copy.
    return DeviceClass(&shape - kShapes);
  }
  return DeviceClass::iphone;
}

DeviceClass CameraController::CheckDeviceType(const Run& run) {
  return CheckDeviceType(run.View().Screen().Size());
}

void CameraController::SetScreenAspect() {
  device = CheckDeviceType(Game());
  const bool isTablet = device == DeviceClass::ipad;
  Game().View().camera = isTablet ? kTabletCamera : Camera();
  if (ipadBg) ipadBg->Show(isTablet);
  if (IphoneBg) IphoneBg->Show(!isTablet);
}

void CameraController::OnStarted() {
  SetScreenAspect();
  Game().View().resized.Connect(*this, &CameraController::SetScreenAspect);
}

void CameraController::OnFrame() {
  if (testing) SetScreenAspect();
}

} // namespace zestova
