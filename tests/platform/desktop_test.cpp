/*
 * Runs the desktop's own store, ads, share sheet, score board, analytics file, browser and
 * notifications inside a game that the tests drive by taps and waits. The store and ad tests first
 * call OpenStore or ListenTo, which build the object under test and connect its signals. Those
 * signals append to one list, so a test reads from it what happened and in which order. The list
 * belongs to the fixture and keeps its content when the game is killed, quit or opened again.
 */
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "platform/desktop/ads/house_ads.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/store/test_store.h"
#include "services/purchases/iap_handler.h"
#include "support/full_disk.h"
#include "support/journey.h"
#include "support/process.h"

#include <gmock/gmock.h>

namespace zestova {
namespace {

using testing::ElementsAre;

constexpr const char* kGems = "com.zestova.kitchen.60gems";
constexpr const char* kNoAds = "com.zestova.kitchen.noads";

/// The store and the ads under test are its own, so that the game's services do not answer their events.
struct Desktop : Journey {
  void SetUp() override {
    desktopServices = true;
    OpenEmptyScreen();
  }
  void TearDown() override { Quit(); }

  void OpenStore() {
    OpenEmptyScreen();
    // The game's own store keeps its ledger as purchases.json in the same folder, so this one
    // needs another name. The name is the same at each call, so a new store finds the purchases
    // that an earlier one had not yet forgotten.
    store = std::make_unique<TestStore>(Game(), DataFolder() / "own-ledger.json");
    store->purchased.Connect(Game().RunLong(), [this](const StorePurchase& purchase) {
      // Noted before the mark is looked at, so heard counts deliveries, repeats included, while
      // "granted" counts grants.
      heard.push_back(purchase.transactionId);
      // Granted once, as the game grants: a delivery that comes again finds its mark in the save.
      const std::string mark = "granted:" + purchase.transactionId;
      if (!Prefs().Flag(mark)) Prefs().Add("granted", 1);
      Prefs().SetFlag(mark, true);
      // A purchase whose receipt cannot be read adds nothing here, and a cancelled one adds to
      // heard alone, so the indexes of the two lists need not match.
      if (const auto receipt = IapHandler::ReadReceipt(purchase.receipt.value_or("")))
        receiptData.push_back(receipt->data);
    });
    store->purchaseFailed.Connect(Game().RunLong(), [this](auto&, auto& reason) { heard.push_back(reason); });
    // The flag tells whether a product can be bought again: a second purchase of the gems is a new
    // transaction, a second one of no-ads brings back the first.
    store->Initialize({{kGems, true}, {kNoAds, false}});
    Wait(0.1);
  }

  void Buy(const char* product, std::string_view answer) {
    store->Buy(product);
    Tap(answer);
    Wait(0.5);
  }

  void ListenTo(AdFormat format) {
    ads = std::make_unique<HouseAds>(Game());
    AdSignals& events = ads->Events(format);
    for (const auto& [signal, word] : {std::pair{&events.loaded, "loaded"},
                                       {&events.displayed, "displayed"},
                                       {&events.displayFailed, "failed"},
                                       {&events.revenuePaid, "paid"},
                                       {&events.clicked, "clicked"},
                                       {&events.rewardReceived, "reward"},
                                       {&events.hidden, "hidden"}}) {
      // The word is copied into the handler, because the loop's variable is gone by the time the
      // signal fires.
      signal->Connect(Game().RunLong(), [this, word = word](const AdEvent&) { heard.push_back(word); });
    }
  }

