#pragma once

#include "engine/core/color.h"
#include "engine/draw/visual.h"

#include <string>

namespace zestova {

struct Sprite;

/// Shows a sprite, in the world or on the canvas; a sprite with a colour is a material. On an object without a
/// rectangle it has its natural size around its pivot. On one with a rectangle it is fitted, or sliced if it can be.
class Image : public Visual {
public:
  enum class Fit { Contain, Stretch, Cover };
  /// Radial runs clockwise from the top.
  enum class Fill { FromLeft, FromBottom, Radial };

  /// An empty name shows nothing.
  explicit Image(std::string_view sprite = {}) : name_(sprite) {}

  Color color;
  Fit fit = Fit::Contain;
  Fill fillMode = Fill::FromLeft;
  bool additive = false;

  void SetSprite(std::string_view name);
  const std::string& SpriteName() const { return name_; }
  /// How much of the picture shows, kept within 0 to 1.
  void SetFill(float amount);
  float FillAmount() const { return fill_; }
  /// Where the whole picture lies, in the object's coordinates.
  Rect Area();

  void OnCreated() override;
  void Draw(const Brush& brush) override;

private:
  const Sprite* Resolved();
  void DrawSliced(const Brush& brush, const Rect& whole, const Rect& area) const;
  void DrawRadial(const Brush& brush, const Rect& area) const;

  std::string name_;
  const Sprite* sprite_ = nullptr;
  float fill_ = 1;
};

} // namespace zestova
