#pragma once

#include "engine/core/geometry.h"
#include "support/process.h"

namespace zestova {

struct Pixels;

/// An X server as large as the game's window, whose pixels can be read from a file.
class VirtualDisplay {
public:
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  /// To be given to a Process, which has no display unless it names one.
  std::string Variable() const;
  /// The screen shows the colour that the picture has at that point.
  bool Shows(const Pixels& picture, Vec2 at) const;

private:
  TempFolder folder_;
  Process server_;
};

} // namespace zestova
