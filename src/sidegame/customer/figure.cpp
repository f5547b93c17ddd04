/*
 * Turns poses into animator states for the customer and switches the face and hands to match a
 * mood. AnimateFigure describes each state as a Pose, AddState spreads its keys over the joints,
 * and the blink track calls Wear as the state plays. Arriving leads to idle, and both departures
 * lead back to arriving, while idle, nervous and mad loop until another state is played.
 */
#include "sidegame/customer/figure.h"

#include "engine/behaviour.h"
#include "engine/motion/animator.h"

namespace zestova::sidegame {
namespace {

/// Off the widest screen.
constexpr float kAway = 560;
constexpr float kRestingShoulder = 13, kRestingElbow = -93;
constexpr std::string_view kArriving = "CharacterIArriving", kIdle = "CharacterIdle";

using Keys = std::vector<Keyframe>;

/// Every state keys every joint, so that any may follow any other.
struct Pose {
  Mood mood;
  Keys walk{{0, 0}}, hop{{0, 0}}, tilt{{0, 0}};
  // rightElbow copies the left keys unless it is given its own: the happy departure sets leftElbow
  // alone and moves both arms, while the nervous state sets rightElbow alone and leaves the left
  // at rest.
  Keys shoulders{{0, kRestingShoulder}}, leftElbow{{0, kRestingElbow}}, rightElbow = leftElbow;
  Keys blink{{0, 0}};
};

// Goes to `to` and back `times` times: Swing(0, 12, 0.15, 2) keys 0, 12, 0, 12, 0 at 0, 0.075,
// 0.15, 0.225 and 0.3 s. It ends where it began, so a loop shows no jump.
Keys Swing(float from, float to, float period, int times) {
  Keys keys{{0, from}};
  for (int half = 1; half <= 2 * times; ++half) keys.push_back({period * float(half) / 2, half % 2 ? to : from});
  return keys;
}

Animation& AddState(const Figure& figure, std::string_view name, const Pose& pose) {
  // The callback holds its own copy of the figure, because the builder's is gone by the time the
  // state plays.
  return figure.root->Require<Animator>()
      .State(name)
      .Track([figure, mood = pose.mood](float blink) { figure.Wear(mood, blink > 0); }, pose.blink)
      .Track(*figure.root, Property::OffsetX, pose.walk)
      .Track(*figure.root, Property::OffsetY, pose.hop)
      .Track(*figure.head, Property::Rotation, pose.tilt)
      .Track(*figure.backHair, Property::Rotation, pose.tilt)
      .Track(*figure.shoulders[0], Property::Rotation, pose.shoulders)
      .Track(*figure.shoulders[1], Property::Rotation, pose.shoulders)
      .Track(*figure.elbows[0], Property::Rotation, pose.leftElbow)
      .Track(*figure.elbows[1], Property::Rotation, pose.rightElbow);
}

} // namespace

void Figure::Wear(Mood mood, bool blinking) const {
  const bool mad = mood == Mood::Mad, shut = blinking || mood == Mood::Happy;
  for (int side : {0, 1}) {
    openEyes[side]->Show(!mad && !shut);
    closedEyes[side]->Show(shut);
    madEyes[side]->Show(mad);
    brows[side]->rotation = mad ? 26 : mood == Mood::Nervous ? -20 : 0;
    brows[side]->flourish.offset.y = mad ? -16 : 0;
    hands[side]->Show(!mad);
    fists[side]->Show(mad);
    handShadows[side]->Show(mood == Mood::Content || mood == Mood::Nervous);
  }
  for (int each = 0; each < int(mouths.size()); ++each) {
    mouths[each]->Show(each == int(mood));
    if (marks[each]) marks[each]->Show(each == int(mood));
  }
  // Wear takes the steam away but does not turn it on.
  if (!mad) steam->Hide();
}

void AnimateFigure(const Figure& figure) {
  figure.root->Add<Animator>();
  // Off screen from the start, where the first arrival begins.
  figure.root->flourish.offset.x = kAway;
  AddState(figure, kArriving,
           {.mood = Mood::Content,
            .walk = {{0, kAway}, {0.3f, 0, Ease::Out}},
            .hop = Swing(0, 12, 0.15f, 2),
            .tilt = {{0, -6}, {0.3f, 3}}})
      .Then(std::string(kIdle));
  // Two hops of 1.4 s and one tilt of 2.8 s end together, so the loop is seamless. The eyes are
  // shut from 1.7 to 1.82 s.
  AddState(figure, kIdle,
           {.mood = Mood::Content,
            .hop = Swing(0, -3, 1.4f, 2),
            .tilt = Swing(3, -3, 2.8f, 1),
            .blink = {{0, 0}, {1.7f, 1, Ease::Hold}, {1.82f, 0, Ease::Hold}}})
      .Loop();
  AddState(figure, "CharacterNervous",
           {.mood = Mood::Nervous, .tilt = Swing(5, -5, 1.2f, 1), .rightElbow = Swing(kRestingElbow, -116, 0.3f, 4)})
      .Loop();

  Pose mad{.mood = Mood::Mad,
           .hop = Swing(0, 5, 0.32f, 1),
           .tilt = Swing(-2, 2, 0.16f, 2),
           .shoulders = Swing(20, 32, 0.32f, 1),
           .leftElbow = Swing(-170, -215, 0.32f, 1),
           .rightElbow = Swing(-215, -170, 0.32f, 1)};
  AddState(figure, "CharacterMad", mad).Loop();
  // Each stays out of sight until the figure has been dressed as the next customer.
  mad.walk = {{0.2f, 0}, {0.55f, kAway, Ease::In}, {0.68f, kAway}};
  AddState(figure, "CharacterMadDeparting", mad).Then(std::string(kArriving));
  AddState(figure, "CharacterHappyDeparting",
           {.mood = Mood::Happy,
            .walk = {{0.7f, 0}, {1.1f, kAway, Ease::In}, {1.36f, kAway}},
            .hop = Swing(0, 18, 0.35f, 3),
            .tilt = Swing(-5, 5, 0.5f, 2),
            .shoulders = {{0, kRestingShoulder}, {0.15f, 34}},
            .leftElbow = Swing(-205, -240, 0.35f, 3)})
      .Then(std::string(kArriving));
}

} // namespace zestova::sidegame
