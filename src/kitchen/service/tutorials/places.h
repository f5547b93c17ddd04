#pragma once

#include "engine/core/geometry.h"

namespace zestova {

class Object;
class Run;

// Where the things that a tutorial points at lie on the canvas, whichever space they are in.

/// Its bounds when it has no tap area.
Rect TapAreaOnCanvas(const Object& object);
/// Around all that the object and its children show, but for children that take taps of their own.
Rect PictureOnCanvas(const Object& object);
/// A seated customer together with the order bubble.
Rect SeatOnCanvas(const Run& run, int seat);
/// The strip, as wide as the screen, in which order bubbles can appear.
Rect DiningRowOnCanvas(const Run& run);

} // namespace zestova
