/*
 * Checks that a restaurant's name and sign stay clear of customers and the top bar when the house
 * is full. SetUp picks the restaurant and window shape, then waits until customers fill the seats
 * and their bubbles have grown. The helpers turn pictures in the scene into rectangles in window
 * pixels, so that objects from the world and the canvas can be compared with plain intersections.
 */
#include "engine/draw/image.h"
#include "engine/draw/view.h"
#include "kitchen/open_kitchen.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/seats.h"
#include "support/kitchen_level.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zestova {
namespace {

// Two negative sides would multiply to a positive area, so an empty rect is caught first.
float AreaOf(const Rect& rect) {
  return rect.Empty() ? 0 : rect.Size().x * rect.Size().y;
}

/// A full house: every seat taken by a customer who waits for three things at once.
class SignAboveFullBubbles : public KitchenLevel, public testing::WithParamInterface<std::tuple<int, Vec2>> {
protected:
  void SetUp() override {
    const auto [restaurant, size] = GetParam();
    windowSize = size;
    Choose(restaurant, true);
    orders.assign(kSeatCount, restaurant == kSteakHouse ? "C,D,S" : "M,D,S");
    customerDelay = 0.2f;
    Begin();
    WaitUntil([&] { return std::ranges::count_if(CustomersInPlay(Game()), &IsSeatedAndAsking) == kSeatCount; }, 30);
    // The bubbles have popped to their full size.
    Wait(1);
  }

  static bool IsSeatedAndAsking(const CustomerController* customer) {
    return customer->isOnSeat && customer->Self().Require("Order/Bubble").IsShown();
  }

  /// Every picture shown on the top bar, in window pixels.
  std::vector<Rect> TopBar() {
    std::vector<Rect> pictures;
    ForEachPicture(Game().Canvas().Require("TopBar"), [&](Object& object) { pictures.push_back(Drawn(object)); });
    return pictures;
  }

  /// Where a sprite of the kitchen's scenery is drawn, in window pixels.
  Rect Scenery(std::string_view role) {
    const std::string sprite = Kitchen().SpriteFor(role);
    for (Object* object : Game().World().Children()) {
      if (Image* image = object->Get<Image>(); image && image->SpriteName() == sprite) return InWindow(*object);
    }
    // Failing here matters: an empty rect would overlap nothing, and the check of the heads would
    // pass without testing the sign.
    throw std::runtime_error("the kitchen shows no " + sprite);
  }

  /// The object's own picture, in window pixels.
  Rect Drawn(Object& object) {
    // Two steps: from the object's own coordinates to its space, then from that space to the
    // window.
    return Game().View().ToWindow(object.InSpace())(object.ToSpace()(object.Require<Image>().Area()));
  }

  /// Around every picture shown within the object, in window pixels.
  Rect InWindow(Object& object) {
    Rect drawn;
    ForEachPicture(object,
                   [&](Object& picture) { drawn = drawn.Empty() ? Drawn(picture) : drawn.Union(Drawn(picture)); });
    return drawn;
  }

  static void ForEachPicture(Object& object, const std::function<void(Object&)>& visit) {
    // The starting object is visited even if hidden; only the children below it are tested with
    // IsShown.
    if (Image* image = object.Get<Image>(); image && !image->SpriteName().empty()) visit(object);
    for (Object* child : object.Children()) {
      if (child->IsShown()) ForEachPicture(*child, visit);
    }
  }
};

TEST_P(SignAboveFullBubbles, NeitherABubbleNorTheTopBarCoversTheRestaurantsName) {
  const Rect name = Scenery("sign-name");
  ASSERT_GT(AreaOf(name), 0);
  const Rect screen = Game().View().Screen();
  // The intersection equals the name only when the window holds all of it.
  EXPECT_EQ(name.Intersection(screen), name) << "the name runs out of the window";
  for (CustomerController* customer : CustomersInPlay(Game())) {
    EXPECT_EQ(customer->customerOrder.size(), 3);
    const Rect bubble = InWindow(customer->Self().Require("Order/Bubble"));
    // The name's area was checked to be above zero, so it can divide. An overlap of 30 on a name
    // of 240 gives 0.125, reported as 13%.
    const float covered = AreaOf(name.Intersection(bubble)) / AreaOf(name);
    EXPECT_EQ(covered, 0) << "the bubble in seat " << customer->mySeat + 1 << " covers " << std::lround(covered * 100)
                          << "% of the name";
  }
  for (const Rect& picture : TopBar()) EXPECT_TRUE(name.Intersection(picture).Empty()) << "the top bar covers the name";
}

TEST_P(SignAboveFullBubbles, NoHeadIsHiddenByTheSign) {
  const Rect sign = Scenery("sign");
  for (CustomerController* customer : CustomersInPlay(Game())) {
    const Rect head = InWindow(customer->Self().Require("Body/Pose/Head"));
    EXPECT_TRUE(sign.Intersection(head).Empty()) << "the sign hangs over the head in seat " << customer->mySeat + 1;
  }
}

// Range leaves out its end, so restaurants 0 to 8 are run, each in every window shape.
INSTANTIATE_TEST_SUITE_P(Restaurants, SignAboveFullBubbles,
                         testing::Combine(testing::Range(0, 9), testing::ValuesIn(kWindowShapes)),
                         NameKitchenAndWindow);

} // namespace
} // namespace zestova
