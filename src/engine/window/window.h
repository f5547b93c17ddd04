#pragma once

#include "engine/core/geometry.h"

#include <memory>
#include <string>

namespace zestova {

class DrawList;
class Run;

/// The desktop window: it turns the system's events into a run's input and paints the run's frames.
/// The program's main owns it.
class Window {
public:
  /// Throws when there is no display.
  Window(const std::string& title, Vec2 size);
  ~Window();

  /// Drawn once the first frame is on screen, which it would otherwise hold up. That Paint throws when the SVG cannot
  /// be drawn.
  void SetIcon(std::string_view svg);
  Vec2 PixelSize() const;
  /// Passes on what has happened. While the window is minimised the run is paused and this call sleeps.
  void Pump(Run& run);
  void Paint(Run& run, const DrawList& list);
  /// Steps and paints the run, at most 60 times a second unless the display sets the pace, until it asks to quit.
  void Loop(Run& run);

private:
  struct Native;
  std::unique_ptr<Native> native_;
};

} // namespace zestova
