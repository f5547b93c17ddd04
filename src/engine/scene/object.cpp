/*
 * Keeps the object tree: who owns whom, what is shown and what is awake. A parent holds its
 * children, so moving or destroying one takes its pointer out of the old parent first.
 * shownInTree_ is a cached result that SpreadShown renews down the branch when Show finds it out
 * of date, and Show asks the Tree for a refresh only when the object is awake.
 */
#include "engine/scene/object.h"

#include "engine/scene/run.h"
#include "engine/scene/tree.h"

#include <algorithm>
#include <stdexcept>

namespace zestova {

Object::Object(Run& run, std::string objectName, Space space) : name(std::move(objectName)), run_(run), space_(space) {}

Object::~Object() = default;

Object& Object::AddChild(std::string childName, Vec2 at, Vec2 childSize) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(run_, std::move(childName), space_));
  child.parent_ = this;
  child.shownInTree_ = shownInTree_;
  child.size = childSize;
  ++run_.Tree().objectsMade_;
  if (awake_) run_.Tree().sleeping_.emplace_back(child);
  return child.Place(at);
}

Object& Object::AddFillingChild(std::string childName) {
  Object& child = AddChild(std::move(childName));
  child.fillsParent = true;
  return child;
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    // A namesake without the rest of the path does not end the search: with two children A, "A/B"
    // is found under the second if the first has no B.
    if (Object* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Object& Object::Require(std::string_view path) const {
  Object* found = Find(path);
  if (!found) ThrowMissing(path);
  return *found;
}

void Object::ThrowMissing(std::string_view what) const {
  throw std::runtime_error(Path() + " has no " + std::string(what));
}

std::string Object::Path() const {
  return parent_ ? parent_->Path() + '/' + name : name;
}

void Object::SetParent(Object& parent) {
  if (destroyed_) return;
  std::unique_ptr<Object> self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  if (parent.awake_ && !awake_) run_.Tree().sleeping_.emplace_back(*this);
  run_.Tree().listsAreStale_ = true;
  // Its own flag is unchanged, but the new parent may be hidden where the old one was not, so the
  // cached state is worked out again.
  Show(shown_);
}

// Needs a parent. The caller must keep the returned pointer, as dropping it deletes this object.
std::unique_ptr<Object> Object::Detach() {
  const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // Refresh uses both pointers, so they are set first.
  added.object_ = this;
  added.run_ = &run_;
  if (awake_) added.Refresh();
}

Object& Object::Show(bool shown) {
  shown_ = shown;
  // Showing an object under a hidden parent changes shown_ alone, and nothing is refreshed.
  if (shownInTree_ != (shown && !destroyed_ && (!parent_ || parent_->shownInTree_))) {
    // The whole branch is brought up to date before the refresh, so that IsShown gives the new
    // answer on descendants too.
    SpreadShown();
    if (awake_) run_.Tree().Refresh(std::array{this});
  }
  return *this;
}

void Object::SpreadShown() {
  shownInTree_ = shown_ && !destroyed_ && (!parent_ || parent_->shownInTree_);
  for (const auto& child : children_) child->SpreadShown();
}

void Object::Wake() {
  if (!parent_ || parent_->awake_) run_.Tree().Wake(std::array{this});
}

void Object::Destroy() {
  if (destroyed_) return;
  if (!parent_) throw std::logic_error("a root cannot be destroyed");
  run_.Tree().End(std::array{this});
  run_.Tree().destroyed_.push_back(Detach());
}

void Object::DestroyChildren() {
  for (Object* child : Children()) child->Destroy();
}

} // namespace zestova
