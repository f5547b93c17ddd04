#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// The shapes 4:3, 16:9 (and any shape not listed), 20:9, 18:9 and 19:9.
enum class DeviceClass { ipad, iphone, iphoneX, iphoneLarge, iponexLarge };

/// Fits the world camera to the device class, when its screen starts and whenever the window changes.
class CameraController : public Component {
public:
  static DeviceClass CheckDeviceType(Vec2 screenPixels);
  static DeviceClass CheckDeviceType(const Run& run);

  DeviceClass device = DeviceClass::iphone;
  /// Refit on every frame.
  bool testing = false;
  /// Both stay empty on a screen whose one background suits every shape.
  Handle<Object> ipadBg, IphoneBg;

  void SetScreenAspect();

  void OnStarted() override;
  void OnFrame() override;
};

} // namespace zestova
