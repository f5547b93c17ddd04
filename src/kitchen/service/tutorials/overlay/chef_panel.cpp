#include "kitchen/service/tutorials/overlay/chef_panel.h"

#include "engine/draw/view.h"
#include "engine/kit/kit.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"
#include "kitchen/service/tutorials/overlay/hint.h"

#include <limits>

namespace zestova {

namespace {

// Measures are from the chef's feet, as she faces right.
constexpr float kChefScale = 0.92f;
constexpr Rect kChefBody{{-120, 0}, {100, 395}}, kChefArm{{100, 105}, {205, 170}};
constexpr float kCornerInset = 128, kOffCentre = 385;
constexpr float kOkOverhang = 26;

struct BubbleSpot {
  Rect area;
  /// From the bubble's middle, in halves of its size.
  Vec2 tailAt;
  float tailDegrees;
  float textSize = ChefPanel::kTextSize;
};
/// In order of preference: over her arm, the same but narrow, low down beyond her finger, and over her head.
constexpr BubbleSpot kCornerSpots[] = {
    {{{122, 190}, {602, 380}}, {-1, -0.35f}, 180},  {{{122, 180}, {492, 392}}, {-1, -0.35f}, 180},
    {{{222, 30}, {702, 220}}, {-1, 0.35f}, 180},    {{{222, 8}, {762, 158}}, {-1, 0.2f}, 180},
    {{{-120, 425}, {205, 690}}, {-0.55f, -1}, -90},
};
/// When she has nothing to point at.
constexpr BubbleSpot kStageSpots[] = {{{{262, 130}, {882, 385}}, {-1, -0.1f}, 180, 38}};
/// Across the apron of a chef who belongs to a popup.
constexpr BubbleSpot kApronSpots[] = {{{{-262, 8}, {248, 188}}, {0.03f, 1}, 90}};
/// The bubble's picture has a margin for its shadow.
constexpr float kBubbleMargin = 11;
/// What a less wanted bubble spot and a change of corner weigh, against square units covered.
constexpr float kCostOfNextSpot = 100, kCostOfMoving = 250;

float AreaOf(const Rect& rect) {
  return rect.Empty() ? 0 : rect.Size().x * rect.Size().y;
}

} // namespace

struct ChefPanel::Stance {
  Vec2 feet;
  /// 1 or -1.
  float facing;
  BubbleSpot spot;

  Rect OnCanvas(const Rect& rect) const { return Transform::From(feet, {facing, 1}, 0)(rect); }
};

void ChefPanel::Say(const Hint& hint, std::span<const Rect> keepClear) {
  parts.chef->SetSprite(hint.speaker ? "" : hint.chef);
  parts.TutTxt->Set(hint.text);
  const Stance stance = ChooseStance(hint, keepClear);
  Take(stance, hint.hasOkButton);
  if (std::exchange(standsAt_, stance.feet.x) != stance.feet.x) parts.stand->Require<Animator>().Play("Enter");
  parts.bubble->Require<Animator>().Play("Pop");
}

ChefPanel::Stance ChefPanel::StanceBeside(Vec2 bubbleAt, Vec2 edge) {
  // She stands to the bubble's lower left, as she does in a corner, and speaks up at it.
  const BubbleSpot& beside = kCornerSpots[0];
  const Vec2 feet{bubbleAt.x - beside.area.Centre().x, -edge.y};
  const Vec2 size = beside.area.Size();
  return {feet, 1, {Rect::Around(bubbleAt - feet, size), beside.tailAt, beside.tailDegrees}};
}

ChefPanel::Stance ChefPanel::ChooseStance(const Hint& hint, std::span<const Rect> keepClear) const {
  const Vec2 edge = Game().View().CanvasSize() / 2.f;
  if (hint.speaker) return {{hint.speaker->CanvasPosition().x, -edge.y}, 1, kApronSpots[0]};
  if (hint.textAt) return StanceBeside((*hint.textAt * 2.f - 1.f) * edge, edge);
  if (!hint.target) return {{-kOffCentre, -edge.y}, 1, kStageSpots[0]};

  Stance best{{}, 1, kCornerSpots[0]};
  float lowestCost = std::numeric_limits<float>::max();
  for (const float facing : {1.f, -1.f}) {
    for (const BubbleSpot& spot : kCornerSpots) {
      const Stance stance{{facing * (kCornerInset - edge.x), -edge.y}, facing, spot};
      Rect bubble = spot.area;
      if (hint.hasOkButton) bubble.min.y -= kOkOverhang;
      if (bubble.min.y < 0) continue;

      float cost = kCostOfNextSpot * float(&spot - kCornerSpots) + (standsAt_ == stance.feet.x ? 0 : kCostOfMoving);
      for (const Rect& taken : {kChefBody, kChefArm, bubble}) {
        for (const Rect& clear : keepClear) cost += AreaOf(stance.OnCanvas(taken).Intersection(clear));
      }
      if (cost < lowestCost) std::tie(best, lowestCost) = std::pair(stance, cost);
    }
  }
  return best;
}

void ChefPanel::Take(const Stance& stance, bool withOkButton) {
  const Vec2 mirror{stance.facing, 1};
  parts.stand->Place(stance.feet).scale = mirror * kChefScale;

  const Rect area = stance.OnCanvas(stance.spot.area);
  const Vec2 half = area.Size() / 2.f;
  parts.bubble->Place(area.Centre()).size = area.Size();
  parts.tail->Place((half - kBubbleMargin) * stance.spot.tailAt * mirror).scale = mirror;
  parts.tail->Child(0).rotation = stance.spot.tailDegrees;

  parts.TutTxt->style.size = stance.spot.textSize;
  const float okRoom = withOkButton ? kOkSize.y - kOkOverhang - 18 : 0;
  parts.TutTxt->Self().Place({0, okRoom / 2}).size = area.Size() - Vec2(80, 50 + okRoom);
  const Vec2 okAt{(half.x - kOkSize.x / 2 - 30) * stance.facing, kOkSize.y / 2 - kOkOverhang - half.y};
  parts.okButton->Self().Place(okAt).Show(withOkButton);
}

} // namespace zestova
