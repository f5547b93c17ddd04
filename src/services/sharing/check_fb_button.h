#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// The template "SocialButtons": a connect button and a hidden share button. The game is tied to no social network,
/// so they do nothing and only a developer screen shows them.
class CheckFbButton : public Component {
public:
  void HandleFbBtns() {}
  void ConnectToFb() {}
  void ShareToFb() {}
};

void BuildSocialButtons(Object& root);

} // namespace zestova
