/*
 * Buys everything in the store and checks what the player holds afterwards, what was charged and
 * what was reported. Most tests tap the cards, while some call BuyItems or BuyBoosters directly or
 * have the platform script deliver a transaction. HeldIn turns the saved prefs into a Holdings
 * value, so one comparison covers every kind of grant and also catches anything given by mistake.
 * Settings such as desktopServices and storeStarts are made before Begin.
 */
#include "engine/core/files.h"
#include "services/clock/dates.h"
#include "services/offers/special_offer_script.h"
#include "services/purchases/iap_handler.h"
#include "services/purchases/products.h"
#include "services/store/buy_coins_pop.h"
#include "services/store/store_manager.h"
#include "support/services_journey.h"

#include <nlohmann/json.hpp>

namespace zestova {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Shopping = ServicesJourney;

const std::string kIdPrefix = "com.zestova.kitchen.";

/// All that a purchase can give.
struct Holdings {
  int coins = 0, gems = 0;
  // One digit for each of the seven boosters, in the order in which HeldIn reads them. This works
  // while each count stays below 10.
  std::string boosters = "0000000";
  int unlimitedHours = 0;
  // The names of the flags that are set, each after a space and in HeldIn's order. Expected values
  // have to follow the same form, such as " RemoveAds RemoveBtn".
  std::string flags;

