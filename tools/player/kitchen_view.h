#pragma once

#include <array>
#include <string>
#include <vector>

namespace zestova {

class Object;
class Run;

/// All that the test player knows of a kitchen: what one glance at the screen shows. It holds no order that is not in
/// a bubble yet, and no station that is locked. It is valid until the next frame.
struct KitchenView {
  /// One icon of a bubble.
  struct Order {
    std::string code;
    /// The share of its customer's patience bar that is left.
    float patience;
  };

  /// The three oven stages are the pizzeria's, whose trays go into the oven with their dish.
  enum class Stage { Empty, Base, Unbaked, InOven, Baked, Burned, Ready, Away };
  struct Plate {
    Object* object;
    Stage stage;
    std::string code;
    bool takesToppingsNow;
  };

  /// The stations of the main dish or of the appetizer. What the kitchen lacks is null.
  struct Line {
    Object* baseSource = nullptr;
    Object* rawSource = nullptr;
    std::vector<Plate> plates;
    int freeWares = 0, cooking = 0;
    std::vector<Object*> cooked, burned;
  };

  bool bakesOnTrays = false;
  bool forbidsTrash = false, forbidsBurning = false;
  /// The most impatient customer's first.
  std::vector<Order> orders;
  std::array<Line, 2> lines;
  std::array<Object*, 4> toppings{};
  std::vector<Object*> fullGlasses, readySides, coinPiles;
  /// Null unless it is idle and has room for another side.
  Object* sideMachine = nullptr;
};

KitchenView Glance(Run& run);

} // namespace zestova
