/*
 * Builds the awards window, the rows of its list and the two banners that announce a reached
 * achievement. RegisterAchievements is the way in: it creates the manager with its banners at
 * once, but only hands over BuildAchievementPopup as the builder of a template. That builder lays
 * out the frame, the list and the tabs, and connects the buttons to the components it adds to the
 * root. AddAchievementRow makes a single row and returns the handles through which its changing
 * parts are filled in later.
 */
#include "menus/achievements/achievement_popup.h"

#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "engine/scene/screens.h"
#include "menus/achievements/achievement_manager.h"
#include "menus/achievements/achievement_table.h"
#include "menus/achievements/leaderboard.h"
#include "menus/challenges/daily_challenge_popup.h"
#include "menus/challenges/reward_challenge_popup.h"
#include "menus/widgets/row_list.h"
#include "services/store/store_widgets.h"

namespace zestova {
namespace {

constexpr Vec2 kPanelSize{1140, 640}, kListAt{0, -56}, kListSize{1050, 438};
constexpr Vec2 kTabSize{250, 64};
constexpr float kTabsY = 194;

// The bar's left edge falls on the edge of the text: -124 - 500 / 2 = -374. If the bar is moved or
// widened, kTextLeft has to follow, or the title and the note no longer line up with it.
constexpr float kRowHeight = 130, kTextLeft = -374;
constexpr Vec2 kIconAt{-440, 0}, kBarAt{-124, -32}, kBarSize{500, 34}, kTrophyAt{188, 13}, kRewardAt{288, 2};
constexpr Vec2 kButtonAt{418, 0}, kButtonSize{156, 70};

/// Where the banner stands, and how its parts are laid out on it.
struct BannerLook {
  std::string_view name;
  Vec2 anchor, at, size;
  float iconX, textX, textWidth, headingSize, titleSize, glowSize, iconSize;
  bool trophy;
};

/// Under the top bar, beside the column of buttons at the left edge of the map and of the other screens: clear of
/// every figure in the bar at any shape of window, and of the win popup, which often opens with it, also as it springs
/// in.
constexpr BannerLook kMenusBanner{.name = "AchivBaner",
                                  .anchor = anchor::kTopLeft,
                                  .at = {326, -130},
                                  .size = {400, 88},
                                  .iconX = -148,
                                  .textX = 4,
                                  .textWidth = 236,
                                  .headingSize = 21,
                                  .titleSize = 30,
                                  .glowSize = 92,
                                  .iconSize = 58,
                                  .trophy = true};
/// In a kitchen only the top bar's own row is free of the orders: the banner stands in it, between the rule icons and
/// the pause button, where it hides no more than the restaurant's sign.
constexpr BannerLook kKitchenBanner{.name = "KitchenAchivBaner",
                                    .anchor = anchor::kTopRight,
                                    .at = {-213, -48},
                                    .size = {224, 80},
                                    .iconX = -76,
                                    .textX = 28,
                                    .textWidth = 144,
                                    .headingSize = 17,
                                    .titleSize = 24,
                                    .glowSize = 72,
                                    .iconSize = 46,
                                    .trophy = false};

// The flag only chooses the picture that the tab starts with. The label is stored in tab.label so
// that whoever holds the button can reach it.
Button& AddTab(Object& body, std::string name, std::string_view label, std::string_view icon, float x, bool on) {
  Button& tab = AddPictureButton(body, std::move(name), on ? "ui/tab-on" : "ui/tab-off", {x, kTabsY}, kTabSize);
  AddImage(tab.Face(), icon, {-90, -2}, Vec2(42));
  tab.label = AddLabel(tab.Face(), label, {24, -2}, 25, {172, 0});
  return tab;
}

/// The chef with a word for the player, in the room that the day's challenges leave free.
Object& AddChefNote(Object& page, std::string name, std::string_view chef, std::string_view text) {
  // The note's origin lies 4 above the bottom edge of the list: -56 - 438 / 2 + 4 = -271. The chef
  // is 270 high and centred at 135, so it stands on that line.
  Object& note = page.AddChild(std::move(name), {0, kListAt.y - kListSize.y / 2 + 4});
  AddImage(note, chef, {-250, 135}, {300, 270});
  Object& bubble = AddImage(note, "ui/card-cream", {130, 140}, {480, 150}).Self();
  AddNote(bubble, text, {0, 2}, 26, {420, 110});
  return note;
}

// Needs the achievements page to exist already, since the tabs switch between it and the page made
// here. The new page starts hidden, which agrees with the first tab being the one drawn as on.
void AddTabs(Object& root, Object& body, Object& achievementsPage) {
  Object& page = body.AddChild("ChallengesPage").Hide();
  const DailyChallengePopup::Parts parts{
      .achievementsTab = AddTab(body, "AchievementsTab", "Achievements", "ui/trophy", -380, true),
      .chalBtn = AddTab(body, "ChallengesTab", "Challenges", "ui/calendar", -126, false),
      .achievementsPage = achievementsPage,
      .challengePage = page,
      .ChallengeScroll = AddRowList(page, "ChallengeScroll", kListAt, kListSize),
      .emptyNote = AddChefNote(page, "NoChallenges", "chef/welcome", "No challenge right now.\nCome back later!"),
      .cheer = AddChefNote(page, "Cheer", "chef/cheer",
                           "A challenge counts from the moment you accept it.\nGood luck, Chef!"),
      .rewardPopup = AddRewardChallengePopup(root)};
  // parts is const, so handing it over can't empty it, and the two connections below may still use
  // its handles.
  auto& tabs = root.Add<DailyChallengePopup>(parts);
  parts.achievementsTab->clicked.Connect(tabs, [&tabs] { tabs.ShowChallangePanel(false); });
  parts.chalBtn->clicked.Connect(tabs, [&tabs] { tabs.ShowChallangePanel(true); });
}

// The order matters: the frame supplies the body that everything else hangs on, and the list must
// exist before the AchievementPopup component that takes it. AddTabs comes after the page for the
// same reason.
void BuildAchievementPopup(Object& root) {
  Popup& popup = AddPopupFrame(root, {.title = "Awards & Challenges",
                                      .size = kPanelSize,
                                      .closeState = "AchievementPopupClose",
                                      .closeSeconds = 0.9f});
  Object& body = popup.Body();
  Object& page = body.AddChild("AchievementsPage");
  ScrollView& list = AddRowList(page, "AchivScroll", kListAt, kListSize);
  list.Self().Add<watda>();
  auto& window = root.Add<AchievementPopup>(popup, list);
  popup.closeButton->clicked.Connect(window, &AchievementPopup::CloseAchivePopup);
  AddTabs(root, body, page);
  AddGemCounter(body, {134, kTabsY + 6}, false);
  // The Leaderboard component is created here, while the window is built, and not at the first
  // press. Its sign-in, which runs from OnStarted, therefore doesn't wait for the button.
  AddButton(body, "Leaderboard", "Leaderboard", {372, kTabsY + 6}, Hue::Blue, {264, 70}, "ui/podium")
      .clicked.Connect(root.Add<Leaderboard>(), &Leaderboard::ShowUI);
}

// The heading is fixed, but the title and the icon are left empty; their handles are returned with
// the banner so that the manager can fill them in. The banner starts hidden, and its animation is
// tied to its being shown.
AchievementManager::Banner AddBanner(Object& home, const BannerLook& look) {
  Object& banner = home.AddChild(std::string(look.name), look.at, look.size).Anchor(look.anchor).Hide();
  banner.layer = layer::kLoading - 1;
  banner.Add<Image>("ui/card-purple");
  AddImage(banner, "ui/glow", {look.iconX, 2}, Vec2(look.glowSize));
  if (look.trophy) AddImage(banner, "rewards/trophy-gold", {look.size.x / 2 - 44, 2}, Vec2(56));
  // Both heights scale with the banner: at 88 high the heading sits at 17.6 and the title at
  // -12.32, at 80 high they sit at 16 and -11.2.
  const float headingY = look.size.y * 0.2f, titleY = -look.size.y * 0.14f;
  AddLabel(banner, "Achievement reached!", {look.textX, headingY}, look.headingSize, {look.textWidth, 0}).style.color =
      kGold;
  // It grows into its place and fades there, so that it never passes over the bar beside it.
  AnimateWhenShown(banner, "Flash", Clock::Real)
      .Track(banner, Property::Alpha, {{0, 0}, {0.25f, 1, Ease::Out}, {1.7f, 1}, {2, 0, Ease::In}})
      .Track(banner, Property::Scale, {{0, 0.8f}, {0.25f, 1, Ease::Out}, {1.7f, 1}, {2, 0.94f, Ease::In}});
  return {banner, AddLabel(banner, "", {look.textX, titleY}, look.titleSize, {look.textWidth + 8, 0}),
          AddImage(banner, "", {look.iconX, 2}, Vec2(look.iconSize))};
}

} // namespace

// The id must be from 1 to 39, because looking up the icon throws for any other. The icon is the
// only thing taken from the table here; the texts and the trophy stay blank.
AchvmntConfig AddAchievementRow(ScrollView& list, int id) {
  Object& row = AddRow(list, Key("Achievement", id), kRowHeight);
  AchvmntConfig config{.id = id, .row = row};
  AddImage(row, "ui/card", kIconAt, Vec2(108));
  AddImage(row, AchievementById(id).icon, kIconAt + Vec2(0, 2), {86, 80});
  config.myTitle = AddRowTitle(row, {kTextLeft, 36}, kBarSize.x);
  config.myDiscp = AddRowNote(row, {kTextLeft, 4}, 24, {kBarSize.x + 10, 0});
  config.progressFiller = AddBar(row, "Progress", kBarAt, kBarSize);
  // The label goes on the filler's parent, so it belongs to the whole bar and not to the part that
  // shows the progress.
  config.progressTxt = AddLabel(*config.progressFiller->Self().Parent(), "", {0, 2}, 23);

  config.trophyImg = AddImage(row, "", kTrophyAt, Vec2(62));
  for (int star = 0; star < kAchievementTiers; ++star) {
    // The stars stand 28 apart with the middle one under the trophy: x is 160, 188 and 216, and y
    // is 13 - 45 = -32, level with the bar.
    const Vec2 at = kTrophyAt + Vec2(float(star - 1) * 28, -45);
    AddImage(row, "ui/star-empty", at, Vec2(28));
    // Only the full star is kept in the config. The empty one lies at the same spot and is what
    // remains to be seen when the full one is hidden.
    config.stars[star] = AddImage(row, "ui/star", at, Vec2(28)).Self();
  }
  Object& reward = AddImage(row, "ui/well", kRewardAt, {84, 96}).Self();
  AddImage(reward, "ui/gem", {0, 14}, Vec2(46));
  config.rewardTxt = AddLabel(reward, "", {0, -23}, 25);
  config.collectBtn = AddButton(row, "Collect", "Collect", kButtonAt, Hue::Green, kButtonSize);
  config.collectBtn->label->style.outline = kCocoa;
  return config;
}

void RegisterAchievements(Run& run) {
  auto& manager = run.AddService<AchievementManager>("AchievementManager");
  manager.achivBaner = AddBanner(manager.Self(), kMenusBanner);
  manager.kitchenBanner = AddBanner(manager.Self(), kKitchenBanner);
  run.Templates().Register("AchievementPopup", BuildAchievementPopup);
}

} // namespace zestova