  std::unique_ptr<TestStore> store;
  std::unique_ptr<HouseAds> ads;
  std::vector<std::string> heard;
  std::vector<std::string> receiptData;
};

TEST_F(Desktop, APurchaseIsDeliveredAgainUntilItsGrantIsOnTheDisk) {
  OpenStore();
  // The Buy helper would not do here: its half second of waiting would let the purchase be
  // delivered and granted while the disk still takes writes.
  store->Buy(kGems);
  Tap("ConfirmBtn");
  {
    const FullDisk full;
    Wait(0.2);
    // The kill must come while the disk is still full. Were the space freed first, the grant held
    // in memory could yet reach the save.
    Kill();
  }
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FALSE(Prefs().Has("granted"));

  // Granted, and killed before or after the sync: it may come once more, and the save refuses it then.
  OpenStore();
  Kill();
  OpenStore();
  // One delivery came before the first kill and one in the run after it. A third comes if the
  // second kill was quicker than the sync.
  EXPECT_THAT(heard.size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));
  EXPECT_THAT(heard, testing::Each(heard[0]));
  EXPECT_EQ(Prefs().GetInt("granted"), 1);
  // A quit waits for the sync, and the store forgets what it synced.
  Quit();
  const std::size_t delivered = heard.size();
  OpenStore();
  EXPECT_EQ(heard.size(), delivered);
  EXPECT_EQ(Prefs().GetInt("granted"), 1);
}

TEST_F(Desktop, OnlyAConfirmedPurchaseIsANewTransaction) {
  OpenStore();
  Buy(kGems, "CancelBtn");
  Buy(kGems, "ConfirmBtn");
  Buy(kGems, "ConfirmBtn");
  Buy(kNoAds, "ConfirmBtn");
  Buy(kNoAds, "AlreadyOwned/Body/OkBtn");
  // The list now reads: the cancellation, two different gem transactions, then the no-ads
  // transaction twice.
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[0], "UserCancelled");
  EXPECT_NE(heard[1], heard[2]);
  EXPECT_EQ(heard[3], heard[4]);
  ASSERT_EQ(receiptData.size(), 4u);
  EXPECT_THAT(receiptData[0], testing::HasSubstr(heard[1]));
}

TEST_F(Desktop, TheBackKeyCancelsASheetAndGoesNoFurther) {
  struct Listener : Component {
    // Looks for the key as a screen of the game would, so a press that the sheet lets through is
    // counted.
    void OnFrame() override { presses += Game().Input().KeyPressed(Keyboard::Back); }
    int presses = 0;
  };
  OpenStore();
  const Listener& screen = Game().Canvas().AddChild("Listener").Add<Listener>();
  store->Buy(kGems);
  Back();
  WaitUntilGone("TestStore");
  EXPECT_THAT(heard, ElementsAre("UserCancelled"));
  EXPECT_EQ(screen.presses, 0);
  // With no sheet open the same key does arrive, which proves that the zero above was the sheet's
  // doing and not a deaf listener's.
  Back();
  EXPECT_EQ(screen.presses, 1);
}

TEST_F(Desktop, ARewardedClipPlaysToItsEndInAPausedGameAndAcrossScreens) {
  ListenTo(AdFormat::Rewarded);
  // Stops the game's time; the clip has to run on regardless, or its reward and its end would not
  // be heard.
  Game().time.scale = 0;
  ads->Load(AdFormat::Rewarded, "unit");
  ads->Show(AdFormat::Rewarded, "default");
  Tap("Poster");
  OpenEmptyScreen();
  WaitUntilGone("RewardedAd");
  // Nothing was loaded after the first clip, so this show fails and adds the last word, "failed".
  ads->Show(AdFormat::Rewarded, "default");
  Wait(0.1);
  EXPECT_THAT(heard, ElementsAre("loaded", "displayed", "paid", "clicked", "reward", "hidden", "failed"));
}

TEST_F(Desktop, AnInterstitialCanBeClosedInEveryShapeOfWindow) {
  for (const Vec2 size : {Vec2(1024, 768), Vec2(1600, 720)}) {
    windowSize = size;
    // The new size is set before the restart, so that the game comes up in a window of that shape.
    Restart();
    OpenEmptyScreen();
    ListenTo(AdFormat::Interstitial);
    ads->Load(AdFormat::Interstitial, "unit");
    ads->Show(AdFormat::Interstitial, "pause");
    Wait(2);
    Tap("InterstitialAd/Corners/Close");
    WaitUntilGone("InterstitialAd");
    // Empties the list as it is checked, so the second window starts from nothing.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("loaded", "displayed", "paid", "hidden"));
  }
}

TEST_F(Desktop, TheShareSheetShowsThePictureOrSaysThatThereIsNone) {
  const std::filesystem::path picture = DataFolder() / "picture.png";
  Shared<Platform>().shareSheet->Share(picture, "Title");
  Tap("ShareFailed/Body/OkBtn");
  Shot(picture);
  Shared<Platform>().shareSheet->Share(picture, "Title");
  WaitUntilShown(picture.string());
  Tap("DoneBtn");
  WaitUntilGone("ShareSheet");
}

