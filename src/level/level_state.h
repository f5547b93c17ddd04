#pragma once

#include <vector>

namespace zestova {

/// How many items of one ingredient source may be in play. The stations change it in place.
struct IngredientsInfo {
  bool CanCreate = true;
  int MaxCount = 0;
  int CurrentCount = 0;
};
using SideOrderInfo = IngredientsInfo;

enum class GameOverReason { COINS, NLC, LIKES, TRASH, BURN, TIME, DISHES };

/// The side condition that the save-me offer is about.
enum class SaveMeMessage { None = -1, LostCustomer, Trashed, Burned };

/// What stations, customers, popups and menus know of the level in play: `Shared<LevelState>()`.
/// It outlives the kitchen screen. The controller resets it at each level start, before any station is created.
struct LevelState {
  /// By the source's number less one: main plates, appetizer plates, main wares, appetizer wares.
  std::vector<IngredientsInfo> mainIngredientsInfo;
  std::vector<SideOrderInfo> sideOrderInfo;
  bool deliveryQueueIsFull = false;

  /// No customer comes any more, and the stations' timers stand still.
  bool gameIsFinished = false;

  int moneyMade = 0;
  int tipEarned = 0;
  /// Prices and tips together: the level's coins.
  int totalMoneyMade = 0;

  bool isMedalCollected = false;
  bool didLossCustomer = false;
  /// A dish went to the bin, or burned, where the level forbids it; paying to play on does not undo it.
  bool didTrashDish = false, didBurnDish = false;
  bool candyUsed = false;
  bool cupcakeUsed = false;
  GameOverReason gameoverReason = GameOverReason::COINS;

  bool canShowOutOfCustomerPop = false;
  /// More customers were bought, and they order from the extra list.
  bool canUseExtraCustomersOrder = false;
  /// A lost customer opened the save-me offer.
  bool canShowLeavingMsg = false;
  SaveMeMessage messageID = SaveMeMessage::None;

  /// The loss popup asks the map to open the kitchen upgrades.
  bool OpenKitchenUpgrade = false;
};

} // namespace zestova
