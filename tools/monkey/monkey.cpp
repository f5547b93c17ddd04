/*
 * Plays the game with random actions until the planned game time is used up or an exception ends
 * it. Each round collects the targets in reach, thins them out, performs one weighted action,
 * waits a moment and then checks the state of the game. A restart destroys the Driver and builds
 * another over the same folder, while the report, the story and the dice live on across it. The
 * choices made here all draw on one seeded source, so adding, removing or reordering a single roll
 * changes what a seed does from there on.
 */
#include "monkey/monkey.h"

#include "data/campaign/progression.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "drive/driver.h"
#include "engine/draw/view.h"
#include "engine/kit/popup.h"
#include "level/controller/main_game_controller.h"
#include "monkey/belongings.h"
#include "monkey/way_on.h"
#include "player/test_player.h"

#include <algorithm>
#include <deque>
#include <fmt/format.h>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

constexpr Vec2 kWindowSizes[] = {{960, 540}, {800, 600}, {1000, 450}, {450, 800}, {1200, 300}, {333, 217}};
// In seconds, for time spent away and for the gap between two runs. The negative one sets the
// clock back by a day.
constexpr double kAbsences[] = {1, 90, 2000, 86'400, 3 * 86'400, 40 * 86'400, -86'400};
// Upper bounds for the wait after an action. 0.8 stands here twice to come up more often, and 0
// lets the next action follow at once.
constexpr float kLongestRests[] = {0, 0.1f, 0.4f, 0.8f, 0.8f, 2.5f};
/// Taps that favour the untried leave any screen well within this.
constexpr double kLongestStay = 3600;
/// A screen that has lasted longer may be a dead end, which a restart would hide.
constexpr double kLongestStayBeforeRestart = 90;
constexpr double kSecondsPerSpoiltSave = 40;
constexpr std::size_t kActionsRemembered = 20;
constexpr int kActionsPerPicture = 5;

bool IsKitchen(std::string_view screen) {
  return std::ranges::count(resSceneNames, screen) > 0;
}

/// Without a liking for these the monkey would spend its days in the store.
bool LeadsOn(const Target& target) {
  constexpr std::string_view kWaysOn[] = {"/Close", "/Play", "/StartBtn", "/Town/", "/Content/Level", "/Next"};
  // This must come before the list, which would let such a path through: "/LevelPopup/Close"
  // contains "/Close" as well.
  if (target.path.ends_with("/Close") && target.path.find("/Level") != std::string::npos) return false;
  return std::ranges::any_of(kWaysOn,
                             [&](std::string_view part) { return target.path.find(part) != std::string::npos; });
}

/// While it lives no program can be found, so no browser, viewer or notification reaches the real desktop.
class NoOtherPrograms {
public:
  NoOtherPrograms() { setenv("PATH", "/nonexistent", 1); }
  NoOtherPrograms(const NoOtherPrograms&) = delete;
  ~NoOtherPrograms() { setenv("PATH", before_.c_str(), 1); }

private:
  // Members are initialised before the constructor's body runs, so this still reads the old PATH.
  // The test for null is needed because a std::string cannot be made from a null pointer.
  std::string before_ = std::getenv("PATH") ? std::getenv("PATH") : "";
};

class Monkey {
public:
  explicit Monkey(const MonkeyPlan& plan) : plan_(plan), dice_(plan.seed) {}

  MonkeyReport Play() {
    try {
      Start(kDriverDate);
      while (report_.seconds < plan_.seconds) Act();
    } catch (const std::exception& error) {
      // If building a Driver throws, the optional is left empty. There is then no screen to name
      // or to picture, so the error goes on to the caller.
      if (!driver_) throw;
      report_.problem =
          fmt::format("{} on {}, after:\n{}", error.what(), driver_->ScreenName(), fmt::join(story_, "\n"));
      driver_->Shot(plan_.folder / "problem.png");
    }
    return report_;
  }

private:
  struct Action {
    int weight;
    void (Monkey::*perform)();
  };

  Run& Game() { return driver_->CurrentRun(); }
  bool OneIn(int count) { return dice_.Range(0, count) == 0; }
  Vec2 AnyPixel() { return Game().View().WindowSize() * Vec2{dice_.Fraction(), dice_.Fraction()}; }

  // Call this before the deed, so that the last line of the story is the action under way when an
  // exception comes.
  void Tell(const std::string& action) {
    story_.push_back(fmt::format("{:9.2f} {}", report_.seconds, action));
    if (plan_.narrates) fmt::print(stderr, "{}\n", story_.back());
    if (story_.size() > kActionsRemembered) story_.pop_front();
  }

