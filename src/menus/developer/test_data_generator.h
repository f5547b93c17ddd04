#pragma once

#include "data/generator/data_auto_generation.h"
#include "engine/scene/component.h"

namespace zestova {

class Button;
class DropDown;
class Text;
class TextField;
class Toggle;

/// The data-tuning screen: generates a level from the goals and upgrades typed in and shows every figure behind it.
/// It is a generator of its own, but it stores the upgrades in the save, where the generation reads them.
class TestDataGenerator : public Component, public DataAutoGeneration {
public:
  struct Parts {
    template <class T>
    using ByKind = std::array<Handle<T>, 4>;

    Handle<DropDown> restaurant, difficulty, mainTarget;
    Handle<TextField> levelNumberField, coinNeededField;
    ByKind<TextField> kitchenUpgrades, productUpgrades;
    Handle<Button> getDataBtn;

    ByKind<Toggle> dishesUnlock;
    std::array<Handle<Toggle>, 3> toppingUnlocked;

    Handle<Text> orderTxtField, customersOrdersTxt, customerCountTxt;
    ByKind<Text> itemProductPrice, cookingTimeTxt, prepTimeTxt;
    Handle<Text> customerDelaytxt, servingDelay, timeWithoutDelayTxt, totalTimeToCook;
    Handle<Text> totalCoinsTxt, obtainableCoinsTxt, tipAmountTxt, likeAmountTxt, dishAmountTxt, keyStarNumberTxt;
    std::array<Handle<Text>, 3> StarsAmountTxt;
    /// Says why nothing was generated.
    Handle<Text> status;
  };

  TestDataGenerator(Run& run, const Parts& parts) : DataAutoGeneration(run), parts_(parts) {}

  void SelectRestaurant(int option);
  void SelectCurrentLevel(const std::string& text);
  void GetCoinsNeeded(const std::string& text);
  void SelectDifficultyMode(int option);
  void SelectMainTarget(int option);
  void GetMyDataBtnPressed();

  void OnCreated() override;
  void OnStarted() override;

private:
  /// Empty when the level can be generated.
  std::string_view MissingChoice() const;
  /// Both stop at the first field without a whole number, and return false.
  bool StoreKitchenUpgrades();
  bool StoreProductUpgrades();
  void SetDisplayedUi();

  Parts parts_;
  int resNum_ = -1, coinsNeeded_ = 0;
  bool modeChosen_ = false;
};

/// "DataTuning".
void RegisterDataTuningScreen(Run& run);

} // namespace zestova
