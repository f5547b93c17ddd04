/*
 * Carries items with the pointer on two screens, one with bare sources and a plate, the other a
 * whole kitchen with glasses, sides, steaks and a bin. Gestures go in as presses, queued moves and
 * releases, and results are read from the scene's objects and the level's state. Resting, filling
 * and cooking take game time, so the waits between gestures are part of what is tested.
 */
#include "drive/driver.h"
#include "engine/draw/image.h"
#include "engine/draw/view.h"
#include "engine/input/input.h"
#include "kitchen/service/drag/cooking.h"
#include "kitchen/service/drag/delivery_queue.h"
#include "kitchen/service/drag/drinks_prep_handler.h"
#include "level/seats.h"
#include "support/bare_level.h"

namespace zestova {
namespace {

class TouchSources : public Journey {
protected:
  void SetUp() override { Open("TouchSources"); }
  void Bring(int source) { Drag(CentreOf(Key("Source", source)), CentreOf("ServingPlate")); }
  std::vector<int> OnPlate() { return Require("ServingPlate").Require<DeliveryQueue>().Contents(); }
  std::size_t ItemsInPlay() { return Game().FindTagged(DeliveryQueue::kItemTag).size(); }
};

TEST_F(TouchSources, ASourceRestsAfterEachItemAndGivesNoneToAFullPlate) {
  Bring(5);
  // This one comes while source 5 still rests and brings nothing. Source 2 has a rest of its own,
  // so the plate ends up with 5 and 2.
  Bring(5);
  Bring(2);
  EXPECT_EQ(OnPlate(), (std::vector{5, 2}));
  Wait(0.2);
  Bring(5);
  Frame();
  EXPECT_TRUE(Shared<LevelState>().deliveryQueueIsFull);
  Drive().Press(CentreOf("Source1"));
  // These are the three on the plate. A fourth would mean that the press had created an item for a
  // full plate.
  EXPECT_EQ(ItemsInPlay(), 3);
  Drive().Release(CentreOf("Source1"));

  Tap("Clear plate");
  Frame();
  Bring(1);
  EXPECT_EQ(OnPlate(), std::vector{1});
}

TEST_F(TouchSources, OneItemFollowsThePointerAndIsLostBesideThePlate) {
  Drive().Press(CentreOf("Source5"));
  const Vec2 overAnother = CentreOf("Source1");
  Game().Input().QueueMove(overAnother);
  // Even a long hold, and over another source at that, must not bring out a second item.
  Wait(2);
  EXPECT_EQ(ItemsInPlay(), 1);
  EXPECT_LT(Length(Require("Steak").GlobalPosition() - Game().View().WindowToWorld(overAnother)), 0.01);
  Drive().Release(overAnother);
  EXPECT_EQ(ItemsInPlay(), 0);

  Shared<LevelState>().gameIsFinished = true;
  Bring(1);
  EXPECT_EQ(ItemsInPlay(), 0);
}

class DragKitchen : public BareLevel {
protected:
  void SetUp() override { Open("DragKitchen"); }
  void Give(std::string_view item, const CustomerController& customer) {
    // Seats are in world units and Drag takes window pixels, hence the conversion. The drop lands
    // 1.5 units above the seat's position.
    Drag(CentreOf(item), Game().View().ToWindow(Space::World)(kSeatPositions[customer.mySeat] + Vec2(0, 1.5f)));
  }
  const Image& PictureOf(std::string_view target) { return Require(target).Require<Image>(); }
};

TEST_F(DragKitchen, AGlassFillsAndGoesOnlyToACustomerWhoWantsIt) {
  const auto& glass = Require("Glass1").Require<drag::DrinksPrepHandler>();
  const Vec2 home = glass.Self().GlobalPosition();
  std::string frames;
  // Samples are taken at 0.15, 0.40, 0.65 seconds and so on, and each adds the last character of
  // the sprite's name. The glass passes through 0 to 3 once, then swings between 2 and 3.
  for (int step = 0; step < 8; ++step) {
    Wait(step == 0 ? 0.15 : 0.25);
    frames += PictureOf("Glass1").SpriteName().back();
  }
  EXPECT_EQ(frames, "y0123232");

  const CustomerController &thirsty = Seated(0), &hungry = Seated(1);
  WaitUntil([&] { return glass.isDrinkReady; });
  // Neither the plate nor a customer who wants no drink may take the glass, so it returns home
  // still full.
  Drag(CentreOf("Glass1"), CentreOf("ServingPlate"));
  Give("Glass1", hungry);
  EXPECT_TRUE(glass.isDrinkReady);
  EXPECT_EQ(glass.Self().GlobalPosition(), home);

  Give("Glass1", thirsty);
  EXPECT_TRUE(thirsty.isLeaving);
  EXPECT_FALSE(glass.isDrinkReady);
  EXPECT_EQ(glass.Self().GlobalPosition(), home);
  EXPECT_EQ(glass.Self().tag, "drink");
}

TEST_F(DragKitchen, SidesFillTheSpotsAndAServedOneFreesItsOwn) {
  // There are three spots, so the fourth tap adds nothing to the count.
  for (int press = 0; press < 4; ++press) Tap("SideMachine");
  EXPECT_EQ(State().sideOrderInfo[0].CurrentCount, 3);
  // The sides are not out after 7.5 seconds, and by 8.1 the machine has finished.
  Wait(7.5);
  EXPECT_FALSE(PictureOf("SideSpot2/1").IsEnabled());
  Wait(0.6);
  EXPECT_FALSE(Shown("SideMachine/Busy"));

  // The first customer wants a drink, so the side has to stay on its spot.
  Give("SideSpot2/1", Seated(0));
  EXPECT_TRUE(Shown("SideSpot2/1"));
  const CustomerController& hungry = Seated(1);
  Give("SideSpot2/1", hungry);
  EXPECT_TRUE(hungry.isLeaving);
  EXPECT_FALSE(Shown("SideSpot2/1"));
  Tap("SideMachine");
  Frame();
  EXPECT_TRUE(Shown("SideSpot2/1"));
}

TEST_F(DragKitchen, ASteakCooksBurnsAndGoesIntoTheBin) {
  Tap("Ware1");
  Tap("Ware2");
  // The waits add up: at 9.8 seconds the steak has its full colour, at 10.1 it is cooked, and at
  // 15.1 it is burned and darkest.
  for (const auto& [wait, shade] : {std::pair{9.8, 1.f}, {0.3, 0.32f}, {5., 0.1f}}) {
    Wait(wait);
    EXPECT_EQ(PictureOf("Ware1/Dish3").color.r, shade);
  }
  EXPECT_EQ(PictureOf("TrashBin").color, kWhite);
  Drive().Press(CentreOf("Ware1/Dish3"));
  Game().Input().QueueMove(CentreOf("TrashBin"));
  Wait(0.1);
  // The bin darkens while the steak is held over it, so this is read before the release.
  EXPECT_EQ(PictureOf("TrashBin").color.r, 0.5f);
  Drive().Release(CentreOf("TrashBin"));
  EXPECT_TRUE(Require("Ware1").Require<drag::CookingWareHandler>().isCookingWareEmpty);
  // Two wares were started and one was emptied, which leaves one in the count.
  EXPECT_EQ(State().mainIngredientsInfo[2].CurrentCount, 1);
}

TEST_F(DragKitchen, ToppingsLieOnTheirDishAndTheThirdReplacesIt) {
  Tap("Topping1");
  Tap("Topping3");
  Frame();
  EXPECT_TRUE(Shown("Topping1/1") && PictureOf("Topping1").IsEnabled());
  EXPECT_TRUE(Shown("Topping3/3") && !PictureOf("Topping3").IsEnabled());
}

TEST_F(DragKitchen, TheShiftIsNeverLost) {
  Wait(400);
  EXPECT_FALSE(State().gameIsFinished);
  EXPECT_EQ(Game().time.scale, 1);
  EXPECT_GT(CustomerCount(), 0);
}

} // namespace
} // namespace zestova
