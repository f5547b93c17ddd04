#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zestova {

class Animator;
class Button;

/// The consent panel: the template "PrivacyPopup", which the main menu embeds.
class PrivacyPolicyScript : public Component {
public:
  PrivacyPolicyScript(Button& startBtn, Button& linkBtn);

  /// The menu's animator, with the states "Hidden" and "mmAnimation". Set it before the panel is shown.
  Handle<Animator> mmBgAnim;

  void OkButtonPressed();
  void PolicyLinkClicked();

  void OnCreated() override;
  void OnEnabled() override;

private:
  Handle<Button> startBtn_, linkBtn_;
  bool canStartGame_ = false;
  std::string policyLink_;
};

void BuildPrivacyPopup(Object& root);

} // namespace zestova
