/*
 * Builds the consent panel from a notice without a close button, so that OK is the way to dismiss
 * it, and hands both buttons to PrivacyPolicyScript.
 */
#include "services/privacy/privacy_policy_script.h"

#include "engine/behaviour.h"
#include "services/identity/links.h"
#include "services/identity/plugins_id_setter.h"
#include "services/look/notice.h"

namespace zestova {
namespace {

constexpr float kRoomForLink = 70;
constexpr Vec2 kLinkAt{0, -166}, kLinkSize{330, 70};

} // namespace

void BuildPrivacyPopup(Object& root) {
  // Only the room for the link button depends on this, 70 or 0. The button itself is made in both
  // cases, and the script's OnEnabled shows or hides it by the same test.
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
