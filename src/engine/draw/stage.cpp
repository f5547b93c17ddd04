/*
 * Flattens the object tree into one sorted list, which Draw walks from the back and Pick from the
 * front. While descending, Add hands each child its parent's transform, clip, alpha, layer and
 * depth, so every entry can be drawn or hit without looking at its ancestors. The entries hold
 * plain pointers to objects, so Arrange has to run again after a change to the tree and before the
 * list is used.
 */
#include "engine/draw/stage.h"

#include "engine/draw/art.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/view.h"
#include "engine/input/tap_area.h"
#include "engine/scene/run.h"
#include "engine/scene/tree.h"

#include <algorithm>
#include <tuple>

namespace zestova {

namespace {

void DrawBackdrop(const Run& run, DrawList& list) {
  const Rect window{{}, run.View().WindowSize()};
  const Rect screen = run.View().Screen();
  if (screen == window) return;
  // An upright screen in a wide window leaves most of it free, so that case has a picture of its own.
  const bool upright = run.View().CurrentOrientation() == Orientation::Portrait && window.max.x >= window.max.y;
  const Sprite* backdrop = run.Art().Get(upright ? "backdrops/beside-portrait" : "ui/backdrop");
  if (!backdrop) return;
  const Vec2 zoom = window.Size() / backdrop->box.Size();
  // The larger zoom covers the window, and the excess is clipped: a 1000 x 1000 picture in a 2000
  // x 1000 window is drawn at 2000 x 2000. The -1 flips y, which points down in the window.
  const Transform cover = Transform::From(window.Centre(), Vec2(1, -1) * std::max(zoom.x, zoom.y), 0);
  Brush{list, cover, window}.Draw(*backdrop->texture, Rect::Around({}, backdrop->box.Size()), backdrop->uv, kWhite);
}

bool Covers(const Placed& placed, const TapArea& area, Vec2 pixel) {
  if (!placed.clip.Contains(pixel) || !placed.toWindow(area.Area()).Contains(pixel)) return false;
  // Where `letsThrough` agrees, the area counts as not hit and the search goes on beneath it.
  return !area.letsThrough || !area.letsThrough(area.Game().View().WindowToCanvas(pixel));
}

} // namespace

void Stage::Arrange(const Run& run) {
  placed_.clear();
  for (const auto& root : run.Tree().Roots()) {
    Add(*root, {nullptr, run.View().ToWindow(root->InSpace()), run.View().Screen(), 1, 0, 0, 0, true});
  }
  // A greater depth lies further back: depths 5 and 2 give the keys -5 and -2, so 2 is drawn over
  // 5. The order is unique, so ties cannot change places from frame to frame.
  std::ranges::sort(placed_, {},
                    [](const Placed& placed) { return std::tuple(placed.layer, -placed.depth, placed.order); });
}

void Stage::Add(Object& object, const Placed& parent) {
  // A hidden object takes its whole subtree with it.
  if (!object.IsShown()) return;
  Placed placed{&object,
                parent.toWindow * object.DrawnTransform(),
                parent.clip,
                parent.alpha * object.alpha,
                object.layer.value_or(parent.layer),
                (object.layer ? 0 : parent.depth) + object.position.z,
                int(placed_.size()),
                parent.takesTaps && object.takesTaps};
  placed_.push_back(placed);
  // Narrowed only after the object's own entry is stored, so the clip holds for its children and
  // not for itself.
  if (object.clipsChildren) placed.clip = placed.clip.Intersection(placed.toWindow(object.Bounds()));
  for (int i = 0; i < object.ChildCount(); ++i) Add(object.Child(i), placed);
}

void Stage::Draw(const Run& run, DrawList& list) const {
  DrawBackdrop(run, list);
  for (const Placed& placed : placed_) {
    if (placed.alpha <= 0 || placed.clip.Empty()) continue;
    const Brush brush{list, placed.toWindow, placed.clip, placed.alpha, UnitsPerArtPixel(placed.object->InSpace())};
    for (const auto& component : placed.object->Components()) {
      if (component->IsActive()) component->Draw(brush);
    }
  }
}

TapArea* Stage::Pick(Vec2 pixel) const {
  for (auto placed = placed_.rbegin(); placed != placed_.rend(); ++placed) {
    TapArea* area = placed->object->Get<TapArea>();
    // The first area hit from the front decides. If it takes no taps, it still blocks those behind
    // it.
    if (area && area->IsActive() && Covers(*placed, *area, pixel)) return placed->takesTaps ? area : nullptr;
  }
  return nullptr;
}

} // namespace zestova
