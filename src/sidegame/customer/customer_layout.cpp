/*
 * Builds the customer out of nested pictures and joints, then gives the result its animations and
 * its wardrobe. FigureBuilder fills two records side by side: Figure, with the joints and features
 * that AnimateFigure moves and shows, and the slots, with the pictures that CharacterChanger
 * dresses. The slot pictures start out empty and get their sprites when ChangeCharacter is called.
 * Left parts are right parts under a mirrored parent, so both sides share one set of positions.
 */
#include "engine/draw/particles.h"
#include "sidegame/customer/character_changer.h"
#include "sidegame/customer/figure.h"
#include "sidegame/popups/diner_look.h"

namespace zestova::sidegame {
namespace {

/// The rig is measured in the pixels of its sheet, which is baked 1.35 times as large.
constexpr float kUnit = 1.35f * 750 / 1080;
// The elbow is measured from the shoulder and the wrist from the elbow. Positions are multiplied
// by kUnit, which is 0.9375, so a head height of 220 becomes 206.25.
constexpr Vec2 kHeadAt{0, 220}, kShoulderAt{80, 96}, kElbowAt{0, -98}, kWristAt{0, -64};
constexpr Vec2 kEyeAt{36, 0}, kBrowAt{38, 39};

// Does its whole work in the constructor; afterwards `figure` and `slots` are ready to be taken.
class FigureBuilder {
public:
  Figure figure;
  std::vector<CharacterChanger::Slot> slots;

  explicit FigureBuilder(Object& root) {
    figure.root = root;
    AddSlot(root, "shadowBig", "whiteCircle", {0, -10}).scale = Vec2(3);
    figure.backHair = AddSlot(root, "downAccessory", "downAccessory", kHeadAt);
    AddSlot(root, "legLeft", "leg", {-34, -40});
    AddSlot(root, "legRight", "leg", {34, -40});
    AddSlot(root, "body", "body");
    AddSlot(root, "neck", "neck");
    AddHead(root);
    AddArm(root, 0, "Left");
    AddArm(root, 1, "Right");
  }

private:
  // The picture name must be a key in every look, since ChangeCharacter looks it up with at(),
  // which throws on a missing one.
  Object& AddSlot(Object& parent, std::string name, std::string picture, Vec2 at = {}) {
    Image& image = Named(AddImage(parent, "", at * kUnit), std::move(name));
    slots.push_back({image, std::move(picture)});
    return image.Self();
  }

  /// Both sides are built as the right one; the left is its mirror image.
  static Object& AddSide(Object& parent, int side, std::string name) {
    Object& half = parent.AddChild(std::move(name));
    half.scale.x = side == 0 ? -1 : 1;
    return half;
  }

  void AddEye(Object& head, int side, const std::string& name) {
    Object& half = AddSide(head, side, "Eye" + name);
    Object& open = half.AddChild("Normal", kEyeAt * kUnit);
    AddSlot(open, "Eye" + name + "WhiteNormal", "eyeWhiteNormal");
    // Mirrored back, so that both eyes catch the same light.
    AddSlot(open, "EyeBall" + name + "Normal", "eyeBall", {-1, -2}).scale = half.scale;
    AddSlot(open, "Eye" + name + "OutlineNormal", "eyeOutlineNormal");
    AddSlot(open, "EyeClosed" + name + "1Normal", "eyeLidOpen");
    figure.openEyes[side] = open;
    figure.closedEyes[side] = AddSlot(half, "EyeClosed" + name + "2Normal", "eyeLidClosed", kEyeAt);

    Object& mad = half.AddChild("Mad", kEyeAt * kUnit);
    AddSlot(mad, "Eye" + name + "WhiteMad", "eyeWhiteMad");
    AddSlot(mad, "EyeBall" + name + "Mad", "eyeBall", {-1, -6}).scale = half.scale * 0.74f;
    AddSlot(mad, "Eye" + name + "OutlineMad", "eyeOutlineMad");
    AddSlot(mad, "EyeBag" + name + "Mad", "eyeBag");
    figure.madEyes[side] = mad;
    figure.brows[side] = AddSlot(half, "EyeBrow" + name + "Mad", "eyeBrown", kBrowAt);
  }

