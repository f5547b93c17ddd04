#pragma once

#include "engine/scene/component.h"

#include <string>

namespace zestova {

class Image;

/// The round dial over a ware, a glass or a machine. It only shows progress. Nothing of it is seen until it runs,
/// and once hidden it goes on filling unseen.
class TimerBar : public Component {
public:
  TimerBar(Image& fill, Object& outline);

  /// Empty and ready to run.
  void Reset();
  /// One frame's share of `seconds`. A bar that becomes full hides itself.
  void Advance(float seconds);
  void Hide();
  bool IsFull() const;

private:
  Handle<Image> fill_;
  Handle<Object> outline_;
};

/// `Preparing` is for what gets ready without heat.
enum class Dial { Cooking, Preparing, Burning, Pouring };

TimerBar& AddTimerBar(Object& parent, std::string name, Vec2 at, Dial dial);

} // namespace zestova
