#include "services/privacy/privacy_policy_script.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/motion/animator.h"
#include "services/identity/links.h"
#include "services/identity/plugins_id_setter.h"
#include "services/look/notice.h"

namespace zestova {

namespace {
constexpr float kSecondsBeforeConsent = 0.56f;
constexpr float kRoomForLink = 70;
constexpr Vec2 kLinkAt{0, -166}, kLinkSize{330, 70};
} // namespace

PrivacyPolicyScript::PrivacyPolicyScript(Button& startBtn, Button& linkBtn) : startBtn_(startBtn), linkBtn_(linkBtn) {}

void PrivacyPolicyScript::OnCreated() {
  startBtn_->SetInteractable(false);
  if (mmBgAnim) mmBgAnim->Play("Hidden");
  After(kSecondsBeforeConsent, [this] {
    canStartGame_ = true;
    startBtn_->SetInteractable(true);
  });
}

void PrivacyPolicyScript::OnEnabled() {
  policyLink_ = Instance<PluginsIdSetter>()->privacyLink;
  linkBtn_->Self().Show(CanOpenLink(policyLink_));
}

void PrivacyPolicyScript::PolicyLinkClicked() {
  OpenLink(Game(), policyLink_);
}

void PrivacyPolicyScript::OkButtonPressed() {
  if (!canStartGame_) return;
  if (mmBgAnim) mmBgAnim->Play("mmAnimation");
  PlaySfx(*this, Sound::PlaySound);
  Prefs().SetFlag(SharedPreferences::PolicyPopupApear, false);
  Self().Hide();
}

void BuildPrivacyPopup(Object& root) {
  const bool hasLink = CanOpenLink(root.Game().Instance<PluginsIdSetter>()->privacyLink);
  const Notice notice =
      AddNotice(root, {.title = "Your Privacy", .hasCloseButton = false}, "store/privacy",
                "Welcome to Zestova! By tapping OK\nyou accept our privacy policy.", hasLink ? kRoomForLink : 0);
  Button& ok = notice.AddMainButton("OkBtn", "OK");
  Button& link =
      AddButton(notice.popup.Body(), "PolicyLinkBtn", "Privacy Policy", kLinkAt, Hue::Blue, kLinkSize, "ui/book");
  auto& panel = root.Add<PrivacyPolicyScript>(ok, link);
  ok.clicked.Connect(panel, &PrivacyPolicyScript::OkButtonPressed);
  link.clicked.Connect(panel, &PrivacyPolicyScript::PolicyLinkClicked);
}

} // namespace zestova