  void AddHead(Object& root) {
    Object& head = root.AddChild("HeadBG", kHeadAt * kUnit);
    figure.head = head;
    AddSlot(head, "head", "head");
    // The anger mark hangs from the flush, so showing or hiding the flush handles both.
    Object& flush = AddImage(head, "diner-guests/flush").Self();
    AddImage(flush, "diner-guests/anger", Vec2(-112, 100) * kUnit).Self().position.z = -1;
    AddEye(head, 0, "Left");
    AddEye(head, 1, "Right");
    int mood = 0;
    // Same order as Mood, because Wear picks the mouth by the mood's number.
    for (const char* mouth : {"mouthNormal", "mouthSad", "mouthMad", "mouthHappy"}) {
      figure.mouths[mood++] = AddSlot(head, mouth, mouth);
    }
    AddSlot(head, "nose", "nose");
    AddSlot(head, "upAccessory", "upAccessory");
    // By mood as well: none for Content, then sweat, flush and hearts.
    figure.marks = {nullptr, AddImage(head, "diner-guests/sweat", Vec2(72, 34) * kUnit).Self(), flush,
                    AddImage(head, "diner-guests/hearts").Self()};

    figure.steam = head.AddChild("ParticlesHolder").Hide();
    // 25 and 155 add up to 180, so the two jets mirror each other.
    AddSteam("SmokeParticleRight", 95, 25);
    AddSteam("SmokeParticleLeft", -95, 155);
  }

  void AddSteam(std::string name, float x, float direction) {
    figure.steam->AddChild(std::move(name), {x, -8})
        .Add<Particles>(ParticleStyle{.sprites = {"ui/smoke-puff"},
                                      .rate = 9,
                                      .life = {0.5f, 0.7f},
                                      .speed = {90, 130},
                                      .direction = {direction - 12, direction + 12},
                                      .gravity = {0, 160},
                                      .startScale = 0.3f,
                                      .endScale = 0.9f});
  }

  void AddArm(Object& root, int side, const std::string& name) {
    Object& half = AddSide(root, side, "Arm" + name);
    half.position.z = -1;
    Object& shadow = AddSlot(half, "shadowSmall" + name, "whiteCircle", {62, -26});
    shadow.scale = Vec2(1.7f);
    shadow.position.z = 0.5f;
    figure.handShadows[side] = shadow;
    figure.shoulders[side] = AddSlot(half, "upperArm" + name, "upperArm", kShoulderAt);
    // A child of the upper arm, so turning the shoulder carries the forearm and the hand along.
    Object& elbow = figure.shoulders[side]->AddChild("Elbow", kElbowAt * kUnit);
    figure.elbows[side] = elbow;
    // This hand lies under the forearm and the second one over it; they share the wrist, and Wear
    // shows one at a time.
    figure.hands[side] = AddSlot(elbow, "hand" + name, "fist1", kWristAt);
    AddSlot(elbow, "lowerArm" + name, "lowerArm");
    figure.fists[side] = AddSlot(elbow, "hand" + name + "2", "fist2", kWristAt);
  }
};

} // namespace

Customer AddCustomer(Object& parent, Vec2 at) {
  Object& holder = parent.AddChild("CharacterHolder", at);
  Object& root = holder.AddChild("AnimationHolder");
  FigureBuilder builder(root);
  // Must run before Require, as it adds the animator to the root.
  AnimateFigure(builder.figure);
  return {holder.Add<CharacterChanger>(std::move(builder.slots)), root.Require<Animator>(), builder.figure.steam};
}

} // namespace zestova::sidegame
