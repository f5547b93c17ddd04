#pragma once

#include "engine/scene/component.h"

#include <array>

namespace zestova {

class Popup;

/// Shows one of the life shop's two explanations: the one that "InfoPopupID" names, counted from 1.
class InfoPopup : public Component {
public:
  InfoPopup(Popup& frame, Object& firstPanel, Object& secondPanel);

  void OnCrossButton();
  void OnEnabled() override;

private:
  Handle<Popup> frame_;
  std::array<Handle<Object>, 2> infoPanel_;
};

/// The template "InfoPopup".
void RegisterInfoPopup(Run& run);

} // namespace zestova
