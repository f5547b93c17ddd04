/*
 * Builds the kitchen upgrade screen and lays its cards out for kitchens with one dish or two.
 * BuildKitchenUpgrades makes the popup frame, puts KitchenUpgradeItems on the root and fills its
 * parts with handles to the groups, cards and info panel that the helpers make. Clicks go to that
 * component, except those on Continue, which go to the KitchenUpgrade shell. The cards are first
 * made loose on the panel's body, and ArrangeUpgradeCards moves them into their groups, so it has
 * to run after the groups and cards exist. ArrangeValueRows places the info panel's rows by what
 * is shown.
 */
#include "menus/upgrades/kitchen_upgrade.h"

#include "data/game_data.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/ornaments.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "engine/scene/screens.h"
#include "menus/upgrades/kitchen_shop.h"
#include "menus/upgrades/kitchen_upgrade_items.h"
#include "services/store/store_widgets.h"

namespace zestova {
namespace {

using Parts = KitchenUpgradeItems::Parts;

struct ItemWords {
  const char *caption, *title;
};

// Indexed by item id, so the order has to match the ids that ArrangeUpgradeCards names. The
// caption goes on the card, and UpgradeItemTitle returns the longer title.
constexpr std::array<ItemWords, kUpgradeItemCount> kWords{{{"Plates", "Main Dish Plates"},
                                                           {"Plates", "Appetizer Plates"},
                                                           {"Cookware", "Main Dish Cookware"},
                                                           {"Cookware", "Appetizer Cookware"},
                                                           {"Glasses", "Drink Glasses"},
                                                           {"Machine", "Side Order Machine"},
                                                           {"Price", "Main Dish Price"},
                                                           {"Price", "Appetizer Price"},
                                                           {"Price", "Drink Price"},
                                                           {"Price", "Side Order Price"}}};
// Indexed by kind: the groups are made in this order, and kMainDish, kAppetizer, kDrink and
// kSideOrder then pick them out of Parts::groups.
constexpr std::array kGroupTitles{"Main Dish", "Appetizer", "Drinks", "Side Order"};

constexpr Vec2 kPanelSize{1180, 640}, kCardSize{196, 176};
constexpr float kCardPitch = 200, kGroupHeight = 206, kUpperRow = 88, kLowerRow = -144;
// These are the centres of groups of three and of two cards. A wide group is 3 * 200 + 20 = 620
// across and spans -530 to 90; a narrow one is 420 across and spans 110 to 530. That leaves 20
// between them and 60 at either side of the 1180 panel.
constexpr float kWideColumn = -220, kNarrowColumn = 320;
constexpr float kStarPitch = 36, kStarsY = -56;
constexpr float kCountersY = 250;
/// The foot row stays above the strip where an advertisement banner may lie.
constexpr float kFootY = -286;
constexpr Vec2 kContinueSize{260, 78};

constexpr Vec2 kInfoSize{780, 490}, kInfoCardAt{-218, 40}, kInfoCardSize{240, 250};
constexpr Vec2 kDetailsAt{122, 42}, kDetailsSize{420, 236};
// Two rows take 220 of the 236 that the details area is high, which leaves 8 above and 8 below.
constexpr float kValueRowPitch = 110;

Animator& AddLevelMark(Object& marks, Vec2 at) {
  // The full star lies hidden over an empty one of the same size, so showing it fills that place.
  Object& star = AddImage(marks, "ui/star", at, Vec2(36)).Self().Hide();
  Animator& animator = star.Add<Animator>(Clock::Real);
  // It waits for the info panel to get out of the way.
  animator.State("L2")
      .Track(star, Property::Scale, {{0, 0}, {0.45f, 0}, {0.7f, 2.4f, Ease::Out}, {1.1f, 1, Ease::OutBounce}})
      .Track(star, Property::Rotation, {{0.45f, 200}, {0.8f, 0, Ease::Out}});
  return animator;
}

KitchenUpgradeItems::Card AddCard(Object& parent, int id) {
  // The ids that KitchenShop counts as products get a gem and a purple card, the others a coin and
  // the plain card.
  const bool inGems = KitchenShop::IsProduct(id);
  Button& button = AddPictureButton(parent, Key("Item", id), inGems ? "ui/card-purple" : "ui/card", {}, kCardSize);
  Object& face = button.Face();
  AddImage(face, "ui/glow", {0, 6}, Vec2(140)).color = kWhite.WithAlpha(0.6f);
  Image& picture = AddImage(face, "", {0, 4}, {150, 92});
  Object& marks = face.AddChild("Marks", {0, kStarsY});
  // The three places are at -36, 0 and 36. The left one gets a full star at once, as level 1 has
  // no mark of its own; the two empty ones are covered by the marks of levels 2 and 3.
  for (const float side : {0.f, 1.f}) AddImage(marks, "ui/star-empty", {side * kStarPitch, 0}, Vec2(36));
  AddImage(marks, "ui/star", {-kStarPitch, 0}, Vec2(36));
  AddLabel(face, kWords[id].caption, {4, 63}, 24, {124, 0});
  AddImage(face, inGems ? "ui/gem" : "ui/coin", {-72, 63}, Vec2(26));
  Object& highlight = AddImage(face, "ui/highlight", {0, 1}, kCardSize + 20.f).Self();
  return {button, picture, highlight, {AddLevelMark(marks, {}), AddLevelMark(marks, {kStarPitch, 0})}};
}

// The group has no size or place until FillGroup gives it both. The plate's centre lies on the
// group's upper edge, at 206 / 2 = 103. ArrangeUpgradeCards looks up the plate's label by its
// path, so a change to this structure must be matched there.
Object& AddGroup(Object& body, std::string_view title) {
  Object& group = body.AddChild(std::string(title));
  group.Add<Image>("ui/well");
  Object& plate = AddImage(group, "ui/plate-red", {0, kGroupHeight / 2}, {220, 42}).Self();
  AddLabel(plate, title, {0, 3}, 24, {190, 0});
  return group;
}

// Shows the group, fits its width to the number of cards and moves those cards into it in the
// order given. SetParent lets a card change groups between layouts, as the appetizer price does.
void FillGroup(const Parts& parts, int kind, Vec2 at, std::initializer_list<int> items) {
  Object& group = parts.groups[kind]->Show().Place(at);
  group.size = {float(items.size()) * kCardPitch + 20, kGroupHeight};
  // Centres the cards on the group: three stand at -200, 0 and 200, two at -100 and 100.
  float x = -kCardPitch * float(items.size() - 1) / 2;
  for (const int id : items) {
    // The exchange yields the present x and moves it on by one pitch for the next card.
    parts.cards[id].button->Self().Place({std::exchange(x, x + kCardPitch), -9}).SetParent(group);
  }
}

Object& AddRecommendedIcon(Object& parent) {
  // Half a card less 14 is {84, 74}, an offset that fits the upper right corner of a card, not the
  // body that the icon is first added to.
  Object& marker = AddImage(parent, "ui/round-green", kCardSize / 2.f - 14.f, Vec2(66)).Self();
  marker.name = "RecommendedIcon";
  marker.position.z = -0.5f;
  AddImage(marker, "ui/like", {0, 2}, Vec2(36));
  Bob(marker, 8, 1);
  return marker;
}

// Has the place and size of a group of two cards at the upper right, where the drinks stand in the
// other layout. The two must not be shown there together.
Object& AddChefsTip(Object& body) {
  Object& tip = body.AddChild("ChefsTip", {kNarrowColumn, kUpperRow}, {2 * kCardPitch + 20, kGroupHeight});
  tip.Add<Image>("ui/well");
  AddImage(tip, "chef/cheer", {-108, 4}, {200, 212});
  AddNote(AddImage(tip, "ui/card-cream", {92, 0}, {220, 160}).Self(), "A better kitchen cooks faster and earns more!",
          {0, 2}, 23, {180, 124});
  return tip;
}

// The row starts at the centre of the details area with both numbers empty. ArrangeValueRows later
// moves the dish amount and the cooking time.
KitchenUpgradeItems::ValueRow AddValueRow(Object& details, std::string name, std::string_view icon,
                                          std::string_view caption) {
  Object& row = details.AddChild(std::move(name), {}, {kDetailsSize.x - 16, kValueRowPitch});
  row.Add<Image>("ui/card-cream");
  AddImage(row, icon, {-142, 2}, Vec2(68));
  AddNote(row, caption, {44, 28}, 24, {270, 0});
  AddImage(row, "ui/arrow", {44, -15}, Vec2(44)).Self().rotation = 90;
  Text& before = AddLabel(row, "", {-30, -14}, 42, {90, 0});
  Text& after = AddLabel(row, "", {118, -14}, 42, {90, 0});
  after.style.color = Color::Hex(0x8fe64a);
  before.Self().name = "Before";
  after.Self().name = "After";
  return {row, before, after};
}

void AddInfoPanel(Object& root, KitchenUpgradeItems& items) {
  Parts& parts = items.parts;
  Popup& popup = AddPopupFrame(
      root.AddChild("ItemInfoPopup").Hide(),
      {.title = "Upgrade", .size = kInfoSize, .closeState = "KUInfoClose", .closeSeconds = 0.667f, .shade = 0.45f});
  Object& body = popup.Body();
  AddImage(body, "ui/card", kInfoCardAt, kInfoCardSize);
  AddImage(body, "ui/rays", kInfoCardAt, Vec2(220));
  parts.infoPicture = AddImage(body, "", kInfoCardAt, {190, 170});

  Object& details = body.AddChild("Details", kDetailsAt, kDetailsSize);
  details.Add<Image>("ui/well");
  // The three rows and the locked text are all built at the centre of the same area and would
  // overlap, so those that do not apply have to be hidden.
  parts.dishAmount = AddValueRow(details, "DishAmount", "ui/dish", "Capacity level");
  parts.cookingTime = AddValueRow(details, "CookingTime", "ui/clock", "Seconds to prepare");
  parts.productPrice = AddValueRow(details, "ProductPrice", "ui/coin", "Coins per order");
  parts.itemLockedText = AddNote(details, "", {}, 36, kDetailsSize - 50.f);

  Button& upgrade = AddButton(body, "UpgradeBtb", "", {0, -146}, Hue::Green, kMainButtonSize, "ui/coin");
  upgrade.label->Self().name = "PriceTxt";
  upgrade.icon->Self().name = "CoinIcon";
  upgrade.clicked.Connect(items, &KitchenUpgradeItems::OnUpgradeBtn);
  popup.closeButton->clicked.Connect(items, &KitchenUpgradeItems::CloseInfoPopup);
  parts.itemInfoPopup = popup;
  parts.detailsArea = details;
  parts.UpgradeBtb = upgrade;
}

void BuildKitchenUpgrades(Object& root) {
  Popup& popup = AddPopupFrame(root, {.title = "Kitchen",
                                      .size = kPanelSize,
                                      .closeState = "KitchenUpgradeClose",
                                      .closeSeconds = 0.667f,
                                      .hasCloseButton = false});
  Object& body = popup.Body();
  AddCoinCounter(body, {-410, kCountersY});
  AddGemCounter(body, {430, kCountersY});

  // The component comes before the cards and the info panel because their click handlers connect
  // to it.
  auto& items = root.Add<KitchenUpgradeItems>();
  for (int kind = 0; kind < int(kGroupTitles.size()); ++kind)
    items.parts.groups[kind] = AddGroup(body, kGroupTitles[kind]);
  for (int id = 0; id < kUpgradeItemCount; ++id) {
    items.parts.cards[id] = AddCard(body, id);
    // The id is captured by value, since the loop variable is gone by the time of a click.
    items.parts.cards[id].button->clicked.Connect(items, [&items, id] { items.OnKitchenItemClicked(id); });
  }
  items.parts.chefsTip = AddChefsTip(body);
  items.parts.recommendedIcon = AddRecommendedIcon(body);
  // The layout for two dishes comes first because it gives all ten cards a group. The one for a
  // single dish places only eight; the appetizer's plates and cookware must already be in the
  // appetizer group to be hidden with it.
  ArrangeUpgradeCards(items.parts, false);
  AddInfoPanel(root, items);

  // The buttons stand on the panel's rim, with its trim, which fades while a popup covers the panel.
  Object& foot = body.Require("Trim");
  Button& testItems = AddButton(foot, "TestUpgradeBtn", "All Items", {-420, kFootY}, Hue::Grey, kSmallButtonSize);
  Button& testPrices = AddButton(foot, "TestProdUpgrade", "All Prices", {420, kFootY}, Hue::Grey, kSmallButtonSize);
  testItems.clicked.Connect(items, &KitchenUpgradeItems::TestUpgradeAllItems);
  testPrices.clicked.Connect(items, &KitchenUpgradeItems::TestUpgradeAllProducts);
  // The shell takes the test buttons as parts, so they are made before it; Continue connects to
  // the shell, so it is made after.
  auto& shell =
      root.Add<KitchenUpgrade>(KitchenUpgrade::Parts{popup, popup.title, testItems.Self(), testPrices.Self()});
  AddButton(foot, "Continue", "Continue", {0, kFootY}, Hue::Green, kContinueSize)
      .clicked.Connect(shell, &KitchenUpgrade::OnContinueButton);
}

} // namespace

std::string_view UpgradeItemTitle(int id) {
  // An id outside the table makes at() throw std::out_of_range, where AddCard's plain index would
  // not check.
  return kWords.at(id).title;
}

void ArrangeUpgradeCards(const Parts& parts, bool singleDish) {
  FillGroup(parts, kMainDish, {kWideColumn, kUpperRow}, {kMainPlates, kMainWares, kMainPrice});
  FillGroup(parts, kSideOrder, {kNarrowColumn, kLowerRow}, {kSideOrderSlots, kSideOrderPrice});
  parts.chefsTip->Show(singleDish);
  // With a single dish, the drinks take the appetizer group's place at the lower left and gain the
  // appetizer price as their middle card. The chef's tip fills the place they left.
  if (singleDish) {
    parts.groups[kAppetizer]->Hide();
    FillGroup(parts, kDrink, {kWideColumn, kLowerRow}, {kDrinkGlasses, kAppetizerPrice, kDrinkPrice});
  } else {
    FillGroup(parts, kAppetizer, {kWideColumn, kLowerRow}, {kAppetizerPlates, kAppetizerWares, kAppetizerPrice});
    FillGroup(parts, kDrink, {kNarrowColumn, kUpperRow}, {kDrinkGlasses, kDrinkPrice});
  }
  // The title is set in both layouts, so that the plain one returns after a kitchen with a single
  // dish.
  parts.groups[kDrink]
      ->Require("plate-red/Text")
      .Require<Text>()
      .Set(singleDish ? "Drinks & More" : kGroupTitles[kDrink]);
}

void ArrangeValueRows(const Parts& parts) {
  // Rows must be shown or hidden before this call, as the cooking time's state alone picks the
  // layout. If it is shown, the two rows stand at 55 and -55; if not, the dish amount moves to 0.
  // The product price is left at the centre, where it was built.
  const bool twoRows = parts.cookingTime.root->IsShownItself();
  parts.dishAmount.root->position.y = twoRows ? kValueRowPitch / 2 : 0;
  parts.cookingTime.root->position.y = -kValueRowPitch / 2;
}

void RegisterKitchenUpgrades(Run& run) {
  run.Templates().Register("KitchenUpgrades", BuildKitchenUpgrades);
}

} // namespace zestova
