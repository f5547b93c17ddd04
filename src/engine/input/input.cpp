/*
 * Replays the queued input events at the start of a frame and turns them into hover, press, drag,
 * wheel and click calls on tap areas. A press fixes two receivers: the target under the pointer,
 * and the dragger, which may be an ancestor of it. Until the release, moves go to the dragger
 * only; once a drag begins, a target other than the dragger loses its press and gets no click.
 * Callbacks may change the tree, so the receivers are tested again before use.
 */
#include "engine/input/input.h"

#include "engine/draw/view.h"
#include "engine/input/tap_area.h"
#include "engine/scene/run.h"

namespace zestova {

namespace {

constexpr float kDragThresholdOnCanvas = 12;

// The nearest active area that takes drags, beginning with the pressed one itself, so a press on a
// button can still drag the list around it.
TapArea* DraggerOf(const TapArea* pressed) {
  for (const Object* object = pressed ? &pressed->Self() : nullptr; object; object = object->Parent()) {
    TapArea* area = object->Get<TapArea>();
    if (area && area->IsActive() && area->TakesDrags()) return area;
  }
  return nullptr;
}

Vec2 PixelIn(const Object& object, Vec2 pixel) {
  return (object.Game().View().ToWindow(object.InSpace()) * object.ToSpace()).Inverse()(pixel);
}

// The list is made before any callback runs, so a component that a callback adds is not called.
// The callers test IsActive again for those that a callback has disabled.
std::vector<Component*> ActiveComponents(const Object& object) {
  std::vector<Component*> active;
  for (const auto& component : object.Components()) {
    if (component->IsActive()) active.push_back(component.get());
  }
  return active;
}

} // namespace

Vec2 Input::PointerInWorld() const {
  return run_.View().WindowToWorld(pointer_);
}
Vec2 Input::PointerOnCanvas() const {
  return run_.View().WindowToCanvas(pointer_);
}
Vec2 Input::PointerIn(const Object& object) const {
  return PixelIn(object, pointer_);
}

Object* Input::UnderPointer() {
  const TapArea* area = Pick();
  return area ? &area->Self() : nullptr;
}

Vec2 Input::Axes() const {
  return Vec2(KeyHeld(Keyboard::Right) - KeyHeld(Keyboard::Left), KeyHeld(Keyboard::Up) - KeyHeld(Keyboard::Down));
}

TapArea* Input::Pick() {
  // Arranged afresh each time, since an earlier event's callbacks may have changed the tree in the
  // same frame.
  stage_.Arrange(run_);
  return stage_.Pick(pointer_);
}

void Input::BeginFrame() {
  // These last for one frame, while the held keys and button carry over.
  pressed_ = released_ = false;
  keysPressed_.reset();
  keysReleased_.reset();
  typed_ = std::exchange(queuedText_, {});
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    // Of several moves in a row only the last is played: Move, Move, Press, Move becomes Move,
    // Press, Move. The one before the press stays.
    const bool superseded = queue_[i].kind == Event::Move && i + 1 < queue_.size() && queue_[i + 1].kind == Event::Move;
    // Plays a copy, and the loop reads the size anew, so a callback that queues another event does
    // no harm here.
    if (!superseded) run_.faults.Contain([&] { Play(Event(queue_[i])); });
  }
  queue_.clear();
}

void Input::Play(const Event& event) {
  if (event.kind == Event::KeyDown || event.kind == Event::KeyUp) {
    // A key that goes down and up within one frame is not held afterwards, but counts as both
    // pressed and released.
    keysHeld_[int(event.key)] = event.kind == Event::KeyDown;
    (event.kind == Event::KeyDown ? keysPressed_ : keysReleased_).set(int(event.key));
    return;
  }
  MoveTo(event.pixel);
  if (event.kind == Event::Press) Press();
  if (event.kind == Event::Release) Release();
  if (TapArea* area = event.kind == Event::Wheel ? DraggerOf(Pick()) : nullptr) area->OnWheel(event.notches);
}

void Input::MoveTo(Vec2 pixel) {
  const Vec2 from = std::exchange(pointer_, pixel);
  if (!held_) {
    const Handle<TapArea> over = Pick();
    // The old area is left before the new one is entered. OnHover(true) comes again with each move
    // inside the same area.
    if (hovered_ && hovered_ != over) hovered_->OnHover(false);
    if ((hovered_ = over)) over->OnHover(true);
    return;
  }
  if (!dragger_ || !dragger_->IsActive()) return;
  // Measured on the canvas, so the threshold feels alike at any resolution: at a zoom of 1.5 it is
  // 18 pixels.
  if (!dragging_ && Length(PointerOnCanvas() - run_.View().WindowToCanvas(pressedAt_)) < kDragThresholdOnCanvas) return;

  // The first drag counts from the press, so the way up to the threshold is not lost. Pressed at
  // 100, then moved to 108 and 120 at zoom 1, it reports 20; a move to 125 adds 5.
  const Vec2 start = std::exchange(dragging_, true) ? from : pressedAt_;
  if (target_ && target_ != dragger_) std::exchange(target_, nullptr)->OnPressLost();
  dragger_->OnDrag(PixelIn(dragger_->Self(), pixel) - PixelIn(dragger_->Self(), start));
}

void Input::Press() {
  // A second press without a release ends the first one properly, so its target is not left
  // pressed.
  if (held_) Release();
  held_ = pressed_ = true;
  pressedAt_ = pointer_;
  target_ = Pick();
  dragger_ = DraggerOf(target_.Get());
  if (!target_) return;
  for (Component* component : ActiveComponents(target_->Self())) {
    if (component->IsActive()) component->Call(&Component::OnPress);
  }
}

void Input::Release() {
  // Held, target and dragging are cleared before their callbacks run, so a release that comes
  // again finds nothing to do.
  if (!std::exchange(held_, false)) return;
  released_ = true;
  const Handle<TapArea> target = std::exchange(target_, nullptr);
  if (std::exchange(dragging_, false) && dragger_) dragger_->OnDragEnd();
  if (!target) return;

  // Decided before OnRelease is called, as that may move or hide things. The target itself is
  // tested again before the click.
  const bool clicked = Pick() == target.Get();
  for (Component* component : ActiveComponents(target->Self())) {
    if (component->IsActive()) component->Call(&Component::OnRelease);
  }
  if (clicked && target && target->IsActive()) target->OnClick();
}

} // namespace zestova
