#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// A run-long service that photographs the screen and hands the picture to the share sheet.
class TakeScreenshot : public Component {
public:
  /// After that many seconds of real time.
  void TakeAShot(float waitTime);

private:
  Routine CaptureIt(float waitTime);
  void Blink();
};

} // namespace zestova
