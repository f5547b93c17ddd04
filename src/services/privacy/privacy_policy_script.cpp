/*
 * Runs the consent panel: OK works only after a short wait, then clears the flag PolicyPopupApear
 * and hides the panel.
 */
#include "services/privacy/privacy_policy_script.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "services/identity/links.h"
#include "services/identity/plugins_id_setter.h"

namespace zestova {

namespace {
constexpr float kSecondsBeforeConsent = 0.56f;
} // namespace

PrivacyPolicyScript::PrivacyPolicyScript(Button& startBtn, Button& linkBtn) : startBtn_(startBtn), linkBtn_(linkBtn) {}

void PrivacyPolicyScript::OnCreated() {
  startBtn_->SetInteractable(false);
  if (mmBgAnim) mmBgAnim->Play("Hidden");
  // The flag and the button change together. OkButtonPressed checks the flag as well, so a press
  // before 0.56 seconds have passed does nothing.
  After(kSecondsBeforeConsent, [this] {
    canStartGame_ = true;
    startBtn_->SetInteractable(true);
  });
}

void PrivacyPolicyScript::OnEnabled() {
  // Read at each enabling and kept for PolicyLinkClicked; the button is hidden when the link
  // cannot be opened.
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

} // namespace zestova
