/*
 * Brings a level to the brink of ending and checks what each answer to the rescue offer costs and
 * whether play goes on. A test sets targets, orders and saved counts, calls Begin, and then forces
 * the failure through shared state: the clock, a patience value or a count of spoilt dishes. The
 * popup that follows is answered by taps, and the result is read back from Prefs, the time scale
 * and the popups shown. An open offer holds the time scale at 0, so waits for game time mean
 * nothing until it is answered.
 */
#include "data/campaign/prepare_level.h"
#include "drive/look.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/draw/view.h"
#include "engine/input/input.h"
#include "level/controller/main_game_controller.h"
#include "level/popups/offers/show_burn_msg.h"
#include "support/bare_level.h"

#include <algorithm>

namespace zestova {
namespace {

struct ContinueOffers : BareLevel {
  ContinueOffers() { level = 5; }

  void RunOutOfTime() {
    // The timer holds the moment of the end, counted from the loading of the screen, so this
    // leaves 1.1 seconds to run whatever has passed before.
    Shared<LevelClockBase>().gameTimer = Game().time.SinceScreenLoad() + 1.1f;
    WaitUntilShown("AddTime-Popup");
    Wait(0.5);
  }

  // Calls Begin itself, so a test sets its targets and orders first and uses this in place of
  // Begin.
  void ServeEveryone() {
    Begin();
    Serve(Seated(0), "D");
    WaitUntilShown("OutOfCustomers");
  }

  /// The part of it that the window shows, in pixels.
  Vec2 SizeInView(std::string_view target) {
    const Object& object = Require(target);
    for (const Sighting& seen : Look(Game())) {
      if (seen.object == &object) return seen.rect.Size();
    }
    return {};
  }

  /// The clock's tick is under way, though maybe held while the game stands.
  bool TickPlays() {
    const Object* tick = Instance<MainGameController>()->Self().Find("Tick");
    return tick && tick->Require<AudioSource>().IsPlaying();
  }
  // Asks the mixer what really sounds, where TickPlays asks the source. With the game held, the
  // source still counts as playing while the mixer has no such voice.
  bool TickHeard() {
    return std::ranges::any_of(Game().Mixer().Sounding(),
                               [](const Mixer::Voice& voice) { return voice.clip == "effects/clock-tick"; });
  }

  // Both taps are queued before the one Frame, so the second reaches the game before the popup has
  // had a frame to close. A button that answers twice would charge twice.
  void TapTwiceInOneFrame(std::string_view target) {
    for (int tap = 0; tap < 2; ++tap) {
      Game().Input().QueuePress(CentreOf(target));
      Game().Input().QueueRelease(CentreOf(target));
    }
    Frame();
  }
};

TEST_F(ContinueOffers, MoreTimeIsFreeOnceThenCostsGemsOnceForEachShowing) {
  Prefs().SetInt("diamondsCount", 38);
  Begin();
  RunOutOfTime();
  Tap("Free!");
  WaitUntilGone("AddTime-Popup");
  Frame();
  EXPECT_EQ(TextOf("TopBar/Clock"), "31");
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 38);

  RunOutOfTime();
  EXPECT_EQ(TextOf("Price"), "13");
  TapTwiceInOneFrame("AddTimeBtn");
  TapOver("AddTimeBtn");
  WaitUntilGone("AddTime-Popup");
  // The first showing left all 38 gems. The second takes 13 once, however often the button was
  // pressed, which leaves 25, while the count of purchases includes the free one and reaches 2.
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 25);
  EXPECT_EQ(Prefs().GetInt("AC_buyTime"), 2);
  EXPECT_EQ(Game().time.scale, 1);
}

