#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "kitchen/service/tutorials/overlay/hint.h"

namespace zestova {

class ChefPanel;
class Spotlight;
class TutorialPointer;

/// Shows a kitchen tutorial's hints: the chef and her words, the spotlight and the pointer. While one is up, only
/// the taps that it allows get through. Every kitchen has one, `Instance<TutorialOverlay>()`, which runs in real time.
class TutorialOverlay : public Component {
public:
  struct Parts {
    /// Takes the taps that may not pass.
    Handle<Object> TutBlack;
    Handle<Spotlight> spotlight;
    Handle<TutorialPointer> TutChalk;
    Handle<ChefPanel> TutMain;
    Handle<Object> pauseButton;
  };
  explicit TutorialOverlay(const Parts& parts) : parts_(parts) {}

  Signal<> okPressed;
  /// A tap that did not get through, on the hint's target or anywhere else.
  Signal<> targetTapped, shadeTapped;

  void Show(Hint hint);
  void Hide();
  /// Shows nothing, but keeps the player's hands off the kitchen until a hint that is about to come.
  void Shield();

  /// Taps are being held back, so there is nothing to do but follow the hint.
  bool IsInTheWay() const;
  /// Where on the canvas the hint asks for a tap: under the hand, or else on the OK button. Nowhere while it waits.
  std::optional<Vec2> AsksForTapAt() const;

  void OnCreated() override;
  void OnAnimate() override;

private:
  bool LetsThrough(Vec2 point) const;
  void OnBlockedTap();
  bool IsReady() const;
  std::optional<Rect> LitArea() const;
  std::optional<Rect> Point();
  void PlacePanel();

  Parts parts_;
  std::optional<Hint> hint_;
  bool panelIsDue_ = false;
};

/// It starts as a shield.
TutorialOverlay& AddTutorialOverlay(Object& canvas, Object& pauseButton);

} // namespace zestova
