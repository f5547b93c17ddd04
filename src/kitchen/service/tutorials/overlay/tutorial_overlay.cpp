/*
 * Keeps one hint at a time and turns it into a darkened canvas, a filter for taps, the chef's
 * panel and a pointer. Show stores the hint and marks the panel as due; OnAnimate then fades the
 * shade, aims the spotlight and moves the pointer on each frame. A tap is judged by LetsThrough,
 * and one that is held back is reported by OnBlockedTap. With hint_ empty the shade may still be
 * up as a shield, and then LetsThrough refuses any point.
 */
#include "kitchen/service/tutorials/overlay/tutorial_overlay.h"

#include "engine/behaviour.h"
#include "engine/draw/view.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "kitchen/service/tutorials/overlay/chef_panel.h"
#include "kitchen/service/tutorials/overlay/spotlight.h"
#include "kitchen/service/tutorials/overlay/tutorial_pointer.h"
#include "kitchen/service/tutorials/places.h"

#include <algorithm>

namespace zestova {

namespace {

constexpr int kBeneathPopups = layer::kPopup - 10;
constexpr float kFadeSeconds = 0.25f;

class Shade : public TapArea {
public:
  Signal<> tapped;
  void OnClick() override { tapped.Emit(); }
};

// An empty handle counts as out of reach, so a hint may leave its target unset.
bool Reaches(const Handle<Object>& object, Vec2 point) {
  return object && object->IsShown() && TapAreaOnCanvas(*object).Contains(point);
}

} // namespace

void TutorialOverlay::OnCreated() {
  Game().SetInstance(*this);
  auto& shade = parts_.TutBlack->Require<Shade>();
  shade.letsThrough = [this](Vec2 point) { return LetsThrough(point); };
  shade.tapped.Connect(*this, &TutorialOverlay::OnBlockedTap);
  parts_.TutMain->parts.okButton->clicked.Connect(*this, [this] { okPressed.Emit(); });
  // A new canvas size moves the areas that the panel has to keep clear of, so it is placed again.
  Game().View().resized.Connect(*this, [this] { panelIsDue_ = true; });
}

void TutorialOverlay::Show(Hint hint) {
  Self().layer = hint.layer.value_or(kBeneathPopups);
  // A hint that is not shaded leaves TutBlack hidden, so IsInTheWay is false although the panel is
  // up.
  parts_.TutBlack->Show(hint.shaded);
  parts_.TutMain->Self().Show();
  hint_ = std::move(hint);
  // Stations move a tutorial on before they act, so the target may not be in its place until the frame's end.
  panelIsDue_ = true;
}

void TutorialOverlay::Hide() {
  hint_.reset();
  parts_.TutBlack->Hide();
  parts_.TutMain->Self().Hide();
  parts_.TutChalk->PutAway();
}

void TutorialOverlay::Shield() {
  // Hide comes first, as it would take the shade down again. It also drops the hint, which makes
  // LetsThrough refuse each tap.
  Hide();
  Self().layer = layer::kHint;
  parts_.TutBlack->Show();
}

bool TutorialOverlay::IsInTheWay() const {
  return parts_.TutBlack->IsShown();
}

std::optional<Vec2> TutorialOverlay::AsksForTapAt() const {
  // While the panel is due, the hand may still stand where the last hint put it.
  if (!hint_ || panelIsDue_) return std::nullopt;
  if (parts_.TutChalk->IsHandOut()) return parts_.TutChalk->Self().CanvasPosition();
  if (hint_->hasOkButton) return parts_.TutMain->parts.okButton->Self().CanvasPosition();
  return std::nullopt;
}

bool TutorialOverlay::IsReady() const {
  return !hint_->isReady || hint_->isReady();
}

bool TutorialOverlay::LetsThrough(Vec2 point) const {
  if (!hint_) return false;
  // The target decides before the other controls do: until it is ready, a tap on it is refused
  // even where a reachable control overlaps it.
  if (Reaches(hint_->target, point)) return hint_->targetTakesTaps && IsReady();
  // A hint with a layer of its own keeps the pause button shut, unless the button is among its
  // reachable controls.
  if (!hint_->layer && Reaches(parts_.pauseButton, point)) return true;
  return std::ranges::any_of(hint_->reachable, [point](const auto& control) { return Reaches(control, point); });
}

void TutorialOverlay::OnBlockedTap() {
  if (!hint_) return;
  // The target can be hit here too, when it takes no taps or is not ready yet.
  const bool onTarget = Reaches(hint_->target, Game().Input().PointerOnCanvas());
  if (!onTarget && hint_->hasOkButton)
    PunchScale(parts_.TutMain->parts.okButton->Self(), Vec2(0.15f), 0.5f, Clock::Real);
  (onTarget ? targetTapped : shadeTapped).Emit();
}

std::optional<Rect> TutorialOverlay::LitArea() const {
  if (!hint_->target || !hint_->target->IsShown()) return std::nullopt;
  Rect area = PictureOnCanvas(*hint_->target);
  for (const Handle<Object>& other : hint_->litWithTarget) area = area.Union(PictureOnCanvas(*other));
  return area;
}

void TutorialOverlay::OnAnimate() {
  float& darkness = parts_.TutBlack->alpha;
  if (!hint_) {
    // Alpha is held at zero without a hint, so a shield catches taps unseen.
    darkness = 0;
    parts_.spotlight->Restart();
    parts_.TutMain->Leave();
    return;
  }
  // The step grows with shadeAlpha, so any shade takes 0.25 s: at 0.6 a frame of 1/60 s adds 0.04.
  // The min also brings the shade down at once when the next hint has a lighter one.
  darkness = std::min(darkness + hint_->shadeAlpha * Time().realDelta / kFadeSeconds, hint_->shadeAlpha);
  parts_.spotlight->Aim(LitArea(), hint_->litCustomer ? hint_->litCustomer() : std::nullopt);
  if (std::exchange(panelIsDue_, false)) PlacePanel();
  // Point runs on each frame, so the pointer follows a moving target. It shows the hand even when
  // the hint is not ready, hence the check after it.
  if (!Point() || !IsReady()) parts_.TutChalk->PutAway();
}

std::optional<Rect> TutorialOverlay::Point() {
  const std::optional<Rect> lit = LitArea();
  if (!lit || hint_->pointer == Hint::Pointer::None) return std::nullopt;
  if (hint_->pointer == Hint::Pointer::Arrow)
    return parts_.TutChalk->PointArrow(*lit, hint_->target->CanvasPosition().x);
  return parts_.TutChalk->PointHand(TapAreaOnCanvas(*hint_->target).Centre());
}

// Point is asked for its room even if the hand is about to be put away, so the panel will not be
// in the way when the hand comes out later.
void TutorialOverlay::PlacePanel() {
  std::vector<Rect> keepClear{hint_->popupBody ? hint_->popupBody->CanvasBounds() : DiningRowOnCanvas(Game())};
  for (const std::optional<Rect>& area : {LitArea(), Point()}) {
    if (area) keepClear.push_back(*area);
  }
  if (hint_->keptInView) keepClear.push_back(TapAreaOnCanvas(*hint_->keptInView));
  for (const Handle<Object>& control : hint_->reachable) keepClear.push_back(TapAreaOnCanvas(*control));
  parts_.TutMain->Say(*hint_, keepClear);
}

TutorialOverlay& AddTutorialOverlay(Object& canvas, Object& pauseButton) {
  Object& root = canvas.AddFillingChild("Tutorial");
  Object& black = root.AddFillingChild("TutBlack");
  black.alpha = 0;
  black.Add<Shade>();
  ChefPanel& panel = AddChefPanel(root);
  auto& overlay = root.Add<TutorialOverlay>(
      TutorialOverlay::Parts{black, black.Add<Spotlight>(), AddTutorialPointer(root), panel, pauseButton});
  overlay.Shield();
  return overlay;
}

} // namespace zestova
