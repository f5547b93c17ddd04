/*
 * Puts one component on the root, registers it as the run's instance and connects both buttons'
 * clicks to its handlers, whose bodies are empty.
 */
#include "services/sharing/check_fb_button.h"

#include "engine/kit/kit.h"
#include "engine/scene/run.h"

namespace zestova {

void BuildSocialButtons(Object& root) {
  auto& panel = root.Add<CheckFbButton>();
  root.Game().SetInstance(panel);
  AddButton(root, "FBConnectBtn", "Connect", {}, Hue::Blue).clicked.Connect(panel, &CheckFbButton::ConnectToFb);
  Button& share = AddButton(root, "ShareBtn", "Share", {}, Hue::Blue);
  share.clicked.Connect(panel, &CheckFbButton::ShareToFb);
  share.Self().Hide();
}

} // namespace zestova
