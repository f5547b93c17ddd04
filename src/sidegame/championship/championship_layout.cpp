/*
 * Lays out the championship: the judges' menu with its leader board, the ingredient tubs, and the
 * undo and serve buttons. The board is built first because the Championship component takes its
 * name labels, in order of place. Clicks then go straight to that component, which plays an
 * animation state defined here by its name.
 */
#include "sidegame/championship/championship.h"
#include "sidegame/popups/anim_events.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/popups/game_popups.h"

namespace zestova::sidegame {
namespace {

constexpr float kButtonsY = -226;
// Indexed by place like kPrizes, with the first place at the top. The length of this array sets
// the number of rows, so the icons and prizes need at least as many entries.
constexpr std::array kRowCards{"ui/card-gold", "ui/card", "ui/card-purple"};
constexpr std::array kRowIcons{"ui/crown", "ui/trophy", "ui/star"};

std::vector<Handle<Text>> AddLeaderBoard(Run& run) {
  Popup& popup = AddMenu(run, "ChefChampionshipMenu", "The judges say", 760);
  Object& body = popup.Body();
  Object& board = body.AddChild("ChampionshipLeaderBoard", {0, 220});
  std::vector<Handle<Text>> names;
  for (std::size_t place = 0; place < kRowCards.size(); ++place) {
    // Rows are 128 high and 132 apart, which leaves a gap of 4: they sit at 0, -132 and -264.
    Object& row = AddImage(board, kRowCards[place], {0, -132 * float(place)}, {580, 128}).Self();
    AddImage(row, kRowIcons[place], {-224, 4}, Vec2(80));
    // Left blank until GenerateLeaderBoardFood writes the names, just before the menu is shown.
    names.push_back(AddLabel(row, "", {-50, 4}, 42));
    AddNumberPill(row, "Prize", "ui/coin", {184, 2}, 150).text.Set(Championship::kPrizes[place]);
  }
  // The board stays unseen until its arriving state fades it in over 0.3 seconds.
  board.alpha = 0;
  board.Add<Animator>().State("ChampionshipLeaderBoardArriving").Track(board, Property::Alpha, {{0, 0}, {0.3f, 1}});
  popup.opened.Connect(board, [&board] { AnimEvents::ChampionshipLeaderboard(board); });
  AddExitButton(body, Exit::Home, {0, -220});
  return names;
}

} // namespace

void AddChampionship(Object& screen, const DinerCounter& counter) {
  Object& holder = screen.AddChild("ChampionshipHolder");
  Championship& championship = holder.Add<Championship>(counter, AddLeaderBoard(screen.Game()));
  // The meal is made of ingredients alone, so the side foods are put away.
  for (const FoodButton& side : counter.sideFoods) side.button->Self().Hide();
  for (int index = 0; index < kIngredients; ++index) {
    // Ingredients are numbered from 1 and tubs from 0, so the first tub adds ingredient 1.
    counter.ingredients[index].button->clicked.Connect(championship,
                                                       [&championship, index] { championship.AddToMeal(index + 1); });
  }
  Object& firstTub = counter.ingredients[0].button->Self();
  // SubmitMeal plays this state by name on the first tub when nothing has been stacked, so the
  // name and the tub must match there.
  firstTub.Add<Animator>()
      .State("IngredientChampionshipWrongIdle")
      .Track(firstTub, Property::Rotation, {{0, 0}, {0.1f, 10}, {0.25f, -10}, {0.4f, 6}, {0.5f, 0}});

  AddButton(holder, "ButtonUndo", "Undo", {-160, kButtonsY}, Hue::Blue)
      .clicked.Connect(championship, &Championship::UndoMeal);
  AddButton(holder, "ButtonSubmit", "Serve", {160, kButtonsY}).clicked.Connect(championship, &Championship::SubmitMeal);
}

} // namespace zestova::sidegame
