/*
 * Turns the choices on the tuning screen into a generated level and shows the figures behind it.
 * The change handlers keep each choice in a member, in the shared Selection or in the shared
 * GameData. The button checks that nothing is missing, stores the upgrades in the save and only
 * then calls GetDataBtnPressed, since the generation reads them from there. SetDisplayedUi is
 * connected to the generated signal and copies the results into the texts.
 */
#include "menus/developer/test_data_generator.h"

#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/generator/new_items.h"
#include "data/lists/list_text.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"

#include <fmt/format.h>

#include <cmath>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

/// Far above any level's goal; beyond it the orders would not fit the screen.
constexpr int kMostCoins = 5000;

/// 1 and 2 are upgrades; any other number is none.
std::optional<int> UpgradeIn(const TextField& field) {
  const std::optional<int> number = ParseNumber<int>(field.Value());
  // Text that is no number stays empty, which stops the generation, while 7 becomes 0. The result
  // is thus empty or from 0 to 2, and StoreProductUpgrades relies on that when it uses it as an
  // index.
  return number && *number != 1 && *number != 2 ? 0 : number;
}

std::string Short(float number) {
  // Seven significant digits are about what a float can hold, and trailing zeros are dropped: 2.50
  // becomes 2.5.
  return fmt::format("{:.7g}", number);
}

/// A list has no space to wrap at, so it is broken after commas, into lines that make the most of a wide box.
std::string InLines(std::string_view list) {
  // The length grows with the square root, so that a long list gets both wider and taller. 100
  // letters give 45, which is raised to 60; 400 give 90 and 1600 give 180.
  const double lineLength = std::max(60., 4.5 * std::sqrt(list.size()));
  std::string lines;
  int column = 0;
  for (const char letter : list) {
    lines += letter;
    // A line ends at the first comma at or after the wanted length, so it can run longer, and a
    // code is never split.
    if (++column < lineLength || letter != ',') continue;
    lines += '\n';
    column = 0;
  }
  return lines;
}

} // namespace

void TestDataGenerator::OnCreated() {
  Game().SetInstance(*this);
  parts_.restaurant->changed.Connect(*this, &TestDataGenerator::SelectRestaurant);
  parts_.difficulty->changed.Connect(*this, &TestDataGenerator::SelectDifficultyMode);
  parts_.mainTarget->changed.Connect(*this, &TestDataGenerator::SelectMainTarget);
  parts_.levelNumberField->changed.Connect(*this, &TestDataGenerator::SelectCurrentLevel);
  parts_.coinNeededField->changed.Connect(*this, &TestDataGenerator::GetCoinsNeeded);
  parts_.getDataBtn->clicked.Connect(*this, &TestDataGenerator::GetMyDataBtnPressed);
  generated.Connect(*this, &TestDataGenerator::SetDisplayedUi);
  // The field was filled before its handler was connected. The level needs no such call, as it is
  // read from its field whenever it is needed.
  GetCoinsNeeded(parts_.coinNeededField->Value());
}

void TestDataGenerator::OnStarted() {
  Prefs().SetFlag(keys::DirectedGamePlay, false);
}

void TestDataGenerator::SelectRestaurant(int option) {
  // Going back to the prompt keeps the restaurant chosen before.
  if (option == 0) return;
  resNum_ = GameData::restaurantUnlockOrder.at(option - 1);
  // The level may have been typed first.
  SelectCurrentLevel(parts_.levelNumberField->Value());
}

void TestDataGenerator::SelectCurrentLevel(const std::string& text) {
  const int number = ParseNumber<int>(text).value_or(0);
  // A level typed before a restaurant is chosen is not stored here; SelectRestaurant calls again
  // with the same text.
  if (number < 1 || resNum_ < 0) return;
  // Levels are typed from 1 but stored from 0, so typing 1 stores 0. The unlock levels below are
  // compared with the stored number.
  const int level = Shared<Selection>().resLevel = number - 1;

  const bool first = resNum_ == GameData::FirstRestaurantIndex;
  const UnlockLevels unlock = UnlockLevelsOf(resNum_);
  parts_.dishesUnlock[kAppetizer]->SetOn(level >= unlock.appetizer);
  parts_.dishesUnlock[kSideOrder]->SetOn(level >= unlock.sideOrder);
  parts_.toppingUnlocked[0]->SetOn(level >= unlock.mainTopping);
  // In the first restaurant this indicator stays off at every level.
  parts_.toppingUnlocked[1]->SetOn(!first && level >= GameData::mainTpng2UnlkLvl);
  parts_.toppingUnlocked[2]->SetOn(level >= unlock.appetizerTopping);
}

void TestDataGenerator::GetCoinsNeeded(const std::string& text) {
  // Text that is no number counts as 0, which MissingChoice refuses.
  coinsNeeded_ = ParseNumber<int>(text).value_or(0);
}

void TestDataGenerator::SelectDifficultyMode(int option) {
  if (option == 0) return;
  modeChosen_ = true;
  Shared<GameData>().mode = std::array{"e", "m", "h"}.at(option - 1);
}

void TestDataGenerator::SelectMainTarget(int option) {
  auto& kinds = Shared<GameData>().TargetType;
  // Coins are always the first target. Options 0 and 1 leave them alone, while 2 and 3 add a
  // second kind.
  kinds.assign(1, "coins");
  if (option == 2) kinds.emplace_back("dishes");
  if (option == 3) kinds.emplace_back("likes");
}

