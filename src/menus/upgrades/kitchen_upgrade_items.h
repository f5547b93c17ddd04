#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace zestova {

class Animator;
class Button;
class Image;
class KitchenShop;
class Popup;
class Text;

/// The ten upgrade buttons and the info panel of the chosen one. It sits beside KitchenUpgrade and reads everything
/// afresh at each opening. Instance<KitchenUpgradeItems>() is the one that was opened last.
class KitchenUpgradeItems : public Component {
public:
  struct Card {
    Handle<Button> button;
    Handle<Image> picture;
    Handle<Object> highlight;
    /// The marks of levels 2 and 3.
    std::array<Handle<Animator>, 2> levelMarks;
  };
  /// A line of the info panel: a value now and after the upgrade.
  struct ValueRow {
    Handle<Object> root;
    Handle<Text> before, after;
  };
  struct Parts {
    /// By item id.
    std::array<Card, 10> cards;
    /// The main dish's, the appetizer's, the drink's and the side order's cards.
    std::array<Handle<Object>, 4> groups;
    /// Fills the room that a kitchen with a single dish leaves free.
    Handle<Object> chefsTip;
    Handle<Object> recommendedIcon;
    Handle<Popup> itemInfoPopup;
    /// The part of the info panel that holds the value rows.
    Handle<Object> detailsArea;
    Handle<Image> infoPicture;
    Handle<Text> itemLockedText;
    ValueRow dishAmount, cookingTime, productPrice;
    Handle<Button> UpgradeBtb;
  };

  Parts parts;

  void OnKitchenItemClicked(int id);
  void OnUpgradeBtn();
  void CloseInfoPopup();
  void TestUpgradeAllItems();
  void TestUpgradeAllProducts();

  void OnEnabled() override;
  void OnDisabled() override;

private:
  KitchenShop Shop() const;
  void ShowPictures();
  void SetUpgradeItemLevel();
  void SetRecommendedItem();
  void ResetInfoPanel();
  void SetItemDiscription();
  void SetCostOfSelectedItem();
  void ShowLockedText(std::string_view text);
  void BuySelectedItem();
  void HideInfoPopup();
  void UpgradeRange(int first, int end);

  int resNo_ = 0;
  int highestUnlockLevel_ = 0;
  int itemId_ = 0;
  bool animate_ = false;
  Handle<Object> buyCoinPopup_;
};

/// The restaurant of the current selection, or the latest one before any was chosen.
int RestaurantToUpgrade(Run& run);

std::string_view UpgradeItemTitle(int id);
/// Places the groups and their cards. A kitchen with a single dish has no appetizer group.
void ArrangeUpgradeCards(const KitchenUpgradeItems::Parts& parts, bool singleDish);
/// Centres the value rows that are shown.
void ArrangeValueRows(const KitchenUpgradeItems::Parts& parts);

} // namespace zestova
