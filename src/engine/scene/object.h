#pragma once

#include "engine/scene/component.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zestova {

/// Both spaces have y up and (0, 0) in the middle of the screen.
/// The world is 10.1 units high; the canvas is at least 1334 x 750 (750 x 1334 in portrait).
enum class Space { World, Canvas };

/// Sorting layers, back to front. Any number in between will do as well.
namespace layer {
inline constexpr int kWorld = 0, kCanvas = 100, kPopup = 200, kHint = 300, kLoading = 400, kSystem = 500;
}

/// Points of the parent's rectangle that a position can be measured from.
namespace anchor {
inline constexpr Vec2 kCentre{0, 0}, kLeft{-1, 0}, kRight{1, 0}, kTop{0, 1}, kBottom{0, -1};
inline constexpr Vec2 kTopLeft{-1, 1}, kTopRight{1, 1}, kBottomLeft{-1, -1}, kBottomRight{1, -1};
} // namespace anchor

/// A named place in the tree of a screen. It owns its components and its children.
/// A new object sleeps, so that it can be put together in peace: its hooks begin when the screen or template
/// that it belongs to is built, at Wake(), or else later in the same frame.
class Object final : public Referable {
public:
  Object(Run& run, std::string objectName, Space space);
  ~Object();

  std::string name;
  std::string tag;
  /// From the anchor. Within a layer a greater z lies further back.
  Vec3 position{};
  Vec2 scale{1, 1};
  /// Degrees, anticlockwise.
  float rotation = 0;
  /// The rectangle, centred on the object, that its picture, text and tap area fill and its children anchor to.
  Vec2 size{};
  Vec2 anchor{};
  /// The rectangle is the parent's, whatever the window's shape.
  bool fillsParent = false;
  /// Children inherit the next four. An object with its own layer also measures depth from itself.
  float alpha = 1;
  std::optional<int> layer;
  /// When off, taps on this object and its children are swallowed.
  bool takesTaps = true;
  bool clipsChildren = false;

  /// What punches and animators add when the object is drawn. The resting values above stay untouched.
  struct Flourish {
    Vec2 offset{}, punchOffset{}, punchScale{};
    float punchRotation = 0;
  } flourish;

  Run& Game() const { return run_; }
  Space InSpace() const { return space_; }
  Object* Parent() const { return parent_; }
  Object& AddChild(std::string childName, Vec2 at = {}, Vec2 childSize = {});
  /// A child whose rectangle is always this object's.
  Object& AddFillingChild(std::string childName);
  int ChildCount() const { return int(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  /// A copy, so children may come and go while it is walked.
  std::vector<Object*> Children() const;
  /// A shown or hidden descendant by a path such as "Timers/Green3_1".
  Object* Find(std::string_view path) const;
  /// The same, but a missing one is a fault.
  Object& Require(std::string_view path) const;
  std::string Path() const;
  /// Makes this the last child of `parent`, in the same space, keeping its local position.
  void SetParent(Object& parent);
  void BringToFront() { SetParent(*parent_); }

  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  T& Require() const;
  template <class T>
  T* GetInParents() const;

  Object& Show(bool shown = true);
  Object& Hide() { return Show(false); }
  /// This object and all its parents are shown.
  bool IsShown() const { return shownInTree_; }
  bool IsShownItself() const { return shown_; }
  void Wake();
  /// Takes effect at once; the memory stays until the frame ends, so a hook may destroy its own object.
  void Destroy();
  void DestroyChildren();

  Object& Anchor(Vec2 point);
  Object& Place(Vec2 at);
  Vec2 RectSize() const { return fillsParent && parent_ ? parent_->RectSize() : size; }
  /// Its rectangle or, when it has none, its picture's, in its own coordinates.
  Rect Bounds() const;
  /// Where it rests in its own space, world or canvas.
  Vec2 GlobalPosition() const;
  void SetGlobalPosition(Vec2 point);
  /// Where it shows on the canvas, whichever space it is in.
  Vec2 CanvasPosition() const;
  Rect CanvasBounds() const;
  Transform RestingTransform() const;
  Transform DrawnTransform() const;
  Transform ToSpace() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
  friend class Component;
  friend class Tree;
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  void SpreadShown();
  Vec2 AnchorPoint() const;
  [[noreturn]] void ThrowMissing(std::string_view what) const;

  Run& run_;
  Space space_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool shown_ = true;
  bool shownInTree_ = true;
  bool awake_ = false;
  bool destroyed_ = false;
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  std::unique_ptr<Component> component = std::make_unique<T>(std::forward<Args>(args)...);
  // The loop visits only components that override a hook.
  using Inherited = void (Component::*)();
  component->takesFixedSteps_ = !requires {
    requires std::same_as<decltype(&T::OnFixedStep), Inherited>;
  };
  component->takesFrames_ = !requires {
    requires std::same_as<decltype(&T::OnFrame), Inherited>;
  };
  component->animates_ = !requires {
    requires std::same_as<decltype(&T::OnAnimate), Inherited>;
  };
  T& added = static_cast<T&>(*component);
  Attach(std::move(component));
  return added;
}

template <class T>
T* Object::Get() const {
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T& Object::Require() const {
  T* found = Get<T>();
  if (!found) ThrowMissing(typeid(T).name());
  return *found;
}

template <class T>
T* Object::GetInParents() const {
  T* found = Get<T>();
  return found || !parent_ ? found : parent_->GetInParents<T>();
}

} // namespace zestova
