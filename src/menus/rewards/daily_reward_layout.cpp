/*
 * Builds the daily reward popup: seven day tiles, two special offers, a claim button, a
 * congratulation banner and a clock warning. BuildDailyReward is registered as a template and adds
 * the DailyRewardSystem to the popup's root. It then stores handles to the built pieces in the
 * system's parts and connects the buttons to its methods. The system works entirely through those
 * handles, so they have to be filled before it is enabled. Marks, prices and button states are
 * left to the system.
 */
#include "menus/rewards/daily_reward_system.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "engine/scene/screens.h"
#include "menus/widgets/prize_cards.h"
#include "services/purchases/products.h"
#include "services/store/goods_cards.h"
#include "services/store/store_widgets.h"

#include <numeric>

namespace zestova {
namespace {

constexpr Vec2 kPanelSize{1200, 640}, kCalendarAt{0, 92}, kCalendarSize{1112, 232};
constexpr Vec2 kTileSize{148, 212};
constexpr float kLastTileWidth = 208, kCountersY = 246;
// kOfferAt places the right-hand offer; the left one uses the same point with its x negated.
constexpr Vec2 kOfferSize{410, 236}, kOfferAt{352, -152}, kClaimAt{0, -206};
constexpr Vec2 kInfoSize{760, 400};

// One picture for each entry of kDailyRewards, in the same order; a change to the number of days
// has to be made in both.
constexpr std::array<std::string_view, 7> kDayPictures{"store/coins-1", "store/gems-1", "store/coins-2", "store/gems-2",
                                                       "store/coins-3", "store/gems-3", "store/gems-6"};

void AddAmount(Object& parent, std::string_view icon, const std::string& amount, Vec2 at, float size) {
  // The label comes first because its measured width places the icon. At size 28 with a text 40
  // wide, the icon spans about -39 to -5 and the text about -3 to 37, so the pair sits centred on
  // `at`.
  Text& text = AddLabel(parent, amount, at + Vec2(size * 0.62f, 0), size);
  AddImage(parent, icon, at - Vec2(text.Extent().x / 2 + 2, 0), Vec2(size * 1.2f));
}

DailyRewardSystem::Day AddDay(Object& calendar, DailyRewardSystem& system, int day) {
  const DailyReward& reward = kDailyRewards[day - 1];
  const bool last = day == std::ssize(kDailyRewards);
  const Vec2 size{last ? kLastTileWidth : kTileSize.x, kTileSize.y};
  // The seven tiles are 6 * 148 + 208 = 1096 wide together. Day 1 starts at -548 and day 7 at 340,
  // ending at 548, which leaves 8 on each side of the 1112 wide calendar.
  const float left = -(6 * kTileSize.x + kLastTileWidth) / 2 + float(day - 1) * kTileSize.x;
  const char* card = last ? "ui/card-gold" : reward.gems > 0 ? "ui/card-purple" : "ui/card";
  Button& tile = AddPictureButton(calendar, Key("Day", day), card, {left + size.x / 2, 0}, size);
  // Every tile can be clicked; ClamButtonPressed ignores all days but the one that is due.
  tile.clicked.Connect(system, [&system, day] { system.ClamButtonPressed(day); });

  Object& face = tile.Face();
  AddImage(face, "ui/glow", {0, 6}, Vec2(130));
  AddImage(face, kDayPictures[day - 1], {0, last ? 12 : 4}, last ? Vec2(140, 100) : Vec2(114, 96));
  AddLabel(face, fmt::format("Day {}", day), {0, 78}, 26);
  // The last day pays both gems and coins, so its two amounts are smaller and stacked at -48 and
  // -77. The other days pay one kind, and both branches can use the same spot at -68.
  if (reward.gems > 0) AddAmount(face, "ui/gem", std::to_string(reward.gems), {0, last ? -48 : -68}, last ? 24 : 28);
  if (reward.coins > 0) AddAmount(face, "ui/coin", std::to_string(reward.coins), {0, last ? -77 : -68}, last ? 24 : 28);

  Object& claimed = face.AddChild("Claimed", {}, size);
  // Reusing the tile's own card picture, tinted and half transparent, makes the shade fit the
  // tile's shape.
  claimed.Add<Image>(card).color = Color::Hex(0x3a2a30, 0.55f);
  AddImage(claimed, "ui/tick", {0, 4}, Vec2(84));
  // Reaches 11 beyond the tile on each side, so it frames the tile.
  Object& due = AddImage(face, "ui/highlight", {0, 1}, size + 22.f).Self();
  due.position.z = -0.5f;
  AddLabel(AddImage(due, "ui/plate-red", {0, -size.y / 2 - 6}, {124, 40}).Self(), "Today", {0, 3}, 22);
  return {tile.Self(), claimed, due};
}

Button& AddOffer(Object& body, int number, int productIndex, Vec2 at) {
  const Product& product = ProductAt(productIndex);
  Object& card = body.AddChild(Key("Offer", number), at, kOfferSize);
  card.Add<Image>("ui/card-cream");
  AddImage(card, "ui/glow", {-104, 26}, Vec2(170));
  AddImage(card, Key("store/offer-", number), {-104, 30}, {164, 136});

  // Boosters of all kinds are summed into a single line to save rows.
  const int boosters = std::reduce(product.boosters.begin(), product.boosters.end());
  std::vector<PackContent> contents = MainContents(product);
  // Counts on MainContents listing coins and gems first, each only when present. With both, the
  // boosters go to index 2; with neither, to index 0.
  const auto afterCurrencies = contents.begin() + int(product.coins > 0) + int(product.gems > 0);
  if (boosters > 0) contents.insert(afterCurrencies, {"rewards/boosters", fmt::format("{} Boosters", boosters)});

  Object& well = AddImage(card, "ui/well", {88, 2}, {192, 198}).Self();
  // Up to four rows keep a pitch of 46; five shrink to 36.8 so that they still fit in 184. Four
  // rows then start at y = 69 and run down to -69, centred in the well.
  const float pitch = std::min(184 / float(contents.size()), 46.f);
  float y = pitch * float(contents.size() - 1) / 2;
  for (const auto& [icon, amount] : contents) {
    AddImage(well, icon, {-68, y}, Vec2(35));
    AddNote(well, amount, {22, y}, 23, {130, 0}).style.align = Align::Left;
    y -= pitch;
  }
  // The label stays empty here; DailyRewardSystem::OnEnabled sets the price.
  Button& buy = AddButton(card, fmt::format("SO{}Btn", number), "", {-100, -68}, Hue::Gold, kSmallButtonSize);
  buy.TakeDoubleClickAsOne();
  return buy;
}

Animator& AddCongratulation(Object& body) {
  Object& banner = body.AddChild("CongText", {0, -70}).Hide();
  banner.position.z = -1;
  AddCelebration(banner, {}, 360);
  AddLabel(AddImage(banner, "ui/card-purple", {}, {560, 130}).Self(), "Congratulations!", {0, 20}, 46).style.color =
      kGold;
  AddLabel(banner, "Come back tomorrow for more.", {0, -28}, 25);
  Animator& animator = banner.Add<Animator>();
  animator.State("Open").Track(banner, Property::Scale, {{0, 0}, {0.35f, 1, Ease::OutBack}});
  // DailyRewardSystem::Congratulate waits 0.5 seconds after starting this state before it hides
  // the banner, so the two times must be changed together.
  animator.State("CloseRewardLife").Track(banner, Property::Scale, {{0, 1}, {0.5f, 0, Ease::InBack}});
  animator.PlayWhenShown("Open");
  return animator;
}

Popup& AddClockWarning(Object& root, DailyRewardSystem& system) {
  Popup& info =
      AddPopupFrame(root.AddChild("DailyRewardInfo").Hide(),
                    {.title = "Check Your Clock", .size = kInfoSize, .closeState = "PopUpClose", .closeSeconds = 0.8f});
  Object& card = AddImage(info.Body(), "ui/card-gold", {-214, -14}, {220, 236}).Self();
  AddImage(card, "ui/clock", {}, Vec2(130));
  AddImage(card, "ui/exclamation", {56, 60}, Vec2(56));
  AddNote(AddImage(info.Body(), "ui/well", {114, -14}, {420, 224}).Self(),
          "The date on this device looks wrong. Set the right date to keep your daily rewards coming.", {}, 27,
          {372, 190});
  info.closeButton->clicked.Connect(system, &DailyRewardSystem::CloseDailyRewardInfo);
  return info;
}

void BuildDailyReward(Object& root) {
  Popup& popup = AddPopupFrame(
      root, {.title = "Daily Reward", .size = kPanelSize, .closeState = "DailyRewardPopupClose", .closeSeconds = 0.7f});
  Object& body = popup.Body();
  auto& system = root.Add<DailyRewardSystem>();
  DailyRewardSystem::Parts& parts = system.parts;
  parts.popup = popup;
  parts.coinPopimage = AddCoinCounter(body, {-420, kCountersY}, false).icon.Self();
  parts.gemPopImage = AddGemCounter(body, {420, kCountersY}, false).icon.Self();

  Object& calendar = body.AddChild("Days", kCalendarAt, kCalendarSize);
  calendar.Add<Image>("ui/well");
  for (int day = 1; day <= std::ssize(parts.days); ++day) parts.days[day - 1] = AddDay(calendar, system, day);
  // The order must match kOffers in the system, which finds an offer's product and purchase flag
  // by the same index.
  parts.offerBtns = {AddOffer(body, 1, product::kSpecialOffer1, {-kOfferAt.x, kOfferAt.y}),
                     AddOffer(body, 2, product::kSpecialOffer2, kOfferAt)};
  AddNote(body, "Play every day for bigger gifts!", {0, -94}, 26, {260, 90});
  parts.claimNow = AddButton(body, "ClaimNow", "Claim", kClaimAt, Hue::Green, kMainButtonSize, "ui/gift");
  parts.warningBtn = AddRoundButton(body, "WarningBtn", "ui/exclamation", {-574, 294}, Hue::Gold);
  parts.congText = AddCongratulation(body);
  parts.dailyRewardInfo = AddClockWarning(root, system);

  // The day is read at the click, not captured now, because the system loads it from the save only
  // when it is enabled.
  parts.claimNow->clicked.Connect(system, [&system] { system.ClamButtonPressed(system.DayCount()); });
  parts.offerBtns[0]->clicked.Connect(system, &DailyRewardSystem::BuySpecialOffer1);
  parts.offerBtns[1]->clicked.Connect(system, &DailyRewardSystem::BuySpecialOffer2);
  parts.warningBtn->clicked.Connect(system, &DailyRewardSystem::OpenDailyRewardInfo);
  popup.closeButton->clicked.Connect(system, &DailyRewardSystem::OnCloseBtnPressed);
}

} // namespace

void RegisterDailyReward(Run& run) {
  run.Templates().Register("DailyRewardPopup", BuildDailyReward);
}

} // namespace zestova
