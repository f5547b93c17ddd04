/*
 * Plays the whole campaign the way a person would, by tapping buttons that can be reached on the
 * screen. The test loop calls GoOn until the closing popup exists; a call either autoplays a
 * running level or lists the buttons anew and taps one. Progress is read from the saved level
 * keys, so Goal steers the choice of upgrade, restaurant and level. After the popup, a restart on
 * the finished save checks that it is not shown again.
 */
#include "data/campaign/progression.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "engine/draw/stage.h"
#include "engine/widgets/button.h"
#include "level/controller/main_game_controller.h"
#include "menus/achievements/achievement_manager.h"
#include "menus/achievements/achievement_table.h"
#include "player/pointing.h"
#include "player/shopping.h"
#include "support/journey.h"

namespace zestova {
namespace {

namespace keys = SharedPreferences;

/// Like a person at the game: looks at which buttons answer, and taps the one that leads on.
class WholeCampaign : public Journey {
protected:
  int plays = 0;

  /// The first level whose key is missing, by global index.
  int Goal() {
    // The loop stops at the last index even when no key is missing, so the result is always a
    // valid level.
    int level = 0;
    while (level < kCampaignLevels - 1 && HasLevelKey(Prefs(), level)) ++level;
    return level;
  }

  void GoOn() {
    const std::vector<MainGameController*> levels = Game().FindAll<MainGameController>();
    if (!levels.empty() && !levels.front()->HasEnded()) {
      ++plays;
      Autoplay();
      return;
    }
    LookAround();
    // The first helper that taps something ends the chain, so this order is the priority: hints,
    // upgrades and gems come before starting a level.
    AnswerHint() || Shop() || CollectGems() || StartLevel() || (!levels.empty() && LeaveResult(*levels.front())) ||
        ChooseLevel() || Decline();
    Wait(0.5);
  }

  std::string Buttons() const {
    std::string list;
    for (const auto& button : buttons_) list += "\n  " + button.first;
    return list;
  }

private:
  void LookAround() {
    Stage stage;
    stage.Arrange(Game());
    buttons_.clear();
    for (const TapArea* area : Game().FindAll<TapArea>()) {
      const Button* button = area->Self().Get<Button>();
      const Vec2 pixel = PixelOf(area->Self());
      // A covered area is left out, since Pick then returns something else at that pixel.
      if (stage.Pick(pixel) != area || (button && !button->IsInteractable())) continue;
      buttons_.emplace_back(area->Self().Path(), pixel);
    }
  }

  /// Taps a working button whose path holds `within` and ends in `name`.
  bool Try(const std::string& name, std::string_view within = "") {
    for (const auto& [path, pixel] : buttons_) {
      if (!path.ends_with("/" + name) || path.find(within) == path.npos) continue;
      TapAt(pixel);
      return true;
    }
    return false;
  }

  bool HasGemsWaiting() { return Instance<AchievementManager>()->CollectableAchievements > 0; }
  std::optional<int> Wish() { return NextUpgrade(Game(), RestaurantOfLevel(Goal())); }

  bool AnswerHint() { return Try("MessageBox/OkBtn") || Try("MessageBox/ContinueBtn"); }

  bool Shop() {
    const std::optional<int> wish = Wish();
    // An item is tapped only when UpgradeBtb does not answer.
    return wish ? Try("UpgradeBtb") || Try(Key("Item", *wish)) : Try("Continue", "KitchenUpgrades");
  }

  bool CollectGems() {
    for (int id = 1; id <= kAchievementCount; ++id) {
      if (IsCollectable(Prefs(), id) && Try(Key("Achievement", id) + "/Collect")) return true;
    }
    return HasGemsWaiting() && Try("AchievementsBtn");
  }

  bool StartLevel() { return (Wish() && Try("UpgradeBtn", "LevelDescpPopup")) || Try("StartBtn"); }

  bool LeaveResult(const MainGameController& level) {
    // No key after the end means the level was lost and must be played again.
    if (!HasLevelKey(Prefs(), level.currentLevelNum)) return Try("ReplayBtn");
    return !HasGemsWaiting() && Try("NextBtn");
  }

  bool ChooseLevel() {
    const int restaurant = RestaurantOfLevel(Goal());
    return Try("PlayBtn") || Try("bubble/NextBtn") || Try("ActionBtn") || Try(Key("Town/", restaurant)) ||
           Try(Key("Level", LocalLevelIndex(restaurant, Goal()) + 1)) || Try("FindBtn");
  }

  bool Decline() {
    if (Try("LaterBtn")) return true;
    const std::optional<Vec2> close = PopupCloseButton(Game());
    if (close) TapAt(*close);
    return close.has_value();
  }

  std::vector<std::pair<std::string, Vec2>> buttons_;
};

TEST_F(WholeCampaign, LeadsFromAnEmptySaveToTheGameEndPopupByTapsAlone) {
  constexpr int kMostStepsForAKey = 400;
  for (int goal = 0, steps = 0; !Game().FindNamed("CongratsPopup(copy)"); GoOn()) {
    // A new goal restarts the count, so the limit applies to one key: the 400th step without
    // progress fails.
    if (std::exchange(goal, Goal()) != Goal()) steps = 0;
    ASSERT_LT(++steps, kMostStepsForAKey) << "Stuck before level " << goal + 1 << " on " << Screen() << Buttons();
  }

  EXPECT_EQ(Prefs().GetInt(keys::Keys), kCampaignLevels);
  // For 215 levels the integer limit is 236, so 235 plays pass: 20 more than one for each level.
  EXPECT_LT(plays, kCampaignLevels * 11 / 10) << "Too many levels needed a second try";
  Tap("NoThanksBtn");
  WaitUntilGone("CongratsPopup");

  Restart();
  Open(kMapScreen);
  Wait(2);
  EXPECT_FALSE(Shown("CongratsPopup"));
  EXPECT_TRUE(Shown("215/215"));
}

} // namespace
} // namespace zestova
