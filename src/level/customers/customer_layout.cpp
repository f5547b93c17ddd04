/*
 * Builds the cast of a level from customers.json, one hidden figure per entry, and returns handles
 * to their controllers in file order. AddCustomers creates the controller first, because the
 * animation, the candy rain and the murmurs are all built with a reference to it, and then fills
 * in its parts. AddLooks nests the drawn pieces as Body, Pose and Head, so breathing, gestures and
 * head movement sit on separate objects and add up. The gesture table supplies the numbers for the
 * looping animator states.
 */
#include "level/customers/customer_layout.h"

#include "engine/audio/audio_source.h"
#include "engine/core/json_asset.h"
#include "engine/kit/kit.h"
#include "engine/motion/animator.h"
#include "level/controller/main_game_controller.h"
#include "level/customers/customer_animation.h"
#include "level/customers/customer_controller.h"
#include "level/customers/customer_voice.h"
#include "level/customers/order_bubble.h"
#include "level/effects/falling_candy.h"
#include "level/effects/spotlight.h"
#include "level/seats.h"
#include "level/world_layers.h"

#include <nlohmann/json.hpp>

namespace zestova {

// The words that "voice" may hold in customers.json. With this macro an unknown word raises no
// error but reads as the first pair, so the order of the pairs matters.
NLOHMANN_JSON_SERIALIZE_ENUM(VoiceGroup, {{VoiceGroup::Man, "male"},
                                          {VoiceGroup::Woman, "female"},
                                          {VoiceGroup::Boy, "boy"},
                                          {VoiceGroup::Girl, "girl"}})

namespace {

constexpr float kPixel = kWorldUnitsPerArtPixel;
constexpr Vec2 kSpotlightAt = ArtStep(0, -165);
constexpr float kSpotlightDiameter = 4.8f;

/// How one state of a figure moves, over and over. Lengths are in art pixels.
struct Gesture {
  std::string_view state;
  // Completes the art name: "sad" for a figure called name loads customers/name-sad into the head.
  std::string_view face;
  float seconds;
  float swayDegrees;
  float hop;
  // Positive lowers the head and negative lifts it, the reverse of hop; AddGestures flips the
  // sign.
  float headDrop;
  float headShake;
};
// Back hair is part of the body, so the head never strays more than four pixels from it.
constexpr Gesture kGestures[] = {
    {"Walk", "content", 1.256f, 2.5f, 0, 0, 0},
    {"PlayIdeal", "content", 3.6f, 0.7f, 0, 1.5f, 1.5f},
    {"PlaySad", "sad", 4.2f, 1.1f, -3, 4, 0},
    {"PlayAngry", "angry", 0.32f, 0.35f, 0, 0, 2.5f},
    {"PlayCollect", "delighted", 0.75f, 1.8f, 13, -2, 0},
};

// One sway to each side, starting and ending at rest so that the loop has no jump. Walk, with
// 1.256 seconds and 2.5 degrees, peaks at 0.314 s, passes to the other side by 0.942 s and is
// upright again at 1.256 s.
std::vector<Keyframe> SideToSide(float seconds, float reach) {
  return {{0, 0}, {seconds * 0.25f, reach, Ease::Out}, {seconds * 0.75f, -reach}, {seconds, 0, Ease::In}};
}

// Two moves in the same direction per cycle. Their peaks fall at a quarter and three quarters, the
// moments at which SideToSide reaches its two ends, so a hop goes with each sway.
std::vector<Keyframe> TwoBounces(float seconds, float reach) {
  return {{0, 0}, {seconds * 0.25f, reach}, {seconds * 0.5f, 0}, {seconds * 0.75f, reach}, {seconds, 0}};
}

Animator& AddGestures(Object& pose, Image& head, const std::string& art) {
  auto& animator = pose.Add<Animator>();
  for (const Gesture& gesture : kGestures) {
    animator.State(gesture.state)
        .Frames(head, {art + std::string(gesture.face)}, gesture.seconds)
        .Track(pose, Property::Rotation, SideToSide(gesture.seconds, gesture.swayDegrees))
        .Track(pose, Property::OffsetY, TwoBounces(gesture.seconds, gesture.hop * kPixel))
        .Track(head.Self(), Property::OffsetY, TwoBounces(gesture.seconds, -gesture.headDrop * kPixel))
        .Track(head.Self(), Property::OffsetX, SideToSide(gesture.seconds, gesture.headShake * kPixel))
        .Loop();
  }
  return animator;
}

CustomerAnimation& AddLooks(CustomerController& customer, const std::string& name, float breathPhase) {
  const std::string art = "customers/" + name + "-";
  Object& body = customer.Self().AddChild("Body");
  // Breathing goes on Body and the gestures on its child Pose, so neither has to write to the
  // other's object.
  body.Add<CharBreathing>(breathPhase);

  Object& pose = body.AddChild("Pose");
  AddImage(pose, art + "body");
  Object& armsDown = AddImage(pose, art + "arms-down").Self();
  auto& head = pose.AddChild("Head").Add<Image>(art + "content");
  Object& armsOnCounter = AddImage(pose, art + "arms").Self();
  armsOnCounter.layer = layer::kOnCounter;

  return customer.Self().Add<CustomerAnimation>(
      CustomerAnimation::Parts{customer, AddGestures(pose, head, art), body, armsOnCounter, armsDown});
}

} // namespace

std::vector<Handle<CustomerController>> AddCustomers(Object& world, MainGameController& controller) {
  Object& holder = world.AddChild("Customers");
  std::vector<Handle<CustomerController>> customers;
  for (const nlohmann::json& entry : ReadJsonAsset("customers.json")) {
    // A missing "name" or "voice" makes at() throw, so an incomplete entry stops the loading
    // instead of giving a half-built figure.
    const std::string name = entry.at("name");
    const VoiceGroup voice = entry.at("voice");

    // Hidden before the controller is added, since showing a figure is what begins a visit.
    Object& figure = holder.AddChild(name).Hide();
    figure.tag = CustomerController::kTag;
    auto& customer = figure.Add<CustomerController>();
    // Braced initializers run from top to bottom, so the children are added in this order. The
    // breath phase is the number of customers finished so far: 0 for the first figure, 1 for the
    // second.
    customer.parts = {.gameController = controller,
                      .requestBubble = AddOrderBubble(figure),
                      .animation = AddLooks(customer, name, float(customers.size())),
                      .voice = figure.Add<CustomerVoice>(voice),
                      .candyRain = figure.Add<FallingCandyMain>(customer),
                      .blackImg = AddSpotlight(figure, "BlackImg", kSpotlightAt, kSpotlightDiameter)};

    Object& murmur = figure.AddChild("Murmur");
    murmur.Add<CustomerSoundsManager>(customer, murmur.Add<AudioSource>(), voice);
    customers.emplace_back(customer);
  }
  return customers;
}

} // namespace zestova
