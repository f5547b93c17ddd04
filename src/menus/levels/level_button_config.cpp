/*
 * Gives a level's button its look: locked, open, or open and next in line. Locking and unlocking
 * both set the lock, number, stars and corner badge, so either may follow the other.
 */
#include "menus/levels/level_button_config.h"

#include "data/campaign/progression.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"

namespace zestova {
namespace {

constexpr float kPopHeight = 8, kPopSeconds = 2;

} // namespace

void LevelButtonConfig::LockThisBtn() {
  parts.IconBg->SetSprite("ui/card-grey");
  DisableStarsAndCap();
  ShowOpenLook(false);
}

void LevelButtonConfig::UnlockThisBtn(int levelNum, int stars, bool isNext) {
  parts.IconBg->SetSprite(isNext ? "ui/card-gold" : "ui/card");
  parts.levelNumber->Set(levelNum);
  SetStarsAndCap(stars);
  ShowOpenLook(true);
  if (isNext) Highlight();
}

void LevelButtonConfig::ShowOpenLook(bool open) {
  parts.lock->Show(!open);
  parts.levelNumber->Self().Show(open);
}

void LevelButtonConfig::SetStarsAndCap(int stars) {
  // Two stars show the pictures 0 and 1 and hide 2; zero hides all three.
  for (int star = 0; star < int(parts.stars.size()); ++star) parts.stars[star]->Show(star < stars);
  parts.StarsHolder->Show();
  // levelIndex must be set before UnlockThisBtn is called, since the key is looked up by it and
  // not by the number on the button.
  isKeyMissing = !HasLevelKey(Prefs(), levelIndex);
  parts.medalIcon->Show(isKeyMissing);
  parts.tickIcon->Show(!isKeyMissing);
}

void LevelButtonConfig::DisableStarsAndCap() {
  parts.StarsHolder->Hide();
  parts.medalIcon->Hide();
  parts.tickIcon->Hide();
}

void LevelButtonConfig::Highlight() {
  parts.selectedBgImage->Show();
  popThisBtn_ = true;
}

void LevelButtonConfig::OnFrame() {
  if (popThisBtn_) PunchPosition(parts.IconBg->Self(), {0, kPopHeight}, kPopSeconds);
}

} // namespace zestova
