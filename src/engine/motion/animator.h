#pragma once

#include "engine/core/game_time.h"
#include "engine/core/signal.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"

#include <list>
#include <string>

namespace zestova {

class Image;

/// The offsets are added to the object's position when it is drawn; the others set the object's own value.
enum class Property { OffsetX, OffsetY, Scale, ScaleX, ScaleY, Rotation, Alpha };

/// `ease` shapes the way from the key before.
struct Keyframe {
  float time;
  float value;
  Ease ease = Ease::InOut;
};

/// One named state of an animator: keyed tracks, as long as the longest of them.
class Animation {
public:
  explicit Animation(std::string name) : name_(std::move(name)) {}

  Animation& Track(Object& target, Property property, std::vector<Keyframe> keys);
  Animation& Track(std::function<void(float)> apply, std::vector<Keyframe> keys);
  Animation& Frames(Image& image, std::vector<std::string> sprites, float secondsEach);
  Animation& Lasting(float seconds);
  Animation& Loop();
  /// The state to play when this one ends.
  Animation& Then(std::string state);
  Animation& OnEnd(const Referable& owner, std::function<void()> event);

private:
  friend class Animator;
  struct KeyedTrack {
    std::function<void(float)> apply;
    std::vector<Keyframe> keys;
  };
  void Pose(float time) const;

  std::string name_;
  std::string next_;
  std::vector<KeyedTrack> tracks_;
  Signal<> ended_;
  float length_ = 0;
  bool loops_ = false;
};

/// Plays one named state at a time. Disabling it freezes the pose.
class Animator : public Component {
public:
  explicit Animator(Clock clock = Clock::Game) : clock_(clock) {}

  /// The state of that name, added if it is new.
  Animation& State(std::string_view name);
  /// The state to play from its start each time the object is shown.
  void PlayWhenShown(std::string state) { whenShown_ = std::move(state); }
  /// Starts the state from its beginning. A missing state is a fault.
  void Play(std::string_view state);
  /// The same, unless that state is playing already.
  void Keep(std::string_view state);
  /// Stops in the first pose of the current state.
  void Rewind();
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view state) const { return playing_ && current_->name_ == state; }

  void OnEnabled() override;
  void OnAnimate() override;

private:
  Clock clock_;
  std::list<Animation> states_;
  std::string whenShown_;
  const Animation* current_ = nullptr;
  float elapsed_ = 0;
  bool playing_ = false;
};

/// Gives the object an animator with this one state, which plays each time the object is shown.
Animation& AnimateWhenShown(Object& object, std::string state, Clock clock = Clock::Game);

} // namespace zestova
