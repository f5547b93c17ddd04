#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <optional>
#include <span>

namespace zestova {

class Button;
class Image;
class Text;
struct Hint;

/// The chef, standing on the screen's bottom edge, and her speech bubble. For each hint they take the stance that
/// covers the least of what must stay in view, and the chef changes corners only when she has to.
class ChefPanel : public Component {
public:
  static constexpr Vec2 kOkSize{150, 70};
  static constexpr float kTextSize = 31;

  struct Parts {
    /// Has its origin at her feet; the picture is a child, free to move.
    Handle<Object> stand;
    Handle<Image> chef;
    Handle<Object> bubble, tail;
    Handle<Text> TutTxt;
    Handle<Button> okButton;
  };
  explicit ChefPanel(const Parts& panelParts) : parts(panelParts) {}

  const Parts parts;

  /// `keepClear` is on the canvas.
  void Say(const Hint& hint, std::span<const Rect> keepClear);
  /// The next hint has her come in anew.
  void Leave() { standsAt_.reset(); }

private:
  struct Stance;
  Stance ChooseStance(const Hint& hint, std::span<const Rect> keepClear) const;
  /// `edge` is half the canvas.
  static Stance StanceBeside(Vec2 bubbleAt, Vec2 edge);
  void Take(const Stance& stance, bool withOkButton);

  std::optional<float> standsAt_;
};

ChefPanel& AddChefPanel(Object& parent);

} // namespace zestova
