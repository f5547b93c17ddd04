#pragma once

#include "engine/scene/component.h"

namespace zestova {

class Animator;
class CustomerController;

enum class AnimState { CollectOrder, Entered, Idle, Sad, Angry };

/// A figure's posture and mood. The mood only sinks, from content through sad to angry, as patience runs down;
/// each item received interrupts it with a moment of delight.
class CustomerAnimation : public Component {
public:
  struct Parts {
    Handle<CustomerController> customer;
    /// Has the states "Walk", "PlayIdeal", "PlaySad", "PlayAngry" and "PlayCollect".
    Handle<Animator> myAnim;
    Handle<Object> body;
    Handle<Object> armsOnCounter;
    Handle<Object> armsDown;
  };
  explicit CustomerAnimation(Parts parts) : parts_(std::move(parts)) {}

  /// The mood to come back to after the next delight. Held patience sets it to Entered, which cheers the customer up.
  AnimState currentAnimState = AnimState::Entered;

  void StandUp();
  /// Drops onto the seat from that height.
  void SitDown(float rise);
  void StartCollectOrderAnimation();

  void OnEnabled() override;
  void OnFrame() override;

private:
  void SetSeated(bool seated);
  void Become(AnimState state, std::string_view trigger);
  Routine Delight();

  Parts parts_;
  AnimState playing_ = AnimState::Entered;
  std::string_view finalTrigerString_;
};

/// A slow swell of the chest, for as long as its object is shown.
class CharBreathing : public Component {
public:
  /// The phase keeps neighbours out of step.
  explicit CharBreathing(float phase) : phase_(phase) {}

  void OnAnimate() override;

private:
  float phase_;
};

} // namespace zestova
