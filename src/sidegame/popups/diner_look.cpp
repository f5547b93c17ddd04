/*
 * Builds the pieces that the side game's layouts share: hidden menus, cards, buttons, number pills
 * and the purse. AddMenu is the base, since it hangs a new object under the menu manager's
 * "PopUps" and gives it the Menu by which the manager opens and closes it. AddPictureMenu adds a
 * picture and a message to such a menu, and the other helpers fill a popup's body or a card. The
 * names passed in are looked up as strings later, so a renamed object needs its lookups renamed
 * too.
 */
#include "sidegame/popups/diner_look.h"

#include "engine/kit/ornaments.h"
#include "services/look/notice.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {

Popup& AddMenu(Run& run, std::string name, std::string title, float height, bool hasCloseButton) {
  Object& root = run.Instance<MenuManager>()->PopUps().AddChild(std::move(name)).Hide();
  Popup& popup =
      AddPopupFrame(root, {.title = std::move(title), .size = {kPanelWidth, height}, .hasCloseButton = hasCloseButton});
  root.Add<Menu>(popup);
  return popup;
}

Popup& AddPictureMenu(Run& run, std::string name, std::string title, std::string_view picture, std::string_view message,
                      bool hasCloseButton) {
  // The menu manager must already be set as the run's instance, because AddMenu puts the popup
  // under it.
  Popup& popup = AddMenu(run, std::move(name), std::move(title), 720, hasCloseButton);
  Object& showcase = AddShowcase(popup.Body(), "ItemBG", "ui/card", {0, 105}, {400, 330});
  Bob(Named(AddImage(showcase, picture, {}, {270, 250}), "Item").Self(), 7, 1.6f);
  AddImage(popup.Body(), "ui/well", {0, -170}, {570, 170});
  // MenuManager::ShowWords looks for "TextMessage" in the body when it replaces a popup's message.
  Named(AddNote(popup.Body(), message, {0, -170}, 34, {520, 140}), "TextMessage");
  return popup;
}

void AddChefCard(Object& parent, std::string_view chef, std::string_view words, Vec2 at, float height) {
  Object& card = AddImage(parent, "ui/card", at, {570, height}).Self();
  Object& window = card.AddChild("Window", {0, 3}, {550, height - 26});
  // The clipping is what cuts the chef at the waist. At a height of 256 the window is 230 high and
  // the picture about 292, moved down by 33, so its top stays just inside while some 64 units at
  // the bottom are cut off.
  window.clipsChildren = true;
  AddImage(window, "ui/glow", {-140, 0}, Vec2(height * 1.3f));
  AddImage(window, chef, {-140, -0.13f * height}, {300, 1.14f * height});
  AddLabel(card, words, {130, 0}, 38, {260, height - 60});
}

Button& AddMainButton(Popup& popup, std::string name, std::string_view label) {
  // The height is counted from the body's centre: in a body 880 high the button's centre is at 18
  // - 440 = -422, so it hangs 34 below the edge.
  Button& button =
      AddButton(popup.Body(), std::move(name), label, {0, 18 - popup.Body().size.y / 2}, Hue::Green, {300, 104});
  // The ladder panel is on the map, which has no menu manager.
  if (const auto menus = popup.Instance<MenuManager>()) button.clicked.Connect(*menus, &MenuManager::PlayButtonSound);
  return button;
}

Button& AddCaptionedButton(Object& parent, std::string name, std::string_view icon, std::string_view caption, Vec2 at,
                           Hue hue) {
  Button& button = AddRoundButton(parent, std::move(name), icon, at, hue);
  button.Self().scale = Vec2(1.4f);
  AddLabel(button.Self(), caption, {0, -58}, 24);
  return button;
}

Counter AddNumberPill(Object& parent, std::string name, std::string_view icon, Vec2 at, float width) {
  const Counter counter = AddCounter(parent, std::move(name), icon, at, width);
  counter.text.style.size = 34;
  return counter;
}

PurseView AddPurse(Object& parent, std::string name, std::string textName, Vec2 at, float width) {
  const Counter counter = AddNumberPill(parent, std::move(name), "ui/coin", at, width);
  Named(counter.text, std::move(textName)).Set(Globals(parent.Game()).coins);
  Animator& animator = counter.root.Add<Animator>();
  animator.State("NotEnoughCoins")
      .Track(counter.root, Property::OffsetX, {{0, 0}, {0.06f, -14}, {0.16f, 14}, {0.26f, -9}, {0.36f, 6}, {0.44f, 0}})
      .Track(
          [&text = counter.text](float calm) {
            text.style.color = {1, calm, calm};
          },
          {{0, 0.2f}, {0.7f, 1}});
  return {counter.text, animator};
}

} // namespace zestova::sidegame
