#pragma once

#include "engine/scene/component.h"
#include "sidegame/counter/counter.h"

#include <array>
#include <string>
#include <vector>

namespace zestova {
class Text;
} // namespace zestova

namespace zestova::sidegame {

/// The chef championship: the player stacks a burger of their own and the judges rank it against two rivals.
class Championship : public Component {
public:
  static constexpr std::array kPrizes{500, 100, 50};

  /// `names` are the rows of the leader board.
  Championship(DinerCounter counter, std::vector<Handle<Text>> names)
      : counter_(std::move(counter)), names_(std::move(names)) {}

  void AddToMeal(int ingredient);
  void UndoMeal();
  void SubmitMeal();

private:
  bool IsCooking() const;
  Routine WaitForJudges();
  void GenerateLeaderBoardFood();
  std::string GetRandomName();

  DinerCounter counter_;
  std::vector<Handle<Text>> names_;
  std::vector<int> championshipallMealsOrder;
};

void AddChampionship(Object& screen, const DinerCounter& counter);

} // namespace zestova::sidegame