TEST_F(ContinueOffers, TheClockTicksOnThroughBoughtTimeUntilTheLevelEnds) {
  Begin();
  RunOutOfTime();
  EXPECT_TRUE(TickPlays());
  EXPECT_FALSE(TickHeard());
  Tap("Free!");
  WaitUntilGone("AddTime-Popup");

  // Silent only between two turns of the sound, never through the last seconds.
  double silentFor = 0, longestSilence = 0;
  WaitUntil(
      [&] {
        // Each frame without the tick adds to the current gap and a frame with it starts again
        // from 0, so short gaps do not add up over the half minute.
        silentFor = TickHeard() ? 0 : silentFor + Game().time.realDelta;
        longestSilence = std::max(longestSilence, silentFor);
        return Shown("AddTime-Popup");
      },
      35);
  EXPECT_LT(longestSilence, 0.5);
  Frame();
  EXPECT_TRUE(TickPlays());
  EXPECT_FALSE(TickHeard());

  Tap("Give Up");
  WaitUntilShown("EndGamePopup");
  EXPECT_FALSE(TickPlays());
}

TEST_F(ContinueOffers, ABoughtBoosterIsSpentAfterTheFreeUseAndBeforeAnyGems) {
  Prefs().SetInt("diamondsCount", 13);
  Prefs().SetInt("TimeCount", 1);
  Begin();
  // The values are what is left after each showing. The free use touches neither, the second takes
  // the booster from 1 to 0, and the third takes the 13 gems. The button still reads "Free!" for
  // the booster, which is why the label follows the gems expected.
  for (const auto& [boosters, gems] : {std::pair(1, 13), {0, 13}, {0, 0}}) {
    RunOutOfTime();
    Tap(gems > 0 ? "Free!" : "Get It!");
    WaitUntilGone("AddTime-Popup");
    EXPECT_EQ(Prefs().GetInt("TimeCount"), boosters);
    EXPECT_EQ(Prefs().GetInt("diamondsCount"), gems);
  }
}

TEST_F(ContinueOffers, ShortOfGemsTheOfferWaitsAndDecliningItLoses) {
  Prefs().SetInt("diamondsCount", 12);
  // Without the free use the price is 13 gems, and the player has 12, one too few.
  Prefs().SetInt("MoreTimeAmount", 0);
  Begin();
  RunOutOfTime();
  Tap("Get It!");
  Tap("BuyGemsPopup(copy)/Body/Trim/Close");
  WaitUntilGone("BuyGemsPopup");
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 12);
  EXPECT_EQ(Game().time.scale, 0);
  Tap("Give Up");
  WaitUntilShown("EndGamePopup");
}

TEST_F(ContinueOffers, MoreCustomersComeOnceAndThenTheLevelEnds) {
  ServeEveryone();
  Tap("Free!");
  WaitUntilGone("OutOfCustomers");
  EXPECT_EQ(TextOf("TopBar/Customers"), "3");
  // The fallback of 1 makes a key that was never written fail here, so the free use must really
  // have been stored as spent.
  EXPECT_EQ(Prefs().GetInt("MoreCustomersAmount", 1), 0);
  EXPECT_EQ(Prefs().GetInt("AC_buyCustomer"), 1);
  for (int number = 0; number < 3; ++number) Seated(number).Leave();
  WaitUntilShown("EndGamePopup");
}

TEST_F(ContinueOffers, DecliningMoreCustomersLoses) {
  ServeEveryone();
  Wait(1.1);
  EXPECT_EQ(Game().time.scale, 0);
  Tap("Give Up");
  WaitUntilShown("EndGamePopup");
}

TEST_F(ContinueOffers, ATrashedDishIsForgivenUntilThePlayerGivesUpEvenWithTheTargetMet) {
  targets.trash = 0;
  Prefs().SetInt("diamondsCount", 25);
  Begin();
  Seated(0);
  // With the coin target met, giving up must still count as a loss.
  State().totalMoneyMade = targets.coins;
  // One dish is over the limit of 0, so each round raises the offer anew. The free use keeps 25
  // gems, "Play On!" takes 10 and leaves 15, and "Give Up" ends the level.
  for (const char* button : {"Free!", "Play On!", "Give Up"}) {
    Prefs().SetInt("TrashedDishes", 1);
    WaitUntilShown("Do Not Trash Food");
    Wait(0.5);
    TapTwiceInOneFrame(button);
    EXPECT_FALSE(Shown("SaveMessage"));
  }
  WaitUntilShown("EndGamePopup");
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 15);
  EXPECT_EQ(Prefs().GetInt("r6l5"), 0);
}