  void Act() {
    // The weights must add up to 1000, the range of the roll, or the search could run off the end
    // and perform would be read from no action.
    static constexpr Action kActions[] = {
        {700, &Monkey::TapATarget}, {60, &Monkey::TapTwice},   {50, &Monkey::TapTwoTargets},
        {70, &Monkey::TapAnywhere}, {50, &Monkey::Drag},       {25, &Monkey::Back},
        {10, &Monkey::GoAway},      {10, &Monkey::Resize},     {8, &Monkey::Dawdle},
        {15, &Monkey::FinishLevel}, {2, &Monkey::MaybeRestart}};
    // Half the time it does not wait for a way on, so that taps also fall into every transition.
    targets_ = OneIn(2) ? WaitForAWayOn(*driver_) : TargetsInReach(Game());
    NarrowTargets();
    int roll = dice_.Range(0, 1000);
    // Each step takes a weight off the roll until it drops below zero. A roll of 730 leaves 30
    // after the first entry and -30 after the second, so it taps twice.
    const Action* action =
        std::ranges::find_if(kActions, [&](const Action& each) { return (roll -= each.weight) < 0; });
    (this->*action->perform)();
    ++report_.actions;
    driver_->Wait(dice_.Range(0.f, dice_.Pick(kLongestRests)));
    Check();
    // The action may itself have made the game quit. Restarting here gives the next round a
    // running game to look at.
    if (driver_->HasQuit() || (plan_.spoilsSaves && Game().time.realNow > kSecondsPerSpoiltSave)) Restart();
  }

  void NarrowTargets() {
    const auto drop = [this](std::string_view ending) {
      std::erase_if(targets_, [&](const Target& target) { return target.path.ends_with(ending); });
    };
    // Sharing paints the whole screen in software, which takes as long as minutes of play.
    if (!OneIn(40)) drop("/Share");
    // Half the monkeys stay poor.
    if (plan_.seed % 2 == 0) drop("TestStore/Body/ConfirmBtn");
    // The any_of keeps the list from being emptied when nothing leads on; Aim would then hit a
    // random pixel.
    if (OneIn(3) && std::ranges::any_of(targets_, LeadsOn)) std::erase_if(targets_, std::not_fn(LeadsOn));
  }

  void Check() {
    if (report_.actions % kActionsPerPicture == 0) Game().Draw();
    // Time in this run is added to that of the earlier ones: 300 seconds before the start and 20
    // since give 320.
    report_.seconds = secondsBeforeStart_ + Game().time.realNow;
    if (!Game().faults.List().empty()) throw std::runtime_error("Fault: " + Game().faults.List().front());
    if (!plan_.spoilsSaves) belongings_.Check(Game().Prefs());
    if (report_.seconds - arrivedAt_ > kLongestStay) throw std::runtime_error("No tap leads off the screen");
  }

  /// Of a few picked at random, the one that has been tapped least.
  Vec2 Aim(std::string_view verb) {
    if (targets_.empty()) return AnyPixel();
    const Target* target = &dice_.Pick(targets_);
    // Up to two rivals are drawn, and a tie keeps the earlier pick. Among targets tapped 5, 2 and
    // 0 times the last one wins.
    for (int others = dice_.Range(0, 3); others > 0; --others) {
      const Target& other = dice_.Pick(targets_);
      // Looking up a path also enters it in the map, so the report can list targets with 0 taps
      // that were only compared.
      if (report_.taps[other.path] < report_.taps[target->path]) target = &other;
    }
    ++report_.taps[target->path];
    Tell(fmt::format("{} {}", verb, target->path));
    return target->pixel;
  }

  void TapATarget() { driver_->Tap(Aim("tap")); }

  void TapTwice() {
    const Vec2 pixel = Aim("tap twice");
    driver_->Tap(pixel);
    driver_->Wait(dice_.Range(0.f, 0.2f));
    driver_->Tap(pixel);
  }

  // The targets are not collected again in between, so the second pixel is where that target was
  // before the first tap.
  void TapTwoTargets() {
    TapATarget();
    driver_->Tap(Aim("tap at once"));
  }

  void TapAnywhere() {
    const Vec2 pixel = AnyPixel();
    Tell(fmt::format("tap at {:.0f} {:.0f}", pixel.x, pixel.y));
    driver_->Tap(pixel);
  }

  void Drag() {
    const Vec2 from = Aim("drag");
    driver_->Drag(from, AnyPixel());
  }

  void Back() {
    Tell("back");
    driver_->Back();
  }

