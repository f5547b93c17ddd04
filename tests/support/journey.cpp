/*
 * Lets a test play the game in its own process by naming what it sees on the screen. Nearly every
 * step goes through Drive(), which launches the game if none runs, so even a question about the
 * screen can start it. Targets are resolved afresh from the current scene, either to the topmost
 * match or to a sighting that a tap reaches. Between two runs the save is held by Idle and the
 * clock by date_, and both are handed over when a game starts or ends. Steps that fail end in
 * GiveUp, which throws.
 */
#include "support/journey.h"

#include "data/loading/loading_script.h"
#include "drive/driver.h"
#include "drive/look.h"
#include "engine/draw/stage.h"
#include "engine/draw/text.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "engine/scene/screens.h"
#include "engine/widgets/button.h"

#include <fmt/core.h>

namespace zestova {
namespace {

constexpr double kTapPatience = 1;
/// The overlay fills its bar in a second, then fades.
constexpr double kOverlayPatience = 3;
constexpr std::string_view kEmptyScreen = "Empty";

// The leading slash makes a match by ending cover whole names: "OkBtn" fits "Bg/OkBtn", but "Btn"
// does not, as "/Bg/OkBtn" does not end with "/Btn".
std::string Unmarked(std::string path) {
  constexpr std::string_view kMark = "(copy)";
  for (std::size_t at; (at = path.find(kMark)) != path.npos;) path.erase(at, kMark.size());
  return "/" + path;
}

/// A screen that has just opened lies under its own loading overlay until that lifts.
bool IsUnderItsOverlay(const Run& run) {
  // Only direct children of the canvas are examined, so an overlay nested deeper is not noticed.
  for (const Object* child : run.Canvas().Children()) {
    const LoadingScript* overlay = child->Get<LoadingScript>();
    if (overlay && child->IsShown() && !overlay->allowLoadingScene) return true;
  }
  return false;
}

// The text must equal the target exactly, copy marks included, while paths are compared with the
// marks removed on both sides.
bool Matches(const Object& object, std::string_view target) {
  const Text* text = object.Get<Text>();
  if (text && text->IsActive() && text->Get() == target) return true;
  return Unmarked(object.Path()).ends_with(Unmarked(std::string(target)));
}

// Climbs the parents until it meets `outer` or runs out of them. An object counts as within
// itself, and null is within nothing.
bool IsWithin(const Object* object, const Object& outer) {
  return object && (object == &outer || IsWithin(object->Parent(), outer));
}

/// Back to front.
std::vector<Object*> AllMatching(Run& run, std::string_view target) {
  Stage stage;
  stage.Arrange(run);
  std::vector<Object*> matches;
  for (const Placed& placed : stage.BackToFront()) {
    if (Matches(*placed.object, target)) matches.push_back(placed.object);
  }
  return matches;
}

/// A match is reached through its own tap area, one inside it, or the one that it is a label or a picture of.
std::optional<Sighting> Reachable(Run& run, std::string_view target) {
  const std::vector<Object*> matches = AllMatching(run, target);
  if (matches.empty()) return std::nullopt;
  const std::vector<Sighting> sightings = Look(run);
  // Matches come back to front, so going through them in reverse tries the topmost first and falls
  // back to those below it.
  for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
    const TapArea* holder = (*match)->GetInParents<TapArea>();
    // A tap area that takes drags or fills its parent is no button around a label. Counting it
    // would make everything lying in it look tappable.
    const bool isLabel = holder && !holder->TakesDrags() && !holder->Self().fillsParent;
    for (const Sighting& seen : sightings) {
      if (!IsWithin(seen.object, **match)) continue;
      if (seen.reached == seen.object || (isLabel && seen.reached == &holder->Self())) return seen;
      // What lies over the middle of a tap area is not got round by tapping one of its corners.
      if (seen.object == *match && (*match)->Get<TapArea>()) break;
    }
  }
  return std::nullopt;
}

/// A button in a popup that is still opening would move away between the press and the release.
bool IsSpringingIn(const Object& object) {
  // Without a popup around the object, or an animator on that popup, there is nothing to wait for.
  const Popup* popup = object.GetInParents<Popup>();
  const Animator* animator = popup ? popup->Self().Get<Animator>() : nullptr;
  return animator && animator->IsPlaying();
}

// Searches depth first, in the order of the children, and skips a hidden object with all that is
// in it.
const Text* FirstText(const Object& object) {
  if (!object.IsShown()) return nullptr;
  if (const Text* text = object.Get<Text>()) return text;
  for (const Object* child : object.Children()) {
    if (const Text* text = FirstText(*child)) return text;
  }
  return nullptr;
}

} // namespace

