/*
 * Follows customers from their entry to their departure: patience, mood, payment, who gets an
 * item, and how the figure and its bubble move. Tests set the orders and the delay between
 * arrivals, call Begin, and take customers through Seated, which numbers them in order of arrival.
 * Serve hands over an item and reports whether it was accepted. Mood, Icons and DrawnBounds read
 * the result from the pictures on screen, so these checks cover what the player sees as well as
 * the state behind it.
 */
#include "engine/draw/image.h"
#include "level/customers/customer_choice.h"
#include "support/bare_level.h"

#include <map>

namespace zestova {
namespace {

class Customers : public BareLevel {
protected:
  static std::string Mood(const CustomerController& customer) {
    const std::string& face = customer.Self().Require("Body/Pose/Head").Require<Image>().SpriteName();
    // The mood is what follows the first dash, so a name ending in "-sad" gives "sad". A name
    // without a dash comes back whole, as npos + 1 is 0.
    return face.substr(face.find('-') + 1);
  }

  /// Of every picture in the object and below it.
  static Rect DrawnBounds(const Object& object) {
    // An object without an image starts from a rectangle turned inside out, which any union
    // replaces with the other's bounds. Starting from an empty one at the origin would stretch the
    // result to that point.
    Rect bounds = object.Get<Image>() ? object.CanvasBounds() : Rect{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Object* child : object.Children()) {
      if (child->IsShown()) bounds = bounds.Union(DrawnBounds(*child));
    }
    return bounds;
  }

