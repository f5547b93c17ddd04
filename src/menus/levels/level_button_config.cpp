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
  ShowOpenLook(false);
}

void LevelButtonConfig::UnlockThisBtn(int levelNum, int stars, bool isNext) {
  parts.IconBg->SetSprite(isNext ? "ui/card-gold" : "ui/card");
  parts.levelNumber->Set(levelNum);
  for (int star = 0; star < int(parts.stars.size()); ++star) parts.stars[star]->Show(star < stars);
  isKeyMissing = !HasLevelKey(Prefs(), levelIndex);
  ShowOpenLook(true);
  if (isNext) Highlight();
}

void LevelButtonConfig::ShowOpenLook(bool open) {
  parts.lock->Show(!open);
  parts.StarsHolder->Show(open);
  parts.levelNumber->Self().Show(open);
  parts.medalIcon->Show(open && isKeyMissing);
  parts.tickIcon->Show(open && !isKeyMissing);
}

void LevelButtonConfig::Highlight() {
  parts.selectedBgImage->Show();
  popThisBtn_ = true;
}

void LevelButtonConfig::OnFrame() {
  if (popThisBtn_) PunchPosition(parts.IconBg->Self(), {0, kPopHeight}, kPopSeconds);
}

} // namespace zestova