/// The save between two runs.
struct Journey::Idle {
  // The store points to the file, so the file must be declared first: it is then built before the
  // store and destroyed after it. The destructor's body commits while both still exist.
  explicit Idle(const std::filesystem::path& folder) : file(folder) {}
  ~Idle() { prefs.Commit(); }

  SaveFile file;
  SaveStore prefs{&file};
};

Journey::Journey() : date_(kDriverDate) {}

Journey::~Journey() {
  Quit();
}

void Journey::SetDate(std::string_view iso) {
  // Must come before the new date is set, because ending a game copies its clock into date_ and
  // would overwrite it.
  Quit();
  date_ = ParseIso(iso).value();
}

DateTime Journey::Now() const {
  return driver_ ? driver_->Now() : date_;
}

// Gives the running game's own store if there is one. Otherwise it opens the save on disk, and
// that store lasts until Drive() or Kill() drops it, which leaves earlier references dangling.
SaveStore& Journey::Prefs() {
  if (driver_) return driver_->CurrentRun().Prefs();
  if (!idle_) idle_ = std::make_unique<Idle>(DataFolder());
  return idle_->prefs;
}

Driver& Journey::Drive() {
  if (driver_) return *driver_;
  // Dropping the idle save commits what the test wrote to it, so this must precede the making of
  // the driver, which works on the same folder.
  idle_.reset();
  const auto installServices = [this](Run& run, Platform& platform) {
    platform.config = config;
    if (desktopServices) return InstallDesktopServices(run, platform);
    InstallScriptedServices(run, platform, script);
  };
  const Options options{.dataFolder = DataFolder(), .windowSize = windowSize, .testing = testingSwitch};
  driver_ = std::make_unique<Driver>(GameSetup{options, seed, installServices}, date_);
  driver_->Launched();
  return *driver_;
}

Run& Journey::Game() {
  return Drive().CurrentRun();
}

// With no game running there is nothing to store, and the answer is true. Kill() follows even when
// the driver's quit reports failure, so no game runs afterwards.
bool Journey::Quit() {
  const bool savedAll = !driver_ || driver_->Quit();
  Kill();
  return savedAll;
}

void Journey::Kill() {
  idle_.reset();
  if (!driver_) return;
  // The faults and the clock belong to the driver, so both are taken before it is destroyed.
  for (const std::string& fault : driver_->CurrentRun().faults.List()) ADD_FAILURE() << "Fault: " << fault;
  date_ = driver_->Now();
  driver_.reset();
}

void Journey::Restart(double secondsLater) {
  Quit();
  // Added after Quit(), which has just brought date_ up to the game's clock. Fractions are cut
  // off: 1.9 adds one second.
  date_ += std::chrono::seconds(std::int64_t(secondsLater));
  Launch();
}

void Journey::Open(std::string_view screen) {
  Drive().Open(screen);
}

void Journey::OpenEmptyScreen() {
  Screens& screens = Game().Screens();
  // Every launch brings a new run, so the screen is registered when first needed in it, and not
  // twice.
  if (!screens.Has(kEmptyScreen)) screens.Register(std::string(kEmptyScreen), {[](Run&) {}});
  Open(kEmptyScreen);
}

void Journey::Level(int restaurant, int level) {
  Drive().OpenLevel(restaurant, level);
}

LevelOutcome Journey::Autoplay(Pace pace) {
  const std::optional<LevelOutcome> outcome = TestPlayer(Drive(), pace).Play();
  if (!outcome) GiveUp("The level never ended");
  return *outcome;
}

std::string Journey::Screen() {
  return std::string(Drive().ScreenName());
}

void Journey::Frame() {
  Drive().Frame();
}

