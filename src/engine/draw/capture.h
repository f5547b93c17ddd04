#pragma once

#include "engine/draw/pixels.h"

namespace zestova {

class Run;

/// The current frame at the window's size, painted in software so that it needs no window.
Pixels CaptureScreen(Run& run);

} // namespace zestova