TEST_F(Desktop, TheScoreBoardRanksTheBestScoreAcrossRuns) {
  Shared<Platform>().gameServices->SignIn([](bool) {});
  // The best score is neither the first nor the last, so a board that kept either of those would
  // show 30 or 40 in place of 60.
  for (const int score : {30, 10, 60, 20, 50, 40})
    Shared<Platform>().gameServices->ReportScore("B", score, [](bool) {});
  Restart();
  OpenEmptyScreen();
  Shared<Platform>().gameServices->ShowBoard("B");
  WaitUntilShown("60");
  EXPECT_EQ(TextOf("Place3/Player"), "You");
  EXPECT_FALSE(Shown("40"));
}

TEST_F(Desktop, AnalyticsStayWithinTheirCap) {
  const TempFolder folder;
  AnalyticsFile analytics(Game(), folder / "events");
  for (int i = 0; i < 200; ++i) analytics.ReportEvent("long", {{"text", std::string(10'000, 'x')}});
  analytics.ReportEvent("last", {{"number", 1}, {"flag", true}});

  std::uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) total += file.file_size();
  // About two million characters were reported. The bound has room for two files, each of which
  // may pass the full size by one long event: 10,000 characters of text and up to 1,000 for the
  // fields around it.
  EXPECT_LT(total, 2 * (AnalyticsFile::kFullSize + 11'000));
  EXPECT_THAT(*ReadFile(folder / "events"),
              testing::EndsWith("\"event\":\"last\",\"parameters\":{\"number\":1,\"flag\":true}}\n"));
}

/// Stands in for the desktop's programs, and notes the last argument that each is started with.
struct DesktopPrograms : Desktop {
  DesktopPrograms() {
    for (const char* program : {"xdg-open", "notify-send"}) {
      // The loop leaves the last argument in its variable, and cutting the script's own name off
      // its path gives the folder where the calls are noted, one line for each start.
      ReplaceFile(bin / program, "#!/bin/sh\nfor last; do :; done\necho \"$last\" >> \"${0%/*}/calls\"\n");
      std::filesystem::permissions(bin / program, std::filesystem::perms::owner_all);
    }
    // Replaces the whole search path, so the real programs cannot be found. The scripts manage
    // without it, as they use nothing but what the shell has built in.
    setenv("PATH", bin.Path().c_str(), 1);
  }
  ~DesktopPrograms() override { setenv("PATH", path.c_str(), 1); }

  std::string Calls() const { return ReadFile(bin / "calls").value_or(""); }

  TempFolder bin;
  // Members are initialised before the constructor's body runs, so this still reads the path that
  // the destructor puts back.
  std::string path = std::getenv("PATH");
};

TEST_F(DesktopPrograms, OnlyWebAddressesAreOpenedAndNoShellSeesThem) {
  Browser& browser = *Shared<Platform>().browser;
  for (const char* url : {"", "file:///etc/passwd", "--help", "javascript://x", "http://", "https://a b"}) {
    EXPECT_FALSE(browser.Open(url)) << url;
  }
  // A shell would run both the parenthesised and the backquoted command; the address has to arrive
  // letter for letter.
  EXPECT_TRUE(browser.Open("https://example.org/$(id);`id`"));
  EXPECT_TRUE(Eventually([&] { return Calls() == "https://example.org/$(id);`id`\n"; })) << Calls();
}

TEST_F(DesktopPrograms, ANotificationComesWhenItIsDueEvenWhileTheLoopSleeps) {
  Notifications& notifications = *Shared<Platform>().notifications;
  // The later one is scheduled first, so the order of arrival must come from the delays and not
  // from the order of the calls.
  notifications.Schedule({.delay = std::chrono::hours(1), .message = "later"});
  notifications.Schedule({.delay = std::chrono::seconds(0), .message = "soon"});
  EXPECT_TRUE(Eventually([&] { return Calls() == "soon\n"; })) << Calls();
  Away(3600);
  EXPECT_TRUE(Eventually([&] { return Calls().starts_with("soon\nlater\n"); })) << Calls();
}

} // namespace
} // namespace zestova
