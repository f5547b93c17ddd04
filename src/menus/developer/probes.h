#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// A developer's aid that logs, every frame, where the level controller's object lies across the screen.
class Testing : public Component {
public:
  void OnStarted() override;
  void OnFrame() override;

private:
  Handle<Object> target_;
};

/// A developer's aid that nudges an object, to find it on the screen.
class BleBleBle : public Component {
public:
  Handle<Object> target;

  void Bleh();
};

} // namespace zestova
