#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace zestova {

inline constexpr std::string_view kApplicationId = "com.zestova.kitchen";

/// The run-long service that knows who the game is: it stores the title and the store page's address at start-up,
/// and notes the moment whenever the player leaves or returns.
class PluginsIdSetter : public Component {
public:
  /// Empty where the settings name none.
  std::string packageURL, privacyLink;

  void OnCreated() override;
  void OnApplicationPause(bool /*paused*/) override { RecordExit(); }
  void OnApplicationQuit() override { RecordExit(); }

private:
  void RecordExit();
};

} // namespace zestova
