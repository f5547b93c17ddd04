#pragma once

#include "engine/core/handle.h"
#include "engine/draw/stage.h"

#include <bitset>
#include <string>

namespace zestova {

enum class Keyboard { Back, Enter, Backspace, Left, Right, Up, Down, A, Count };

/// The pointer and the keys. The window or the driver queues what happens, in window pixels; the run plays the queue
/// at the start of the next frame. Components get taps through a TapArea and may poll the rest.
class Input {
public:
  explicit Input(Run& run) : run_(run) {}

  void QueueMove(Vec2 pixel) { queue_.push_back({Event::Move, pixel}); }
  void QueuePress(Vec2 pixel) { queue_.push_back({Event::Press, pixel}); }
  void QueueRelease(Vec2 pixel) { queue_.push_back({Event::Release, pixel}); }
  void QueueWheel(Vec2 pixel, float notchesUp) { queue_.push_back({Event::Wheel, pixel, notchesUp}); }
  void QueueKey(Keyboard key, bool down) { queue_.push_back({down ? Event::KeyDown : Event::KeyUp, {}, 0, key}); }
  void QueueText(std::string_view text) { queuedText_ += text; }

  /// "Pressed" and "released" hold for one frame.
  bool PointerHeld() const { return held_; }
  bool PointerPressed() const { return pressed_; }
  bool PointerReleased() const { return released_; }
  Vec2 PointerPixel() const { return pointer_; }
  Vec2 PointerInWorld() const;
  Vec2 PointerOnCanvas() const;
  Vec2 PointerIn(const Object& object) const;
  /// The object that a press would reach now.
  Object* UnderPointer();
  bool KeyHeld(Keyboard key) const { return keysHeld_[int(key)]; }
  bool KeyPressed(Keyboard key) const { return keysPressed_[int(key)]; }
  bool KeyReleased(Keyboard key) const { return keysReleased_[int(key)]; }
  /// Hides the key from whoever asks later in this frame. Run-long components ask before the screen's.
  void ClaimKey(Keyboard key) { keysHeld_[int(key)] = keysPressed_[int(key)] = keysReleased_[int(key)] = false; }
  /// The arrow keys, -1 to 1 each way.
  Vec2 Axes() const;
  const std::string& Typed() const { return typed_; }

  void BeginFrame();

private:
  struct Event {
    enum Kind { Move, Press, Release, Wheel, KeyDown, KeyUp } kind;
    Vec2 pixel{};
    float notches = 0;
    Keyboard key{};
  };
  using Keys = std::bitset<int(Keyboard::Count)>;

  void Play(const Event& event);
  void MoveTo(Vec2 pixel);
  void Press();
  void Release();
  TapArea* Pick();

  Run& run_;
  Stage stage_;
  std::vector<Event> queue_;
  std::string queuedText_, typed_;
  Vec2 pointer_{-1, -1}, pressedAt_{};
  bool held_ = false, pressed_ = false, released_ = false, dragging_ = false;
  Keys keysHeld_, keysPressed_, keysReleased_;
  Handle<TapArea> hovered_, target_, dragger_;
};

} // namespace zestova
