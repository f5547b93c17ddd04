#include "engine/kit/popup.h"

#include "engine/kit/kit.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"

#include <algorithm>

namespace zestova {

namespace {

constexpr float kOpenSeconds = 0.36f;
constexpr float kSlowestClose = 0.6f;
/// Leaves room for depths within one popup.
constexpr float kDepthBetweenPopups = 16;

struct PopupPile {
  float front = 0;
};

void AddPanel(Popup& popup, const PopupLook& look) {
  Object& body = popup.Body();
  AddImage(body, "ui/panel", {}, look.size);
  // The ribbon and the close button overlap the panel's edge, and whatever is put there later.
  Object& trim = body.AddChild("Trim");
  trim.position.z = -1;
  if (!look.title.empty()) {
    popup.title = AddRibbon(trim, look.title, {0, look.size.y / 2 - 18}, std::min(look.size.x - 110, 560.f));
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
  co_await Close();
  if (destroy) {
    Self().Destroy();
  } else {
    Self().Hide();
  }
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
      .Track(shade, Property::Alpha, {{leaving / 2, 1}, {look.closeSeconds, 0}})
      .Track(body, Property::Alpha, {{leaving * 0.75f, 1}, {leaving, 0}})
      .Track(body, Property::Scale, {{0, 1}, {leaving, 0.3f, Ease::InBack}});
  animator.PlayWhenShown("Open");
  return popup;
}

} // namespace zestova
