#include "engine/kit/popup.h"

#include "engine/core/game_time.h"
#include "engine/kit/kit.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"

#include <algorithm>

namespace zestova {

namespace {

constexpr float kOpenSeconds = 0.36f;
constexpr float kSlowestClose = 0.6f, kSlowestShade = 0.9f;
/// Leaves room for depths within one popup.
constexpr float kDepthBetweenPopups = 16;
constexpr float kFadeSeconds = 0.18f;
/// A panel of this share of another's height would leave only untidy edges of it showing.
constexpr float kHidingShare = 0.85f;

struct PopupPile {
  float front = 0;
  std::vector<Handle<Popup>> shown;
};

/// 0 for a popup that is leaving or has no panel.
float PanelHeight(const Handle<Popup>& popup) {
  return popup && !popup->IsClosing() ? popup->Body().size.y : 0;
}

bool IsInFront(const Object& one, const Object& other) {
  return std::pair(one.layer, -one.position.z) > std::pair(other.layer, -other.position.z);
}

void Fade(Object& object, bool out, float seconds) {
  object.alpha = std::clamp(object.alpha + (out ? -seconds : seconds) / kFadeSeconds, 0.f, 1.f);
}

void AddPanel(Popup& popup, const PopupLook& look) {
  Object& body = popup.Body();
  AddImage(body, "ui/panel", {}, look.size);
  // The ribbon and the close button overlap the panel's edge, and whatever is put there later.
  Object& trim = body.AddChild("Trim");
  trim.position.z = -1;
  if (!look.title.empty()) {
    popup.title = AddRibbon(trim, look.title, {0, look.size.y / 2 - 18}, std::min(look.size.x - 150, 560.f));
  }
  if (look.hasCloseButton) popup.closeButton = AddPictureButton(trim, "Close", "ui/close", look.size / 2.f - 30.f);
}

} // namespace

Popup::Popup(Object& body, Animator& animator, const PopupLook& look)
    : body_(body), animator_(animator), closeState_(look.closeState), closeSeconds_(look.closeSeconds) {}

void Popup::OnEnabled() {
  closing_ = false;
  Self().takesTaps = true;
  Self().position.z = Shared<PopupPile>().front -= kDepthBetweenPopups;
  Self().alpha = 1;
  Shared<PopupPile>().shown.emplace_back(this);
}

void Popup::OnDisabled() {
  std::erase_if(Shared<PopupPile>().shown, [this](const Handle<Popup>& popup) { return !popup || &*popup == this; });
}

float Popup::CoveringHeight() const {
  float height = 0;
  for (const Handle<Popup>& other : Shared<PopupPile>().shown) {
    if (other && IsInFront(other->Self(), Self())) height = std::max(height, PanelHeight(other));
  }
  return height;
}

void Popup::OnAnimate() {
  Object* trim = body_->Find("Trim");
  if (!trim) return;
  const float cover = CoveringHeight();
  Fade(*trim, cover > 0, Time().realDelta);
  Fade(Self(), cover >= body_->size.y * kHidingShare, Time().realDelta);
}

Routine Popup::Close() {
  closing_ = true;
  Self().takesTaps = false;
  animator_->Keep(closeState_);
  co_await RealSeconds(closeSeconds_);
}

void Popup::CloseAndHide() {
  if (!closing_) Start(CloseThen(false));
}

void Popup::CloseAndDestroy() {
  if (!closing_) Start(CloseThen(true));
}

Routine Popup::CloseThen(bool destroy) {
  // Once nothing of it is left to see, a popup that will not come back has no reason to hold up taps.
  if (destroy) {
    AfterRealSeconds(kSlowestShade, [this] {
      for (Object* part : Self().Children()) part->Hide();
    });
  }
  co_await Close();
  if (destroy) {
    Self().Destroy();
  } else {
    Self().Hide();
  }
}

void FadeUnderPanels::OnAnimate() {
  Fade(Self(), IsAPanelShown(Game()) && !(isNeeded && isNeeded()), Time().realDelta);
}

bool IsAPanelShown(Run& run) {
  return std::ranges::any_of(run.Shared<PopupPile>().shown, [](const auto& popup) { return PanelHeight(popup) > 0; });
}

Popup& AddPopupFrame(Object& root, const PopupLook& look) {
  root.fillsParent = true;
  root.layer = layer::kPopup;
  Object& shade = AddShade(root, kShadeColor.WithAlpha(look.shade)).Self();
  // It shields the whole screen, also from under a parent that does not fill it.
  shade.fillsParent = false;
  shade.size = Vec2(4000);
  Object& body = root.AddChild("Body", {0, look.title.empty() ? 0 : -10}, look.size);
  body.fillsParent = look.size == Vec2();

  Animator& animator = root.Add<Animator>(Clock::Real);
  Popup& popup = root.Add<Popup>(body, animator, look);
  if (look.size != Vec2()) AddPanel(popup, look);

  animator.State("Open")
      .Track(shade, Property::Alpha, {{0, 0}, {0.2f, 1}})
      .Track(body, Property::Alpha, {{0, 0}, {0.1f, 1}})
      .Track(body, Property::Scale, {{0, 0.6f}, {kOpenSeconds, 1, Ease::OutBack}})
      .OnEnd(popup, [&popup] { popup.opened.Emit(); });
  const float leaving = std::min(look.closeSeconds, kSlowestClose);
  animator.State(look.closeState)
      .Track(shade, Property::Alpha, {{leaving / 2, 1}, {std::min(look.closeSeconds, kSlowestShade), 0}})
      .Track(body, Property::Alpha, {{leaving * 0.75f, 1}, {leaving, 0}})
      .Track(body, Property::Scale, {{0, 1}, {leaving, 0.3f, Ease::InBack}});
  animator.PlayWhenShown("Open");
  return popup;
}

} // namespace zestova
