#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace zestova {

class Popup;
class Text;

/// The shell of the kitchen-upgrade screen, on the root of the template "KitchenUpgrades": its title, the way out
/// and the developer's two buttons. The screen is about the restaurant of the current selection.
class KitchenUpgrade : public Component {
public:
  struct Parts {
    Handle<Popup> popup;
    Handle<Text> titleText;
    Handle<Object> testUpgradeBtn, testProdUpgrade;
  };

  explicit KitchenUpgrade(Parts parts) : parts_(std::move(parts)) {}

  /// Set by the map, which holds its hint about lives back while this screen is shown.
  std::function<void()> showLifeHint;

  void OnContinueButton();
  void OnEnabled() override;

private:
  Routine Leave();

  Parts parts_;
};

void RegisterKitchenUpgrades(Run& run);

} // namespace zestova
