/*
 * Fills the save-me offer with the wording of the broken condition and settles the player's
 * answer. `LevelState::messageID` picks the text and the price, so it must be set before the popup
 * is enabled. Paying clears the recorded breaches and lets the level go on. Declining turns them
 * into a game-over reason and marks the level finished.
 */
#include "level/popups/offers/save_me_message_popup.h"

#include "data/game_data.h"
#include "data/generator/target_handler.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "level/controller/main_game_controller.h"

namespace zestova {

namespace {

namespace keys = SharedPreferences;

struct Wording {
  std::string_view title, description, note, icon, boosterIcon;
};

// Indexed by the numeric value of `SaveMeMessage`, as is `SaveMessageAmount`, so a new kind of
// message needs an entry at the same position in both.
constexpr std::array<Wording, 3> kWordings{{
    {"No Customer Should Leave", "Your Customer is Leaving Angry. You will Loose the Game.",
     "Use Candie or Cupcake Booster So you can take you time to Serve.", "ui/no-lost-customer", "ui/booster-candies"},
    {"Do Not Trash Food", "You Trashed an Important Dish. You are going to Loose this Game.",
     "Use Instant Cooking Booster So you can take you time to Serve.", "ui/no-trash", "ui/booster-instant-cook"},
    {"Don't Burn a single Dish", "You Burned an Important Dish. You are going to Loose Game.",
     "Use Burn Proof Pan Booster So you can take you time to Serve.", "ui/no-burn", "ui/booster-burn-proof"},
}};

} // namespace

void SaveMeMessagePopup::OnEnabled() {
  const SaveMeMessage id = Shared<LevelState>().messageID;
  // `None` has no row in the table, so the earlier wording and terms stay as they were.
  if (id == SaveMeMessage::None) return;
  const Wording& wording = kWordings[int(id)];
  message.titleTxt->Set(wording.title);
  message.discriptionTxt->Set(wording.description);
  message.bottomNoteTxt->Set(wording.note);
  message.icon->SetSprite(wording.icon);
  message.boosterIcon->SetSprite(wording.boosterIcon);
  ShowTerms({keys::SaveMessageAmount[int(id)], GameData::gemsToContinueSecondTime, "Play On!"});
}

void SaveMeMessagePopup::OnDisabled() {
  if (burnBlack) burnBlack->Hide();
}

bool SaveMeMessagePopup::TakeBreach(int target, std::string_view counter) {
  // Without that condition the counter is neither read nor wiped. With it, a counter of 2 gives
  // true and drops to 0, so a second call gives false.
  if (target == TargetHandler::kNone || Prefs().GetInt(counter) <= 0) return false;
  Prefs().SetInt(counter, 0);
  return true;
}

void SaveMeMessagePopup::ContinueWithGems() {
  // Nothing is forgiven until the payment has gone through.
  if (!Pay()) return;
  LevelState& level = Shared<LevelState>();
  const TargetHandler& targets = Shared<TargetHandler>();
  level.gameIsFinished = false;
  if (targets.nlc != TargetHandler::kNone && std::exchange(level.canShowLeavingMsg, false)) {
    Log("in Customer leaving condition");
  }
  // Both counters are tested, whatever `messageID` says, so one payment covers a trashed and a
  // burned dish together.
  if (TakeBreach(targets.trash, keys::TrashedDishes)) Log("in trash dish condition");
  if (TakeBreach(targets.burn, keys::BurnedDishes)) Log("in dish burning condition");
  HideAndResume();
}

void SaveMeMessagePopup::HideGameFinishMsg() {
  if (!Decline()) return;
  LevelState& level = Shared<LevelState>();
  const TargetHandler& targets = Shared<TargetHandler>();
  Controller().dontShowMessageAgain = true;
  level.messageID = SaveMeMessage::None;
  // Later checks overwrite earlier ones: with both a trashed and a burned dish on record, the
  // reason ends as `BURN`.
  if (targets.nlc != TargetHandler::kNone && level.canShowLeavingMsg) level.gameoverReason = GameOverReason::NLC;
  if (TakeBreach(targets.trash, keys::TrashedDishes)) level.gameoverReason = GameOverReason::TRASH;
  if (TakeBreach(targets.burn, keys::BurnedDishes)) level.gameoverReason = GameOverReason::BURN;
  level.gameIsFinished = true;
  HideAndResume();
}

} // namespace zestova
