/*
 * Takes an item from raw through cooked to burned on one running clock. Showing the item restarts
 * it and launches two routines that wait for boosters, which may come at any moment and change the
 * burning time or finish the cooking. Each frame then advances the clock and the ware's dials and
 * checks whether the next state is due. Sounds, punches and the burning time come from a table
 * with an entry for each restaurant.
 */
#include "kitchen/line/ingredients_cook_handler.h"

#include "data/audio/audio_controller.h"
#include "data/game_data.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/stations/station_effects.h"
#include "kitchen/stations/timer_bar.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"

namespace zestova {
namespace {

// An entry names only what differs from these defaults, so an empty one burns after 7 seconds with
// the fryer's sounds.
struct CookingRules {
  float burningTime = 7;
  Sound cooking = Sound::CookingFryer;
  Sound burned = Sound::BurnFryer;
  /// Without one, a cooked item falls silent.
  std::optional<Sound> cooked = {};
  Punch rawPunch{0.12f};
  Punch donePunch{0.12f};
  bool logs = true;
};

// clang-format off
constexpr std::array<CookingRules, kRestaurantCount> kCookingRules{{
    /* 0 */ {},
    /* 1 */ {},
    /* 2 */ {.cooking = Sound::CookingBurner, .burned = Sound::BurnBurner},
    /* 3 bakes on trays */ {},
    /* 4 */ {.cooking = Sound::CookingBoiler, .burned = Sound::BurnOven, .rawPunch = {}},
    /* 5 */ {.donePunch = {0.2f}},
    /* 6 */ {.burningTime = 15, .cooking = Sound::OvenTimer, .burned = Sound::BurnOven, .cooked = Sound::OvenReady,
             .logs = false},
    /* 7 */ {.burningTime = 5, .cooking = Sound::CookingBurner, .burned = Sound::BurnBurner, .rawPunch = {0.1f, 0.8f},
             .donePunch = {0.5f}},
    /* 8 */ {.burningTime = 5, .rawPunch = {0.5f}, .donePunch = {0.5f}},
}};
// clang-format on

constexpr float kBurningTimeInBurnProofPan = 100;

} // namespace

void IngredientsCookHandler::OnCreated() {
  const auto spriteOf = [this](std::string_view state) {
    return Kitchen().SpriteFor(fmt::format("{}-{}", RoleOfKind(dishKind), state));
  };
  looks_ = {spriteOf("raw"), spriteOf("cooked"), spriteOf("burned")};
}

// The routines start after BeginCooking because the burn-proof one replaces the burning time that
// is passed there.
void IngredientsCookHandler::OnEnabled() {
  const CookingRules& rules = kCookingRules[Restaurant()];
  const GameData& data = Shared<GameData>();
  if (pappa) pappa->Show();
  BeginCooking(dishKind == kMainDish ? data.MainPreprTime : data.AptzrPrepTime,
               Tutorial().isTutorialActive ? kBurningTimeInTutorial : rules.burningTime);
  parts_.food->SetSprite(looks_.raw);
  rules.rawPunch.Play(parts_.food->Self());
  PlaySfx(*this, rules.cooking);
  Start(WaitForBurningBooster());
  Start(WaitForFastCookBooster());
}

// The booster puts burning off rather than ruling it out: an item that cooks in 5 seconds would
// burn at 105. The red dial has no use then and is hidden.
Routine IngredientsCookHandler::WaitForBurningBooster() {
  if (!IsBurnProof()) co_await Until([this] { return IsBurnProof(); });
  burningTime_ = kBurningTimeInBurnProofPan;
  ware->parts.red->Hide();
}

Routine IngredientsCookHandler::WaitForFastCookBooster() {
  if (!CooksInstantly()) co_await Until([this] { return CooksInstantly(); });
  CookInstantly();
}

// The clock is not reset when the item is cooked, so burning is due at the sum of both times: with
// 5 seconds to cook and 7 to burn, at 12. A finished game stops the clock, and a tutorial holds
// back burning altogether.
void IngredientsCookHandler::OnFrame() {
  if (GameIsFinished()) {
    StopSfx(*this);
  } else {
    currentTimer_ += Time().delta;
    RunCookingTimer();
    if (isDishCooked) RunBurningTimer();
  }

  if (!isDishCooked) {
    if (currentTimer_ >= cookingTime_) BecomeCooked();
  } else if (!isDishBurned && !Tutorial().isTutorialActive && currentTimer_ >= cookingTime_ + burningTime_) {
    BecomeBurned();
  }
}

// The red dial stands still during a tutorial. In the Steak House the long time is written again
// on each such frame, so it replaces a shorter one set before the tutorial began and still holds
// after it ends.
void IngredientsCookHandler::RunBurningTimer() {
  if (!Tutorial().isTutorialActive) {
    ware->parts.red->Advance(burningTime_);
  } else if (Restaurant() == kSteakHouse) {
    burningTime_ = kBurningTimeInTutorial;
  }
}

void IngredientsCookHandler::BecomeCooked() {
  const CookingRules& rules = kCookingRules[Restaurant()];
  if (rules.logs) Log("dish cooked");
  isDishCooked = true;
  isDishCooking = false;
  parts_.food->SetSprite(looks_.cooked);
  ware->parts.green->Hide();
  // The result is ignored, because the item is cooked whatever step the tutorial is at.
  if (Restaurant() == kSteakHouse) {
    PassesTutorial({onboarding::kWaitForSteak});
  } else {
    PassesTutorial({kitchen_step::kWaitForMain, kitchen_step::kWaitForAppetizer});
  }
  if (rules.cooked) {
    PlaySfx(*this, *rules.cooked);
  } else {
    StopSfx(*this);
  }
  rules.donePunch.Play(parts_.food->Self());
}

void IngredientsCookHandler::BecomeBurned() {
  const CookingRules& rules = kCookingRules[Restaurant()];
  if (rules.logs) Log("dish burned");
  parts_.food->SetSprite(looks_.burned);
  PlaySfx(*this, rules.burned);
  Burn();
  rules.donePunch.Play(parts_.food->Self());
  if (Restaurant() == kSteakHouse) Tutorial().showFirstBurnDishTutorial.Emit(Self().name);
}

} // namespace zestova
