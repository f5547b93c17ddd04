/*
 * Builds the workshop screen and gives the exhibits the helpers with which they fill their cards.
 * BuildWorkshop lays down a restaurant as backdrop, then walks the screen exhibits followed by the
 * play exhibits, makes a named card for each in a grid and hands it to the exhibit's build
 * function. Those functions call back into AddIcon, AddActions and AddHint, so icon, buttons and
 * hint line up from card to card. Cards come into being in list order, so a build function can
 * look up only the cards listed before its own.
 */
#include "data/restaurants.h"
#include "engine/behaviour.h"
#include "engine/draw/view.h"
#include "engine/kit/kit.h"
#include "engine/scene/screens.h"
#include "kitchen/screens/kitchen_layout.h"
#include "level/world_layers.h"
#include "menus/developer/workshop.h"
#include "services/look/developer_banner.h"

namespace zestova {
namespace {

constexpr int kColumns = 5;
// Seven screen cards and eight play cards fill three rows of five. Index 7 falls in column 2 of
// row 1, at x = -524 + 2 * 262 = 0 and y = 174 - 215 = -41.
constexpr Vec2 kCardSize{260, 212}, kFirstCardAt{-524, 174}, kCardStep{262, -215};
constexpr float kFootY = -62, kFootWidth = 236, kButtonHeight = 60;
/// Clear of the card's rounded rim.
constexpr float kTitleWidth = 220;

void BuildWorkshop(Run& run) {
  const Vec2 sign = KitchenLayout::Load(kSteakHouse).sign;
  for (const auto& [sprite, at] : {std::pair("Restaurant-6/room", FrameToWorld({0, 0})),
                                   {"Restaurant-6/sign", sign},
                                   {"Restaurant-6/sign-name", sign},
                                   {"Restaurant-6/worktop", FrameToWorld({0, 0})}})
    AddImage(run.World(), sprite, at);
  AddDeveloperBanner(run, "Workshop",
                     "The small components that no screen of play uses, each at work on a card. The prompts and the "
                     "reminders act on the save.");

  // Beneath the world's effects, which some cards set off.
  Object& cards = run.Canvas().AddChild("Cards");
  cards.layer = layer::kStations;
  int index = 0;
  for (const auto& exhibits : {workshop::ScreenExhibits(), workshop::PlayExhibits()}) {
    for (const workshop::Exhibit& exhibit : exhibits) {
      const Vec2 at = kFirstCardAt + kCardStep * Vec2(index % kColumns, index / kColumns);
      // The exhibit's name becomes the object's name, by which another card can find this one, as
      // the touch blocker does.
      Object& card = cards.AddChild(std::string(exhibit.name), at, kCardSize);
      card.Add<Image>("ui/card-cream");
      AddNote(card, exhibit.title, {0, 78}, 22, {kTitleWidth, 0});
      AddImage(card, "ui/well", workshop::kExhibitAt + Vec2(0, 4), {kFootWidth - 8, 92});
      exhibit.build(card);
      ++index;
    }
  }
}

} // namespace

void workshop::AddActions(Object& card, const std::vector<Action>& actions) {
  const float width = kFootWidth / float(actions.size());
  // The first button's centre, such that the row is centred on the card: two buttons are 118 wide
  // and stand at -59 and 59.
  float x = (width - kFootWidth) / 2;
  for (const Action& action : actions) {
    // The label doubles as the button's name in the tree, so rewording one breaks a lookup such as
    // "ClipPlayer/Bell".
    Button& button =
        AddButton(card, std::string(action.label), action.label, {x, kFootY}, Hue::Blue, {width, kButtonHeight});
    button.label->style.size = 20;
    button.label->Self().size.x = width - 20;
    button.clicked.Connect(card, action.act);
    x += width;
  }
}

void workshop::AddHint(Object& card, std::string_view hint) {
  AddNote(card, hint, {0, kFootY}, 19, {kFootWidth - 10, kButtonHeight - 8});
}

Object& workshop::AddIcon(Object& card, std::string_view name, std::string_view sprite, float x) {
  // Raised by 4 to sit in the middle of the well that BuildWorkshop draws; x moves it sideways
  // when a card shows two icons.
  Object& icon = AddImage(card, sprite, kExhibitAt + Vec2(x, 4), Vec2(72)).Self();
  icon.name = name;
  return icon;
}

void RegisterWorkshopScreen(Run& run) {
  // These are the first parts of the sprite names that the backdrop and the cards use.
  run.Screens().Register("Workshop", {BuildWorkshop, {"Restaurant-6", "chef", "map", "store", "ui"}});
}

} // namespace zestova
