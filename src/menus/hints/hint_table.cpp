/*
 * Holds the wording and look of the map's hints and finds them by number. A row's position is its
 * id, so a row can only be added, moved or removed together with its name in the enum. Nothing
 * here changes at run time, and placeholders such as "{stars}" are handed out as they stand, to be
 * filled in by whoever shows the message.
 */
#include "menus/hints/hint_table.h"

#include <iterator>

namespace zestova {
namespace {

using enum MapHint::Subject;
using Leaves = MapHint::Leaves;

/// In the order of hint::Id.
constexpr MapHint kHints[] = {
    {.message = "Hey, It’s your Restaurant Selection Screen, Scroll to Explore.",
     .subject = Town,
     .leaves = Leaves::Nothing,
     .waitTime = 0.5f},
    {"Let’s go to the Steak Restaurant and serve some Delicious Food.", Restaurant, Leaves::Nothing},
    {.message = "Let’s Play Level 02. Your Customers are waiting for their Favourite Chef.",
     .subject = SecondLevel,
     .waitTime = 0},
    {"Beat your target to Win this level! Always Check it, It may change on every level.", Targets},
    {"Don’t let any customer Go without Food.", Targets},
    {"Serve Customers Fast to Get a Thumbs Up.", Targets},
    {"This is your New Target, don’t Trash any Food! It’s a Bad Habit..", Targets},
    {"Your new Target is Here! Don’t let any Food Burn.", Targets},
    {"Keys are important! Get Key on every level, these will help you to unlock next levels.", KeyDishes},
    {"Your New Target is Unlocked. Achieve it to Win the Level.", Targets},
    {"Serve all the Customers within the given Time.", Timer},
    {"You missed a Key! Beat the Target to achieve it. This will help you in unlocking next Restaurant(s).", KeyBar,
     Leaves::Counters},
    {"Achieve {stars} star on this level to get a Key.", KeyDishes},
    {.message = "You will Lose a Life if you Fail to Achieve your Win Target. They will Restore Automatically.",
     .subject = LifeBar,
     .leaves = Leaves::Counters,
     .sad = true},
    {.message =
         "Loosing all Lives will require you to wait until at least one life is Restored or buy Lifes with Gems.",
     .subject = LifeBar,
     .leaves = Leaves::Counters,
     .sad = true},
    {.message = "You don't have enough Medals to Move Forward, Replay Level to move forword",
     .subject = KeyBar,
     .sad = true},
    {"Congratulations! A new Booster is Unlocked. This will help slow down Food burning time", Booster},
    {"Congratulations You Just Unlocked Fast Hand Booster. This Booster Helps You Make Food Fast.", Booster},
    {"Congratulations You Just Unlocked Double Credit Booster. This Booster Gives you Double Cash.", Booster},
    {"Upgrade your Kitchen to Cook with greater Delicacy!", UpgradeButton},
    {.message = "You can Upgrade each item Twice. The first one will be Free.",
     .subject = KitchenItem,
     .waitTime = 0.7f},
    {"You can See the upgrade details here.", ItemDetails},
    {"Press Free To get your First Upgrade!", BuyButton},
    {"Congratz! You Unlocked a New Restaurant. Lets Go for {restaurant}", Restaurant, Leaves::Nothing},
    {"Congratulations! You Got a reward. Click here to receive it!", AchievementsButton},
    {.message = "You have a New Challenge. Tap here to View.", .subject = ChallengeButton, .waitTime = 0.5f},
};
// Stops the build when a row is missing or surplus: kChallenge is 25, so there must be 26 rows.
// Two rows that have changed places still pass, and an id added after kChallenge has to take its
// place in this check.
static_assert(std::size(kHints) == hint::kChallenge + 1);

// The fields left out keep their defaults, so this hint points at nothing, leaves the whole
// interface in place, is not sad and waits 0.2.
constexpr MapHint kUnknown{"Tutorial"};

} // namespace

// The reference is to constant data that lasts as long as the program, so a caller may keep it.
const MapHint& HintWithId(int id) {
  // The signed size allows a plain comparison with an int. Both -1 and 26 fall outside the table
  // and give the stand-by hint, while 25 is the last real row.
  return id >= 0 && id < std::ssize(kHints) ? kHints[id] : kUnknown;
}

} // namespace zestova