  bool operator==(const Holdings&) const = default;
  // Found by GoogleTest through the argument's type, so that a failed comparison prints readable
  // holdings.
  friend void PrintTo(const Holdings& held, std::ostream* out) {
    *out << held.coins << " coins, " << held.gems << " gems, boosters " << held.boosters << ", " << held.unlimitedHours
         << " h, flags" << held.flags;
  }
};

Holdings HeldIn(const SaveStore& prefs, DateTime now) {
  Holdings held{prefs.GetInt("coinsCount"), prefs.GetInt("diamondsCount"), ""};
  for (const char* key : {"BurnProofCount", "FastCookCount", "DoubleCreditCount", "CandyCount", "CupCakeCount",
                          "TimeCount", "CustomerCount"}) {
    held.boosters += std::to_string(prefs.GetInt(key));
  }
  if (prefs.Flag("isUnlimitedLifeActive")) {
    // The end is measured from `now`, which has moved on a little since the purchase. Rounding
    // turns 23:59:58 back into the 24 hours that were granted.
    held.unlimitedHours =
        int(std::chrono::round<std::chrono::hours>(GetDate(prefs, "TimeTillLifeActive") - now).count());
  }
  for (const std::string flag : {"RemoveAds", "RemoveBtn", "SpecialOffer1Purchased", "SpecialOffer2Purchased"}) {
    if (prefs.Flag(flag)) held.flags += " " + flag;
  }
  return held;
}

TEST_F(Shopping, EveryProductIsBoughtByATapAndGrantsItsContents) {
  // Rows without a tab are sold in the special offers popup and not in the store. Fields left out
  // of a grant must stay at zero, so {0, 60} also says that no coins, boosters or hours are given.
  const struct {
    const char *tab, *button, *id;
    Holdings grant;
  } cases[] = {
      {"CoinsTab", "BuyCoins1", "1200coins", {1200}},
      {"CoinsTab", "BuyCoins2", "6000coins", {6000}},
      {"CoinsTab", "BuyCoins3", "15000coins", {15000}},
      {"CoinsTab", "BuyCoins4", "30000coins", {30000}},
      {"CoinsTab", "BuyCoins5", "50000coins", {50000}},
      {"GemsTab", "BuyGems1", "60gems", {0, 60}},
      {"GemsTab", "BuyGems2", "300gems", {0, 300}},
      {"GemsTab", "BuyGems3", "770gems", {0, 770}},
      {"GemsTab", "BuyGems4", "1500gems", {0, 1500}},
      {"GemsTab", "BuyGems5", "3000gems", {0, 3000}},
      {"GemsTab", "BuyGems6", "6000gems", {0, 6000}},
      {"PacksTab", "RemoveAdsBtn", "noads", {.flags = " RemoveAds"}},
      {"PacksTab", "BuyPack12", "dailypack", {.boosters = "3333333"}},
      {"PacksTab", "BuyPack13", "starterpack", {10000, 300, "1110000", 24, " RemoveAds"}},
      {"PacksTab", "BuyPack14", "basicpack", {6000, 60, "1100000", 12, " RemoveAds"}},
      {nullptr, "SO1Btn", "specialoffer1", {50000, 1500, "2222222", 48, " RemoveAds RemoveBtn SpecialOffer1Purchased"}},
      {nullptr, "SO2Btn", "specialoffer2", {50000, 3000, "5555555", 48, " RemoveAds SpecialOffer2Purchased"}},
  };
  Begin();
  Spawn("Store");
  for (const auto& [tab, button, id, grant] : cases) {
    SCOPED_TRACE(id);
    // Clears what the row before granted, so that the holdings below are this product's grant
    // alone.
    Prefs().DeleteAll();
    if (tab) {
      TapAndWait(tab);
    } else {
      AddSpecialOffers(Game().Canvas()).OpenSpecilOfferStore();
      Wait(0.4);
    }
    TapAndWait(button);
    EXPECT_EQ(HeldIn(Prefs(), Now()), grant);
    EXPECT_EQ(script.purchasesStarted.back(), kIdPrefix + id);
    EXPECT_EQ(script.EventsNamed("inAppBought").back()["inAppName"], AnalyticsValue(kIdPrefix + id));
    WaitUntilGone("SOPopupStore");
  }
  EXPECT_EQ(script.revenues.size(), std::size(cases));
  // These two lines rest on the last row: its five of each booster are on display, and it has
  // already removed the ads.
  EXPECT_EQ(TextOf("Booster0/Amount"), "5");
  EXPECT_FALSE(CanTap("RemoveAdsBtn"));
}

// Two clicks closer than a double click's are one; two slower ones buy twice.
TEST_F(Shopping, AQuickDoubleClickBuysOnce) {
  // Each case starts with 100 gems. Booster 0 costs 25, so one purchase leaves 75 and two leave
  // 50. The coins and the pack are not paid for in gems, so the 100 stay.
  const struct {
    const char *tab, *button;
    Holdings once, twice;
  } cases[] = {
      {"BoostersTab", "BuyBooster0", {0, 75, "1000000"}, {0, 50, "2000000"}},
      {"BoostersTab", "BuyBooster3", {0, 85, "0001000"}, {0, 70, "0002000"}},
      {"CoinsTab", "BuyCoins1", {1200, 100}, {2400, 100}},
      {"GemsTab", "BuyGems1", {0, 160}, {0, 220}},
      {"PacksTab", "BuyPack12", {0, 100, "3333333"}, {0, 100, "6666666"}},
  };
  Begin();
  Spawn("Store");
  for (const auto& [tab, button, once, twice] : cases) {
    SCOPED_TRACE(button);
    Prefs().DeleteAll();
    Prefs().SetInt("diamondsCount", 100);
    TapAndWait(tab);
    const Vec2 at = CentreOf(button);
    TapAt(at);
    TapAt(at);
    // Leaves time for a second purchase to arrive, if the double click had started one.
    Wait(1);
    EXPECT_EQ(HeldIn(Prefs(), Now()), once);
    TapAndWait(button);
    EXPECT_EQ(HeldIn(Prefs(), Now()), twice);
  }
}

TEST_F(Shopping, TheDesktopStoreGrantsOnConfirmAndNothingOnCancel) {
  desktopServices = true;
  Begin();
  Spawn("Store");
  const int coins = Coins();
  Tap("BuyCoins1");
  // Cancelling must leave the coins alone, and the same card must still sell afterwards.
  Tap("CancelBtn");
  WaitUntilGone("TestStore");
  EXPECT_EQ(Coins(), coins);
  Tap("BuyCoins1");
  TapAndWait("ConfirmBtn");
  EXPECT_EQ(TextOf("Body/Coins"), std::to_string(coins + 1200));
}

TEST(TestStoreCatalogue, NamesEachProductAsTheGamesCardsDo) {
  const nlohmann::json catalogue = nlohmann::json::parse(ReadAsset("test-store.json"));
  // Every product needs an entry under its exact id, with the same title as its card.
  for (int index = 0; index < product::kCount; ++index) {
    const std::string id(ProductAt(index).id);
    ASSERT_TRUE(catalogue.contains(id)) << id;
    EXPECT_EQ(catalogue[id]["title"], std::string(ProductAt(index).title)) << id;
  }
}

TEST_F(Shopping, ATransactionDeliveredAgainAfterAKillIsGrantedOnce) {
  Begin();
  script.deliver(kIdPrefix + "starterpack", "first");
  WaitUntil([&] { return Prefs().Flag("RemoveAds"); });
  Kill();
  // Read after the Kill, so this is what had been saved by then.
  const Holdings once = HeldIn(Prefs(), Now());
  EXPECT_EQ(once.unlimitedHours, 24);

  Begin();
  // The same transaction arrives under the same id, so neither the holdings nor the revenue
  // reports may grow. Below, the same product under a new id is a new purchase, and its 24 hours
  // add up to 48.
  script.deliver(kIdPrefix + "starterpack", "first");
  Wait(0.1);
  EXPECT_EQ(HeldIn(Prefs(), Now()), once);
  EXPECT_EQ(script.revenues.size(), 1u);

  script.deliver(kIdPrefix + "starterpack", "second");
  Wait(0.1);
  EXPECT_EQ(HeldIn(Prefs(), Now()).unlimitedHours, 48);
}

TEST_F(Shopping, AnUnknownProductGrantsNothingAndReportsNoRevenue) {
  Begin();
  const Holdings before = HeldIn(Prefs(), Now());
  // Differs from a real product only in its capitals, so ids have to match exactly. The purchase
  // event is still sent, with an empty name.
  script.deliver(kIdPrefix + "NOADS", "odd");
  Wait(0.1);
  EXPECT_EQ(HeldIn(Prefs(), Now()), before);
  EXPECT_EQ(script.EventsNamed("inAppBought").at(0)["inAppName"], AnalyticsValue(""));
  EXPECT_TRUE(script.revenues.empty());
}

TEST_F(Shopping, TheRevenueReportCarriesTheReceiptOnlyWhenItCanBeRead) {
  // The Payload is JSON held as text inside the JSON of the receipt, so both layers have to parse.
  // A payload without a signature is still reported, with an empty one. The last four receipts are
  // absent, not JSON, broken in the inner layer, or an array where an object is needed.
  const struct {
    std::optional<std::string> receipt;
    std::optional<StoreReceipt> reported;
  } cases[] = {
      {R"({"Store":"s","TransactionID":"t","Payload":"{\"Json\":\"data\",\"Signature\":\"sig\"}"})",
       StoreReceipt{"data", "sig"}},
      {R"({"Payload":"{\"Json\":\"data\"}"})", StoreReceipt{"data", ""}},
      {std::nullopt, std::nullopt},
      {"not a receipt", std::nullopt},
      {R"({"Store":"s","Payload":"cut short {"})", std::nullopt},
      {R"(["Payload"])", std::nullopt},
  };
  Begin();
  for (const auto& [receipt, reported] : cases) {
    SCOPED_TRACE(receipt.value_or("none"));
    script.receipt = receipt;
    Instance<IapHandler>()->BuyItems(product::kFirstGems);
    Wait(0.1);
    const PurchaseRevenue& revenue = script.revenues.back();
    EXPECT_EQ(revenue.price, script.price);
    EXPECT_EQ(revenue.currency, script.currency);
    // Without a readable receipt the report leaves the product empty too, but still carries price
    // and currency.
    EXPECT_EQ(revenue.productId, reported ? kIdPrefix + "60gems" : "");
    ASSERT_EQ(revenue.receipt.has_value(), reported.has_value());
    if (reported) {
      EXPECT_EQ(revenue.receipt->data, reported->data);
      EXPECT_EQ(revenue.receipt->signature, reported->signature);
    }
  }
  // All six purchases grant their 60 gems, 360 in total, whether or not the receipt could be read.
  EXPECT_EQ(Gems(), 60 * int(std::size(cases)));
}

TEST_F(Shopping, NothingIsBoughtOfflineOrOutOfRange) {
  Begin();
  Instance<IapHandler>()->BuyItems(-1);
  // The seventeen products are numbered from 0, so 17 is the first index past the end. The 1
  // further down is valid and is refused only for being offline.
  Instance<IapHandler>()->BuyItems(17);
  script.online = false;
  Instance<IapHandler>()->BuyItems(1);
  EXPECT_THAT(script.purchasesStarted, ElementsAre());
}

TEST_F(Shopping, PricesAreTheStoresLastOrElseTheDefaults) {
  script.storeStarts = false;
  Begin();
  EXPECT_EQ(Prefs().GetString("iapPrice1"), "1.99$");
  EXPECT_EQ(Prefs().GetString("iapPrice17"), "49.99$");
  // The order matters: the first start receives the store's price and saves it, and the second,
  // whose store does not start, has to show that saved price.
  for (const bool starts : {true, false}) {
    script.storeStarts = starts;
    Restart();
    Begin();
    Spawn("Store");
    EXPECT_EQ(TextOf("BuyGems6"), script.priceText);
  }
}

TEST_F(Shopping, BoostersCostTheGemsHeldAtTheTap) {
  Begin();
  Spawn("Store");
  TapAndWait("BoostersTab");
  EXPECT_EQ(TextOf("BuyBooster0"), "25");
  EXPECT_EQ(TextOf("BuyBooster5"), "40");
  Prefs().SetInt("BurnProofCount", 0);
  // The gems change behind the open store, so the purchase has to read them when it is made. 30
  // less the price of 25 leaves 5, too few for the second try.
  Prefs().SetInt("diamondsCount", 30);
  Instance<StoreManager>()->BuyBoosters(0);
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(TextOf("Booster0/Amount"), "1");

  Tap("BuyBooster0");
  WaitUntilShown("You Don't have Enough Gems.");
  Tap("OkBtn");
  WaitUntilGone("NotEnoughPopUp");
  EXPECT_EQ(Gems(), 5);
  // OkBtn must lead back to the store that is already open and not put another on top.
  EXPECT_EQ(Game().FindAll<StoreManager>().size(), 1u);
}

TEST_F(Shopping, TheBoosterShortageStopsTimeAndLeadsToTheBoosters) {
  Begin();
  // No store is open here, so OkBtn has to open one at the boosters. Time must run again once the
  // popup is gone.
  ShowNotEnough(Game().Canvas(), BuyCoinsPop::kBoosters);
  EXPECT_EQ(Game().time.scale, 0);
  Tap("OkBtn");
  WaitUntilGone("NotEnoughPopUp");
  EXPECT_EQ(Game().time.scale, 1);
  EXPECT_TRUE(CanTap("BuyBooster3"));
  Tap("Close");
  EXPECT_FALSE(Instance<StoreManager>());
}

} // namespace

} // namespace zestova
