/*
 * Plays keyframe animations on objects. An Animation holds tracks, each a function with its keys,
 * and an Animator holds named states and runs one at a time. Play finds a state and poses it at
 * time 0; each frame OnAnimate advances the clock, poses every track and handles looping, the next
 * state and the end event. The chained setters fill in a state before it is played.
 */
#include "engine/motion/animator.h"

#include "engine/core/log.h"
#include "engine/draw/image.h"
#include "engine/scene/run.h"

#include <algorithm>
#include <cmath>

namespace zestova {

namespace {

// Offsets go to the flourish and leave the object's position alone; the other properties overwrite
// the object's own values.
void SetProperty(Object& object, Property property, float value) {
  switch (property) {
  case Property::OffsetX: object.flourish.offset.x = value; break;
  case Property::OffsetY: object.flourish.offset.y = value; break;
  case Property::Scale: object.scale = Vec2(value); break;
  case Property::ScaleX: object.scale.x = value; break;
  case Property::ScaleY: object.scale.y = value; break;
  case Property::Rotation: object.rotation = value; break;
  case Property::Alpha: object.alpha = value; break;
  }
}

// Keys must be in order of time, and there must be at least one. Before the first key and after
// the last the nearest value holds. In between, the later key's ease shapes the way to it; the two
// times always differ there, so the division is sound.
float ValueAt(const std::vector<Keyframe>& keys, float time) {
  const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (to == keys.begin()) return to->value;
  const Keyframe& from = *(to - 1);
  if (to == keys.end()) return from.value;
  return std::lerp(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
}

} // namespace

Animation& Animation::Track(Object& target, Property property, std::vector<Keyframe> keys) {
  // The handle lets a track outlive its target: once the object is gone, the track does nothing.
  const auto apply = [object = Handle(target), property](float value) {
    if (object) SetProperty(*object, property, value);
  };
  return Track(apply, std::move(keys));
}

Animation& Animation::Track(std::function<void(float)> apply, std::vector<Keyframe> keys) {
  // The length must be read before the keys are moved. An empty list throws here.
  Lasting(keys.at(keys.size() - 1).time);
  tracks_.push_back({std::move(apply), std::move(keys)});
  return *this;
}

// The track runs from 0 to the number of sprites and the whole part is the index. Four sprites at
// 0.1 seconds each give 2.5 at 0.25 seconds, so the third shows; the end value of 4 is held to the
// last index, 3.
Animation& Animation::Frames(Image& image, std::vector<std::string> sprites, float secondsEach) {
  const auto count = float(sprites.size());
  const auto apply = [target = Handle(image), frames = std::move(sprites)](float frame) {
    if (target) target->SetSprite(frames.at(std::min(std::size_t(frame), frames.size() - 1)));
  };
  return Track(apply, {{0, 0}, {count * secondsEach, count, Ease::Linear}});
}

Animation& Animation::Lasting(float seconds) {
  // The length only grows, so a longer time than the last key's holds the final pose before the
  // state ends.
  length_ = std::max(length_, seconds);
  return *this;
}

Animation& Animation::Loop() {
  loops_ = true;
  return *this;
}

Animation& Animation::Then(std::string state) {
  next_ = std::move(state);
  return *this;
}

Animation& Animation::OnEnd(const Referable& owner, std::function<void()> event) {
  ended_.Connect(owner, std::move(event));
  return *this;
}

void Animation::Pose(float time) const {
  for (const KeyedTrack& track : tracks_) track.apply(ValueAt(track.keys, time));
}

// Finds the state or makes it. Callers chain on the reference and current_ points at a state, so
// adding one must not move the others.
Animation& Animator::State(std::string_view name) {
  const auto found = std::ranges::find(states_, name, &Animation::name_);
  return found != states_.end() ? *found : states_.emplace_back(std::string(name));
}

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(states_, state, &Animation::name_);
  if (found == states_.end()) {
    // Whatever was playing goes on when the name is unknown.
    Game().faults.Report(fmt::format("{} has no animator state \"{}\"", Self().Path(), state));
    return;
  }
  current_ = &*found;
  // Rewind clears playing_, so the flag must be set after it.
  Rewind();
  playing_ = true;
}

void Animator::Keep(std::string_view state) {
  if (!IsPlaying(state)) Play(state);
}

void Animator::Rewind() {
  playing_ = false;
  elapsed_ = 0;
  if (current_) current_->Pose(0);
}

void Animator::OnEnabled() {
  if (!whenShown_.empty()) Play(whenShown_);
}

void Animator::OnAnimate() {
  if (!playing_) return;
  const Animation& state = *current_;
  elapsed_ += Time().Delta(clock_);
  const bool ended = elapsed_ >= state.length_;
  // Carries the overshoot into the next round: at length 1.6, an elapsed 1.65 becomes 0.05. A
  // length of 0 is kept out because fmod would give NaN.
  if (ended && state.loops_ && state.length_ > 0) elapsed_ = std::fmod(elapsed_, state.length_);
  state.Pose(elapsed_);
  if (!ended) return;

  // Set before Play, which turns it on again for the next state. The event comes last, so a
  // listener that plays another state has the final say. A looping state emits it after every
  // round.
  playing_ = state.loops_;
  if (!state.next_.empty()) Play(state.next_);
  state.ended_.Emit();
}

Animation& AnimateWhenShown(Object& object, std::string state, Clock clock) {
  // Each call adds an animator of its own, so several such animations can run on one object at
  // once.
  Animator& animator = object.Add<Animator>(clock);
  animator.PlayWhenShown(state);
  return animator.State(state);
}

} // namespace zestova
