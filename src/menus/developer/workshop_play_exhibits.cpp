// The workshop's cards for sound, input, effects and the player's services.

#include "data/audio/sfx_player.h"
#include "data/popups/popup_utilities.h"
#include "engine/behaviour.h"
#include "engine/draw/view.h"
#include "engine/kit/kit.h"
#include "engine/kit/ornaments.h"
#include "level/effects/level_effects.h"
#include "level/effects/particles_player.h"
#include "level/movers/customer_walk_test.h"
#include "menus/developer/workshop.h"
#include "services/notifications/my_local_notifications.h"
#include "services/prompts/appstore_handler.h"
#include "services/prompts/orv_controller.h"

namespace zestova::workshop {
namespace {

// The numbers in the actions follow the order of the two clips in the list, so the two must be
// changed together.
void BuildClipPlayer(Object& card) {
  auto& player = AddIcon(card, "SfxPlayer", "ui/sound")
                     .Add<SfxPlayer>(std::vector<std::string>{"effects/closing-bell", "effects/coin-collect"});
  AddActions(card, {{"Bell", [&player] { player.playSfx(0); }}, {"Coins", [&player] { player.playSfx(1); }}});
}

void BuildWalkTest(Object& card) {
  AddIcon(card, "Walker", "chef/face").Add<CustomerWalkTest>().speed = 200;
  AddHint(card, "Arrow keys walk her");
}

/// Switches off the walker and the clip player, whose cards come before it.
void BuildTouchBlocker(Object& card) {
  auto& blocker = AddIcon(card, "Blocker", "ui/lock").Add<DisableAllTouch>();
  // The card's parent holds all the cards, so paths from it start with an exhibit's name and go on
  // to an object that the exhibit added.
  const Object& cards = *card.Parent();
  blocker.ObjectToDisable.emplace_back(cards.Require("WalkTest/Walker"));
  // The buttons are found by their labels. Both cards must be complete by now, which the order in
  // PlayExhibits sees to.
  blocker.AllButtons = {cards.Require("ClipPlayer/Bell"), cards.Require("ClipPlayer/Coins")};
  // The card has no button that switches them back on.
  AddActions(card, {{"Block clips and walk", [&blocker] { blocker.DisableTouch(); }}});
}

void BuildEffects(Object& card) {
  const Object& pile = AddIcon(card, "Pile", "store/coins-2");
  // Works out the place at each press, turning the pile's canvas position into the world position
  // that the effects are given. The actions hold copies of this lambda, which outlive the
  // function; what it refers to is the pile object in the tree, not a local.
  const auto at = [&pile] { return pile.Game().View().CanvasToWorld(pile.CanvasPosition()); };
  AddActions(card, {{"Coin", [&card, at] { ShowFlyingCoin(card.Game(), at()); }},
                    {"Text", [&card, at] { ShowFloatingText(card.Game(), "+12", at()); }}});
}

void BuildParticles(Object& card) {
  AddIcon(card, "Gift", "ui/gift");
  // The emitter is told not to play when shown, so the card stays quiet until a button is pressed.
  // Each action captures its own copy of the player, because this local is gone by the time a
  // button is clicked.
  const ParticlesPlayer player{
      card.AddChild("Emitter", kExhibitAt)
          .Add<Particles>(ParticleStyle{.sprites = ConfettiSprites(),
                                        .colors = {kGold, Color::Hex(0xe2402f), Color::Hex(0x2f8fe2)},
                                        .rate = 20,
                                        .speed = {140, 260},
                                        .direction = {50, 130},
                                        .spin = {-200, 200},
                                        .gravity = {0, -400},
                                        .playsWhenShown = false})};
  AddActions(card, {{"Burst", [player] { player.ShowParticles(20); }},
                    {"Start", [player] { player.StartContinuousEmission(); }},
                    {"Stop", [player] { player.StopEmission(); }}});
}

void BuildPrompts(Object& card) {
  AddIcon(card, "Rate", "ui/like", -45);
  AddIcon(card, "NoAds", "ui/no-ads", 45);
  // Fetched once, while the card is built, so the controller has to exist before this screen does.
  // The reminders' card looks its service up at each press instead.
  OrvController& prompts = *card.Game().Instance<OrvController>();
  AddActions(card, {{"Loss", [&prompts] { prompts.DoGameoverOrv(); }},
                    {"Ads", [&prompts] { prompts.RemoveAds(); }},
                    {"Rate", [&prompts] { prompts.RewardedRateUs(); }}});
}

void BuildSocial(Object& card) {
  // The whole panel is spawned under the card and shrunk to three quarters, so that it fits the
  // space of an ordinary exhibit.
  Object& panel = card.Game().Spawn("SocialButtons", card).Place(kExhibitAt + Vec2(0, 2));
  panel.scale = Vec2(0.75f);
  auto& appStore = card.Add<AppstoreHandler>();
  // The second button calls the handler's closing step directly, so that it can be tried without a
  // visit to the store.
  AddActions(card, {{"App store", [&appStore] { appStore.OpenAppInStore(); }},
                    {"Closed", [&appStore] { appStore.appstoreClosed(); }}});
}

void BuildReminders(Object& card) {
  AddIcon(card, "Calendar", "ui/calendar");
  Run& run = card.Game();
  AddActions(card, {{"Daily", [&run] { run.Instance<MyLocalNotifications>()->SetDailyLocalNotif(); }},
                    {"Reward", [&run] { run.Instance<MyLocalNotifications>()->SetDailyRewardNotif(); }}});
}

} // namespace

// The order decides both the place in the grid and what a build function can find. ClipPlayer and
// WalkTest have to stay ahead of TouchBlocker, which requires objects on their cards. The names
// are used in lookups, while the titles are only shown.
std::vector<Exhibit> PlayExhibits() {
  return {{"ClipPlayer", "Clip player", BuildClipPlayer},       {"WalkTest", "Walk test", BuildWalkTest},
          {"TouchBlocker", "Touch blocker", BuildTouchBlocker}, {"Effects", "Coin and text", BuildEffects},
          {"Particles", "Particle player", BuildParticles},     {"Prompts", "Prompt controller", BuildPrompts},
          {"Social", "Social panel, store page", BuildSocial},  {"Reminders", "Reminders", BuildReminders}};
}

} // namespace zestova::workshop
