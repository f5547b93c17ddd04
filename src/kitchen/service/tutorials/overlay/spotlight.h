#pragma once

#include "engine/core/color.h"
#include "engine/draw/visual.h"

#include <optional>

namespace zestova {

/// Darkens the whole canvas except for up to two soft holes, which glide to wherever they are aimed. Runs in real time.
class Spotlight : public Visual {
public:
  void Aim(std::optional<Rect> main, std::optional<Rect> second);
  /// Forgets where the holes were, so that they close in afresh.
  void Restart();

  void Draw(const Brush& brush) override;

private:
  void Glide(std::optional<Rect>& hole, const std::optional<Rect>& goal) const;
  void DrawAround(const Brush& brush, const Rect& hole, const Rect& within) const;

  std::optional<Rect> main_, second_;
};

} // namespace zestova
