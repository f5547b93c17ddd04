// The workshop's cards for loading, fitting and drawing.

#include "data/campaign/selection.h"
#include "data/fitting/fitters.h"
#include "data/fitting/mesh_combiner.h"
#include "data/game_data.h"
#include "data/loading/loading_screen.h"
#include "data/popups/popup_anim.h"
#include "data/screen_names.h"
#include "engine/behaviour.h"
#include "engine/draw/art.h"
#include "engine/kit/kit.h"
#include "menus/developer/probes.h"
#include "menus/developer/workshop.h"

#include <cmath>

namespace zestova::workshop {
namespace {

// The loader gets its image, its five frames and the screen to load while it is still hidden.
// Showing it is all that the button does.
void BuildFrameLoader(Object& card) {
  std::vector<std::string> pictures;
  for (int frame = 0; frame < 5; ++frame) pictures.push_back(Key("Restaurant-6/glass-", frame));
  Image& glass = AddIcon(card, "Anim", "Restaurant-6/glass-empty").Require<Image>();
  Object& loader = card.AddChild("LoadingScreen").Hide();
  loader.Add<LoadingScreen>(glass, pictures).EnableLoadingScreen(kMainMenuScreen);
  AddActions(card, {{"Load main menu", [&loader] { loader.Show(); }}});
}

void BuildFitters(Object& card) {
  // Brings the star to about its own size in a 16:9 window.
  constexpr float kScaleValue = 560'000;
  // The two fitters stand side by side so that their answers to a change of window shape can be
  // compared.
  AddIcon(card, "PowerFitter", "ui/star", -50).Add<PowerFitter>(card.Game().Canvas()).defScaleValue = kScaleValue;
  AddIcon(card, "ScreenScale", "ui/coin", 50).Add<ScreenScale>();
  AddHint(card, "4:3 squashes the coin, not the star");
}

void BuildSorting(Object& card) {
  // The icons are 72 wide and their centres 36 apart, so they overlap by half. Without that
  // overlap the sorting order, 2 against 1, would not be seen.
  AddIcon(card, "Front", "ui/gem", -18).Add<SetSortingLayer>("Canvas", 2);
  AddIcon(card, "Behind", "ui/heart", 18).Add<SetSortingLayer>("Canvas", 1);
  AddHint(card, "The gem is added first, yet lies on top");
}

void BuildRestaurantPicture(Object& card) {
  std::vector<std::string> pictures;
  // One picture per restaurant, in unlock order and not by id, so that a place in this list and a
  // place in the unlock order mean the same restaurant. The order must not be empty, since the
  // first picture is used at once.
  for (const int id : GameData::restaurantUnlockOrder) pictures.push_back(Key("map/building-", id));
  Object& picture = AddIcon(card, "Picture", pictures.front());
  picture.size = Vec2(88);
  picture.Add<NewBGsetting>(picture.Require<Image>(), pictures);
  AddActions(card, {{"Next restaurant", [&picture] {
                       auto& selection = picture.Game().Shared<Selection>();
                       const auto& order = GameData::restaurantUnlockOrder;
                       // The index counts places in the unlock order, while the call takes the id
                       // found at that place. The remainder wraps round: with six restaurants,
                       // index 5 leads back to place 0.
                       selection.ChooseRestaurant(order[(selection.resIndex + 1) % order.size()]);
                       // Nothing else here tells the picture of the new choice, so it is shown
                       // afresh.
                       picture.Hide().Show();
                     }}});
}

void BuildMarks(Object& card) {
  // Hidden until its four fields are filled in below, so that it is not shown with empty ones.
  Object& mover = card.AddChild("Mover").Hide();
  auto& marks = mover.Add<juggadGenuine>();
  // The marks stand on the right, at 68; the star starts at -68 and the text in the middle, so a
  // move of either can be seen.
  marks.HolderTarget = AddIcon(card, "HolderMark", "ui/star-empty", 68);
  marks.TargetTextTarget = card.AddChild("TextMark", kExhibitAt + Vec2(68, 0));
  marks.Holder = AddIcon(card, "Holder", "ui/star", -68);
  marks.TargetText = AddLabel(card, "12", kExhibitAt, 26).Self();
  card.Add<Testing>();
  auto& nudger = card.Add<BleBleBle>();
  nudger.target = marks.Holder;
  // Hiding first makes the second and later presses count too, when the mover is already shown.
  // Nudge acts on the same star that Move is given.
  AddActions(card, {{"Move", [&mover] { mover.Hide().Show(); }}, {"Nudge", [&nudger] { nudger.Bleh(); }}});
}

// Weaves a checked cloth of 4-pixel stripes. Eight stripes fit into 32 pixels, so the pattern also
// repeats without a seam.
Pixels Gingham(Color dye) {
  constexpr int kSide = 32, kStripe = 4;
  Pixels cloth(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Counts the dyed stripes that cross at the pixel, in whole numbers until the final halving:
      // (0, 0) has none and stays white, (4, 0) has one and gets half the dye, (4, 4) has two and
      // gets all of it.
      const float strength = float(x / kStripe % 2 + y / kStripe % 2) / 2;
      std::uint8_t* pixel = cloth.At(x, y);
      // Writes four bytes per pixel in the order red, green, blue, alpha, each running from white
      // towards the dye. A channel of 0.5 at half strength gives 0.75, stored as 191.
      for (const float channel : {dye.r, dye.g, dye.b, dye.a})
        *pixel++ = std::uint8_t(255 * std::lerp(1.f, channel, strength));
    }
  }
  return cloth;
}

void BuildCombiner(Object& card) {
  constexpr std::array kDyes{Color::Hex(0xe2402f), Color::Hex(0x2f8fe2), Color::Hex(0x4caf32)};
  constexpr float kHalf = 19;
  auto& combiner = card.AddChild("Merged", kExhibitAt).Add<CombineMeshesAndTextures>();
  for (int index = 0; index < 5; ++index) {
    // Centres run from -84 to 84 in steps of 42. A napkin is 38 wide, which leaves gaps of 4.
    auto& napkin = card.AddChild(Key("Napkin", index), kExhibitAt + Vec2(42 * (index - 2), 4)).Add<MeshRenderer>();
    napkin.texture = Key("workshop/gingham-", index % 3);
    // The corners go clockwise from the top left, and the texture coordinates follow the same
    // order with v = 1 at the top. Changing one list alone would turn or mirror the cloth.
    napkin.mesh.push_back({.corners = {{{-kHalf, kHalf}, {kHalf, kHalf}, {kHalf, -kHalf}, {-kHalf, -kHalf}}},
                           .uv = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}});
    // The first napkin alone is not static, so the combiner is handed both kinds.
    napkin.isStatic = index > 0;
    // Napkins 3 and 4 share the names of 0 and 1 and hand in the same pixels again, which is how
    // five napkins come to three textures.
    card.Game().Art().Adopt(napkin.texture, Gingham(kDyes[index % 3]));
    combiner.objectsToCombine.emplace_back(napkin);
  }
  AddHint(card, "Five napkins, three cloths, one atlas");
}

void BuildLightAndFade(Object& card) {
  // The card has no button, since a key sets off the fade.
  AddIcon(card, "Fading", "ui/trophy").Add<PopupAnim>();
  AddHint(card, "The A key fades it out");
}

} // namespace

// These cards come before the play exhibits and take the first row and two places of the second.
std::vector<Exhibit> ScreenExhibits() {
  return {{"FrameLoader", "Frame loader", BuildFrameLoader},
          {"Fitters", "Screen fitters", BuildFitters},
          {"Sorting", "Sorting layer", BuildSorting},
          {"RestaurantPicture", "Restaurant picture", BuildRestaurantPicture},
          {"Marks", "Position copier", BuildMarks},
          {"Combiner", "Mesh combiner", BuildCombiner},
          {"LightAndFade", "Light and fade", BuildLightAndFade}};
}

} // namespace zestova::workshop