TEST_F(ContinueOffers, TheBurnOverlayMarksTheWareOrElseTheItem) {
  restaurant = 2;
  targets.burn = 0;
  Begin();
  Instance<ShowBurnMsg>()->toWare = Transform{.origin = Vec2(0, -107) * kWorldUnitsPerArtPixel};
  // Both objects are added at (-2, 1). For the first name the overlay must move away to the ware's
  // spot, while "Tray" has none and is marked where it stands.
  for (const auto& [name, spot] : {std::pair("Item4_2", Vec2(5.688f, -1.737f)), {"Tray", {-2, 1}}}) {
    Prefs().SetInt("SaveMessageAmount3", 1);
    Prefs().SetInt("BurnedDishes", 1);
    Instance<ShowBurnMsg>()->ShowMessage(Game().World().AddChild(name, {-2, 1}));
    EXPECT_LT(Length(Game().World().Require("Targets/burnBlack").GlobalPosition() - spot), 0.01f);
    Tap("Free!");
    EXPECT_FALSE(Game().FindNamed("burnBlack"));
    EXPECT_EQ(Prefs().GetInt("BurnedDishes"), 0);
  }
}

TEST_F(ContinueOffers, ALostCustomerStaysInViewAtEverySeatAndIsForgiven) {
  targets.nlc = 0, customerDelay = 0.1f;
  orders.assign(5, "D");
  // Four free uses cover the four customers lost here, and the fifth order keeps the level from
  // running out of customers.
  Prefs().SetInt("SaveMessageAmount1", 4);
  Begin();
  // The list is built before the loop body runs, so all four seats are filled before the first
  // patience is cut.
  for (CustomerController* customer : {&Seated(0), &Seated(1), &Seated(2), &Seated(3)}) {
    SCOPED_TRACE(customer->mySeat);
    customer->currentCustomerPatience = 0.01f;
    Wait(0.5);
    // The distance from the panel's centre to its close button stands for half its width. The
    // spotlight on the customer must lie at least 80 pixels beyond that, or the panel would cover
    // it.
    const float halfPanel = CentreOf("SaveMessage/Body/Trim/Close").x - CentreOf("SaveMessage/Body").x;
    EXPECT_GT(std::abs(CentreOf("BlackImg/spotlight").x - CentreOf("SaveMessage/Body").x), halfPanel + 80);
    // Round, so not cut by the window's edge.
    const Vec2 close = SizeInView("SaveMessage/Body/Trim/Close/Face");
    EXPECT_NEAR(close.x, close.y, 1);
    Tap("Free!");
    WaitUntilGone("BlackImg");
  }
  EXPECT_FALSE(State().gameIsFinished);
}

TEST_F(ContinueOffers, TheGameStandsStillUntilEveryOpenOfferIsAnswered) {
  Begin();
  Instance<MainGameController>()->OfferSaveMe(SaveMeMessage::Trashed);
  // This moment is near or past, so the time offer opens over the one for the trashed dish.
  // Answering it must not restart time while the other is still open.
  Shared<LevelClockBase>().gameTimer = 1;
  Tap("AddTimeBtn");
  WaitUntilGone("AddTime-Popup");
  EXPECT_EQ(Game().time.scale, 0);
  Tap("Free!");
  EXPECT_EQ(Game().time.scale, 1);
}

TEST_F(ContinueOffers, AnOfferThatOpensAsTheLevelIsWonIsWithdrawn) {
  targets.trash = 0;
  Begin();
  // The coins and the trashed dish are both set with no frame between them, so the win and the
  // offer fall due together.
  State().totalMoneyMade = targets.coins;
  Prefs().SetInt("TrashedDishes", 1);
  WaitUntilShown("GameWinPopup");
  EXPECT_FALSE(Shown("SaveMessage"));
}

} // namespace
} // namespace zestova