  static std::vector<std::string> Icons(const CustomerController& customer) {
    std::vector<std::string> icons;
    for (const Object* child : customer.Self().Require("Order/Bubble/Paper").Children()) {
      // Only icons still shown count, so an item that has been served drops out of the list.
      if (child->IsShown() && child->name.starts_with("Product")) icons.push_back(child->Require<Image>().SpriteName());
    }
    return icons;
  }
};

TEST_F(Customers, StartingPatienceDependsOnLevelTargetAndKitchen) {
  struct Case {
    int restaurant, level;
    const char* target;
    float patience;
  };
  // The first two cases differ only in level, and the first and last only in kitchen, so each
  // difference in patience has a single cause. The third adds the likes target.
  for (const Case& c : {Case{6, 0, "coins", 30}, {6, 4, "coins", 29}, {1, 10, "likes", 22.5f}, {3, 0, "coins", 38}}) {
    restaurant = c.restaurant, level = c.level, mainTarget = c.target, targets.likes = 9;
    Begin();
    EXPECT_FLOAT_EQ(Seated(0).customerPatience, c.patience);
  }
}

TEST_F(Customers, AReturningFigureIsLikeNew) {
  restaurant = 3, customerDelay = 1;
  orders.assign(12, "D");
  Begin();
  // Twelve customers pass through in turn, so figures that have left come back, and each must have
  // its full patience, its first mood and a single icon again.
  for (int number = 0; number < 12; ++number) {
    CustomerController& customer = Seated(number);
    Frame();
    EXPECT_FLOAT_EQ(customer.customerPatience, 38);
    EXPECT_EQ(Mood(customer), "content");
    EXPECT_EQ(Icons(customer).size(), 1u);
    Serve(customer, "D");
  }
}

TEST_F(Customers, AnIgnoredCustomerSoursAndLeavesNothing) {
  // The long delay keeps the second customer away for the 25 seconds that this test lasts.
  orders = {"D", "D"}, customerDelay = 60;
  Begin();
  CustomerController& customer = Seated(0);
  // The waits add up to 12.3, 12.7, 20.2, 24.8 and 25.2 seconds, a little before or after each
  // change, so the mood turns sad halfway through a patience of about 25.
  Wait(12.3);
  EXPECT_EQ(Mood(customer), "content");
  Wait(0.4);
  EXPECT_EQ(Mood(customer), "sad");
  Wait(7.5);
  EXPECT_EQ(Mood(customer), "angry");
  Wait(4.6);
  EXPECT_TRUE(customer.isOnSeat);
  Wait(0.4);

  EXPECT_TRUE(customer.isLeaving);
  EXPECT_TRUE(State().didLossCustomer);
  EXPECT_EQ(Prefs().GetInt("AC_LossCust"), 1);
  EXPECT_EQ(Prefs().GetInt("LikesFromCustomers"), 0);
  EXPECT_EQ(Prefs().GetInt("NoOfRemainingCustomers"), 1);
  EXPECT_FALSE(Shown(Key("Coins0", customer.mySeat)));
  EXPECT_FALSE(Shown("SaveMessage"));
}

TEST_F(Customers, ALostCustomerOpensTheSaveMeOfferUnlessItIsTheLast) {
  targets.nlc = 0, customerDelay = 60;
  // With one customer the loss ends the queue and there is nothing to save; with two, one is still
  // to come and the offer opens.
  for (const int count : {1, 2}) {
    orders.assign(count, "D");
    Begin();
    Seated(0).currentCustomerPatience = 0.1f;
    Wait(0.2);
    EXPECT_EQ(Shown("SaveMessage"), count == 2);
  }
  EXPECT_EQ(State().messageID, SaveMeMessage::LostCustomer);
  EXPECT_EQ(Game().time.scale, 0);
}

TEST_F(Customers, EachItemIsPaidStruckAndCountedAndOnlyQuickOnesAreTipped) {
  // One customer wants three items, parted by commas.
  orders = {"CD1D2,D,CD3"};
  Begin();
  CustomerController& customer = Seated(0);
  for (const char* unwanted : {"CD1", "CD3D4", "S"}) EXPECT_FALSE(Serve(customer, unwanted)) << unwanted;

  const float patience = customer.currentCustomerPatience;
  EXPECT_TRUE(Serve(customer, "CD1D2"));
  // The same item was ordered once, so a second serving is refused and must not pay again.
  EXPECT_FALSE(Serve(customer, "CD1D2"));
  EXPECT_EQ(State().totalMoneyMade, 7 + 2);
  EXPECT_FLOAT_EQ(customer.currentCustomerPatience, patience + 5);
  EXPECT_EQ(Icons(customer), (std::vector<std::string>{"Restaurant-6/Orders/D", "Restaurant-6/Orders/CD3"}));

  // The next two items are served 0.2 seconds apart, around the moment when tips stop. Tips reach
  // 4 in all: 2 from the first item, which leaves 2 for these two together.
  WaitUntil([&] { return Game().time.now - customer.creationTime > 15.9; }, 20);
  Serve(customer, "D");
  Wait(0.2);
  Serve(customer, "CD3");
  // This sum leaves tips out, while totalMoneyMade above included the tip of 2.
  EXPECT_EQ(State().moneyMade, 7 + 3 + 8);
  EXPECT_EQ(State().tipEarned, 4);
  EXPECT_TRUE(customer.isLeaving);
  const std::pair<const char*, int> counters[] = {{"SoldDishes", 3},   {"AC_ServdDishs", 2}, {"C_ToppingsServed", 2},
                                                  {"AC_ServdDrnk", 1}, {"AC_ServdCust", 1},  {"AC_tipCollect", 0},
                                                  {"C_Likes", 1}};
  for (const auto& [key, count] : counters) EXPECT_EQ(Prefs().GetInt(key), count) << key;
}

TEST_F(Customers, ALastMomentServeIsNeitherLikedNorLost) {
  Begin();
  CustomerController& customer = Seated(0);
  customer.currentCustomerPatience = 0.1f;
  Serve(customer, "D");
  WaitUntil([&] { return CustomerCount() == 0; });
  EXPECT_EQ(Prefs().GetInt("LikesFromCustomers"), 0);
  EXPECT_FALSE(State().didLossCustomer);
}

TEST_F(Customers, MoodStillSinksAfterTwoItemsInQuickSuccession) {
  orders = {"D,D,D"};
  Begin();
  CustomerController& customer = Seated(0);
  Serve(customer, "D");
  Wait(0.5);
  Serve(customer, "D");
  Wait(1.2);
  EXPECT_EQ(Mood(customer), "delighted");
  // Set by hand rather than waited for. The delight from two quick servings must not keep the face
  // from following the falling patience.
  customer.currentCustomerPatience = 14;
  Wait(0.5);
  EXPECT_EQ(Mood(customer), "sad");
}

TEST_F(Customers, AnItemGoesToTheEarliestSeatedCustomerWhoIsOwedIt) {
  orders = {"CD1", "D", "D"};
  Begin();
  WaitUntil([&] { return CustomerCount() == 1; });
  // The first customer is in play and wants this item, but is not seated yet, so nobody is chosen.
  EXPECT_EQ(ChooseCustomer(Game(), "CD1"), nullptr);
  Seated(2);
  EXPECT_EQ(ChooseCustomer(Game(), "D"), &Seated(1));
  Serve(Seated(1), "D");
  // Customer 1 is owed nothing more, so the next drink passes to customer 2.
  EXPECT_EQ(ChooseCustomer(Game(), "D"), &Seated(2));
  EXPECT_EQ(ChooseCustomer(Game(), "CD1D2"), nullptr);
}

TEST_F(Customers, ComeAndGoOutOfSightAtEveryWindowShape) {
  for (const Vec2 window : {Vec2{1000, 750}, Vec2{1280, 720}, Vec2{2000, 900}}) {
    windowSize = window;
    orders.assign(10, "D"), customerDelay = 1;
    Begin();
    const Rect screen = Game().Canvas().CanvasBounds();
    std::map<CustomerController*, Rect> lastSeen;
    const auto watch = [&] {
      for (CustomerController* customer : CustomersInPlay(Game())) {
        const Rect figure = DrawnBounds(customer->Self().Require("Body"));
        if (!lastSeen.contains(customer)) {
          // On first sight the whole figure must still be left of the screen, or it would pop into
          // view.
          EXPECT_LT(figure.max.x, screen.min.x) << window.x;
        }
        lastSeen[customer] = figure;
        if (customer->isOnSeat) Serve(*customer, "D");
      }
      // A figure that is no longer active is judged by its bounds from the last frame in play,
      // which must lie right of the screen. Dropping it from the map makes a reused figure count
      // as a new arrival.
      std::erase_if(lastSeen, [&](const auto& seen) {
        if (seen.first->IsActive()) return false;
        EXPECT_GT(seen.second.min.x, screen.max.x) << window.x;
        return true;
      });
      return State().gameIsFinished;
    };
    WaitUntil(watch, 60);
  }
}

TEST_F(Customers, TheBubbleFoldsUpSidewaysAsTheCustomerLeaves) {
  Begin();
  CustomerController& customer = Seated(0);
  const Object& bubble = customer.Self().Require("Order/Bubble");
  Wait(0.5);
  Serve(customer, "D");
  // Both start beyond the limits tested below, so a bubble that never changed its width would
  // fail.
  float widest = 0, narrowest = 1;
  WaitUntil(
      [&] {
        // The hidden bubble is not measured; its scale counts only while it can be seen.
        if (!bubble.IsShown()) return true;
        EXPECT_FLOAT_EQ(bubble.scale.y, 1);
        widest = std::max(widest, bubble.scale.x);
        narrowest = std::min(narrowest, bubble.scale.x);
        return false;
      },
      1.5);
  EXPECT_GT(widest, 1.2f);
  EXPECT_LT(narrowest, 0.05f);
}

} // namespace
} // namespace zestova