std::string_view TestDataGenerator::MissingChoice() const {
  if (resNum_ < 0) return "Choose a restaurant.";
  // The field is read again, because SelectCurrentLevel ignores a bad level and leaves the former
  // one in Selection.
  if (ParseNumber<int>(parts_.levelNumberField->Value()).value_or(0) < 1) return "Type a level, from 1.";
  if (coinsNeeded_ < 1 || coinsNeeded_ > kMostCoins) return "Type a coin goal, up to 5000.";
  return modeChosen_ ? "" : "Choose a difficulty.";
}

void TestDataGenerator::GetMyDataBtnPressed() {
  GameData& data = Shared<GameData>();
  if (data.TargetType.empty()) data.TargetType.emplace_back("coins");
  // The text is set even when it is empty, which clears the message of an earlier try.
  parts_.status->Set(MissingChoice());
  if (!MissingChoice().empty()) return;

  resNumber = resNum_;
  data.coins = coinsNeeded_;
  // If a kitchen field fails, no product upgrade is stored. Fields before the failing one have
  // already been written to the save.
  if (!StoreKitchenUpgrades() || !StoreProductUpgrades())
    return parts_.status->Set("An upgrade is not a whole number.");
  GetDataBtnPressed();
}

bool TestDataGenerator::StoreKitchenUpgrades() {
  // The keys follow the order of the kinds: main, appetizer, drink, side. The loop below uses one
  // index for these keys and for the fields.
  const std::array slotKeys{keys::mainIngredientsMaxCounts[resNum_][2], keys::mainIngredientsMaxCounts[resNum_][3],
                            keys::drinksMaxCounts[resNum_][0], keys::NewSideOrderMaxCounts[resNum_][0]};
  for (int kind = 0; kind < kDishKindCount; ++kind) {
    std::optional<int> upgrade = UpgradeIn(*parts_.kitchenUpgrades[kind]);
    if (!upgrade) return false;
    // The appetizer field must still hold a whole number in the first restaurant, but its upgrade
    // is always stored as none.
    if (resNum_ == GameData::FirstRestaurantIndex && kind == kAppetizer) upgrade = 0;
    Prefs().SetFloat(keys::CookingTimeUpgrade[resNum_][kind], float(*upgrade) * GameData::CookingTimeDecrease);
    // The stored count skips 1: upgrades 0, 1 and 2 become 0, 2 and 3.
    Prefs().SetInt(slotKeys[kind], *upgrade == 0 ? 0 : *upgrade + 1);
  }
  return true;
}

bool TestDataGenerator::StoreProductUpgrades() {
  for (int kind = 0; kind < kDishKindCount; ++kind) {
    const std::optional<int> upgrade = UpgradeIn(*parts_.productUpgrades[kind]);
    if (!upgrade) return false;
    const int price = GameData::BasePrice(resNum_, kind);
    // Multiplying before dividing keeps the rounding to the end: 10 percent of a price of 25 gives
    // 2, as whole numbers drop the half. The second percentage is taken from the price already
    // raised by the first.
    const int first = price * GameData::PP1stIncrement / 100;
    const std::array additions{0, first, (price + first) * GameData::PP2ndIncrement / 100};
    Prefs().SetInt(keys::ProductUpgradePrices[resNum_][kind], additions[*upgrade]);
    // The level counts from 1, so a product without an upgrade is stored as 1 and one with upgrade
    // 2 as 3.
    Prefs().SetInt(keys::ProductUpgradeLevel[resNum_][kind], *upgrade + 1);
  }
  return true;
}

void TestDataGenerator::SetDisplayedUi() {
  const GameData& data = Shared<GameData>();
  std::string codes;
  // The last code gets its comma too, so codes a and b are shown as {a,b,}.
  for (const std::string& code : figures.orderlist) codes += code + ',';
  parts_.orderTxtField->Set(InLines('{' + codes + '}'));
  // Doubled braces print as single ones, and the separator closes one order and opens the next: a
  // and b become {a},{b}.
  parts_.customersOrdersTxt->Set(InLines(fmt::format("{{{}}}", fmt::join(data.customersOrder, "},{"))));
  parts_.customerCountTxt->Set(data.customerCount);

  for (int kind = 0; kind < kDishKindCount; ++kind) {
    parts_.itemProductPrice[kind]->Set(figures.prductUpgrdPrice[kind]);
    parts_.cookingTimeTxt[kind]->Set(Short(figures.dishCookingTime[kind]));
    parts_.prepTimeTxt[kind]->Set(Short(figures.dishPrepTime[kind]));
  }
  parts_.customerDelaytxt->Set(Short(customerDelay));
  parts_.servingDelay->Set(Short(figures.servingDelayAmount));
  parts_.timeWithoutDelayTxt->Set(Short(figures.totalTimeForCooking));
  parts_.totalTimeToCook->Set(Short(figures.timewithdelay));

  parts_.totalCoinsTxt->Set(figures.collectableCoins);
  parts_.tipAmountTxt->Set(figures.tipCount);
  parts_.obtainableCoinsTxt->Set(figures.collectableCoins - figures.tipCount);
  parts_.likeAmountTxt->Set(data.customerCount);
  parts_.dishAmountTxt->Set(figures.totaldishes);
  parts_.keyStarNumberTxt->Set("Null");
  // There are three star texts, so StarsScore must not hold more than three scores.
  for (std::size_t star = 0; star < data.StarsScore.size(); ++star)
    parts_.StarsAmountTxt[star]->Set(data.StarsScore[star]);
}

} // namespace zestova
