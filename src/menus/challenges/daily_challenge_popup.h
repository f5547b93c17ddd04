#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zestova {

class Button;
class ChallengeConfig;
class RewardChallengePopup;
class ScrollView;

/// The two tabs of the achievements window, and the rows of the second: the day's challenges. It sits on the
/// window's root, and goes back to the first tab whenever the window is hidden.
class DailyChallengePopup : public Component {
public:
  struct Parts {
    Handle<Button> achievementsTab, chalBtn;
    Handle<Object> achievementsPage, challengePage;
    Handle<ScrollView> ChallengeScroll;
    /// What fills the list when it has no row, and when it has only one.
    Handle<Object> emptyNote, cheer;
    Handle<RewardChallengePopup> rewardPopup;
  };

  explicit DailyChallengePopup(Parts parts) : parts_(std::move(parts)) {}

  void ShowChallangePanel(bool show);
  void SetCurrentDailyChallanges();
  void SetChalAcceptStatus(int chalPrefNum);
  void ShowRewardPopup(int chalngDay, int chalNumber);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

private:
  void DestroyRows();
  void RefreshRows();

  Parts parts_;
  std::vector<Handle<ChallengeConfig>> myChallanges_;
};

} // namespace zestova
