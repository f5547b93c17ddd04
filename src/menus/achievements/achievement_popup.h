#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace zestova {

class Button;
class Image;
class Popup;
class ScrollView;
class Text;

/// The row of one achievement.
struct AchvmntConfig {
  int id = 0;
  Handle<Object> row;
  Handle<Text> myTitle, myDiscp, rewardTxt, progressTxt;
  Handle<Image> progressFiller, trophyImg;
  std::array<Handle<Object>, 3> stars;
  Handle<Button> collectBtn;

  void SetTrophysAndStars(int achivLevel) const;
  void SetBtnClickFunction(const Referable& owner, std::function<void()> action) const;
};

/// On a list that begins at its top whenever it is shown.
class watda : public Component {
public:
  void OnEnabled() override;
};

/// The achievements window, on the root of the template "AchievementPopup". Its rows are made at the first opening
/// and brought up to date at each; those that can be collected come first.
class AchievementPopup : public Component {
public:
  AchievementPopup(Popup& popup, ScrollView& list);

  void SetAchievemntUI(int id);
  void CollectBtnPressed(int achivID);
  void CloseAchivePopup();
  /// The achievement's counter.
  int GetProgress(int achiv_ID) const;
  void SetPregress(int achiv_ID, int progress);

  void OnCreated() override;
  void OnEnabled() override;

private:
  void CheckCollectability(const AchvmntConfig& row);
  void MoveToFront(int id);
  Routine Close();

  Handle<Popup> popup_;
  Handle<ScrollView> list_;
  /// By id less one.
  std::vector<AchvmntConfig> achivements_;
  /// The ids from the top of the list down.
  std::vector<int> order_;
};

AchvmntConfig AddAchievementRow(ScrollView& list, int id);

} // namespace zestova