  void GoAway() {
    const double seconds = dice_.Pick(kAbsences);
    Tell(fmt::format("away {}", seconds));
    driver_->Away(seconds);
  }

  void Resize() {
    const Vec2 size = dice_.Pick(kWindowSizes);
    Tell(fmt::format("resize {}x{}", size.x, size.y));
    // The pixels in targets_ belong to the old size from here on. The next Act collects them anew
    // before a tap uses them.
    Game().View().SetWindowSize(size);
    driver_->Frame();
  }

  void Dawdle() {
    Tell("dawdle");
    driver_->Wait(dice_.Range(3.f, 30.f));
  }

  void FinishLevel() {
    if (!IsKitchen(driver_->ScreenName()) || !Game().FindAll<Popup>().empty()) return;
    if (Game().FindAll<MainGameController>().at(0)->HasEnded()) return;
    Tell("let the test player finish");
    if (!TestPlayer(*driver_).Play()) throw std::runtime_error("The level cannot be played to its end");
    ++report_.levelsFinished;
  }

  void MaybeRestart() {
    if (report_.seconds - arrivedAt_ < kLongestStayBeforeRestart) Restart();
  }

  void Restart() {
    const bool isKilled = OneIn(2);
    Tell(isKilled ? "kill and start" : "quit and start");
    if (!isKilled) driver_->Quit();
    // The last look at the old run, which Start destroys. It also brings report_.seconds up to
    // date, which Start takes as the base for the next run's time.
    Check();
    Start(driver_->Now() + std::chrono::seconds(std::lround(dice_.Pick(kAbsences))));
  }

  // The date is passed by value because Restart works it out from the driver that is destroyed
  // first thing here.
  void Start(DateTime date) {
    driver_.reset();
    secondsBeforeStart_ = report_.seconds;
    const Options options{.dataFolder = plan_.folder, .windowSize = dice_.Pick(kWindowSizes)};
    // Each start gets a seed of its own: with seed 7 the third start runs on 9.
    driver_.emplace(GameSetup{options, plan_.seed + report_.starts}, date);
    // Only the first start writes the starting save; later ones go on with what the folder holds.
    if (report_.starts++ == 0) WriteStartingSave(Game().Prefs(), plan_.save, dice_);
    // Connected anew for every Driver, since each brings its own screens. The time noted is that
    // of the last Check, so it can lag by one action.
    Game().Screens().changed.Connect(listener_, [this] { arrivedAt_ = report_.seconds; });
    if (plan_.spoilsSaves) return StartOnSpoiltSave();

    driver_->Wait(1);
    // As a publisher's list would, which the game as shipped never fetches.
    const int showsAds = OneIn(3);
    for (const keys::Name name :
         {keys::CanShowPopupAds, keys::CanShowPauseAds, keys::CanShowGameLossAds, keys::CanShowGameWinAds}) {
      Game().Prefs().SetInt(name, showsAds);
    }
  }

  void StartOnSpoiltSave() {
    // One time in four the save is left as it was, so damage from several starts can pile up.
    if (!OneIn(4)) WriteStartingSave(Game().Prefs(), StartingSave::MidCampaign, dice_);
    SpoilSave(Game().Prefs(), dice_);
    const std::vector<std::string> screens = driver_->Launched().Screens().Names();
    const int level = dice_.Range(0, kCampaignLevels), restaurant = RestaurantOfLevel(level);
    const std::string screen = OneIn(2) ? std::string(kMapScreen) : dice_.Pick(screens);
    Tell(fmt::format("spoil the save and open {}", screen));
    // For a kitchen the name only decides that a level is opened. Which one follows from the level
    // drawn above.
    if (IsKitchen(screen)) {
      driver_->OpenLevel(restaurant, LocalLevelIndex(restaurant, level));
    } else if (screen != kBootScreen) {
      driver_->Open(screen);
    }
  }

  const MonkeyPlan& plan_;
  Random dice_;
  // Declared before driver_, and so destroyed after it: PATH stays hidden for as long as a Driver
  // exists. listener_ likewise outlives the signal it is connected to.
  NoOtherPrograms noOtherPrograms_;
  struct : Referable {
  } listener_;
  std::optional<Driver> driver_;
  std::vector<Target> targets_;
  Belongings belongings_;
  MonkeyReport report_;
  std::deque<std::string> story_;
  double secondsBeforeStart_ = 0, arrivedAt_ = 0;
};

} // namespace

MonkeyReport LetMonkeyPlay(const MonkeyPlan& plan) {
  return Monkey(plan).Play();
}

} // namespace zestova