void Journey::Wait(double seconds) {
  Drive().Wait(seconds);
}

void Journey::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
  if (!Drive().WaitUntil(condition, limitSeconds)) GiveUp(fmt::format("Waited {} s in vain", limitSeconds));
}

void Journey::WaitUntilShown(std::string_view target, double limitSeconds) {
  if (!Drive().WaitUntil([&] { return Shown(target); }, limitSeconds)) GiveUp(fmt::format("'{}' never showed", target));
}

void Journey::WaitUntilGone(std::string_view target, double limitSeconds) {
  if (!Drive().WaitUntil([&] { return !Shown(target); }, limitSeconds)) GiveUp(fmt::format("'{}' never went", target));
}

void Journey::WaitForScreen(std::string_view screen, double limitSeconds) {
  if (!Drive().WaitUntil([&] { return Screen() == screen; }, limitSeconds))
    GiveUp(fmt::format("'{}' never opened", screen));
  WaitForOverlayToLift();
}

void Journey::WaitForOverlayToLift() {
  if (!Drive().WaitUntil([&] { return !IsUnderItsOverlay(Game()); }, kOverlayPatience))
    GiveUp(fmt::format("'{}' stays under its loading overlay", Screen()));
}

void Journey::Away(double seconds) {
  Drive().Away(seconds);
}

void Journey::Tap(std::string_view target) {
  WaitForOverlayToLift();
  std::optional<Sighting> seen;
  // Looks afresh at each try, and leaves the last sighting in `seen` for use after the wait.
  const auto isReady = [&] {
    seen = Reachable(Game(), target);
    return seen && !IsSpringingIn(*seen->object);
  };
  // When patience runs out, a target that was seen is tapped even though its popup still moves;
  // only one that no tap reaches gives up.
  if (!Drive().WaitUntil(isReady, kTapPatience) && !seen) {
    GiveUp(fmt::format("'{}' is {}", target, Shown(target) ? "shown, but no tap reaches it" : "not shown"));
  }
  TapAt(seen->rect.Centre());
}

void Journey::TapOver(std::string_view target) {
  TapAt(CentreOf(target));
}

void Journey::TapAt(Vec2 pixel) {
  Drive().Tap(pixel);
}

void Journey::Drag(Vec2 fromPixel, Vec2 toPixel) {
  Drive().Drag(fromPixel, toPixel);
}

void Journey::Back() {
  Drive().Back();
}

Object* Journey::Find(std::string_view target) {
  const std::vector<Object*> matches = AllMatching(Game(), target);
  return matches.empty() ? nullptr : matches.back();
}

Object& Journey::Require(std::string_view target) {
  Object* found = Find(target);
  if (!found) GiveUp(fmt::format("'{}' is not shown", target));
  return *found;
}

// Judges the present moment, without the waiting that Tap() does. A tap area that has no Button on
// it counts as tappable.
bool Journey::CanTap(std::string_view target) {
  const std::optional<Sighting> seen = Reachable(Game(), target);
  const Button* button = seen ? seen->reached->Get<Button>() : nullptr;
  return seen && (!button || button->IsInteractable());
}

std::string Journey::TextOf(std::string_view target) {
  const Text* text = FirstText(Require(target));
  if (!text) GiveUp(fmt::format("'{}' shows no text", target));
  return text->Get();
}

Vec2 Journey::CentreOf(std::string_view target) {
  const Object& object = Require(target);
  // Any sighting within the object will do, even if something else would receive the tap, which is
  // what TapOver() relies on.
  for (const Sighting& seen : Look(Game())) {
    if (IsWithin(seen.object, object)) return seen.rect.Centre();
  }
  GiveUp(fmt::format("'{}' is out of view", target));
}

void Journey::Shot(const std::filesystem::path& file) {
  Drive().Shot(file);
}

void Journey::GiveUp(const std::string& what) {
  std::string message = fmt::format("{}. On screen '{}' a tap can reach:", what, Screen());
  for (const Sighting& seen : Look(Game())) {
    // Keeps only what would receive its own tap, leaving out whatever is covered.
    if (seen.reached == seen.object) message += "\n  " + seen.object->Path();
  }
  throw std::runtime_error(message);
}

} // namespace zestova
