/*
 * Turns one view of the kitchen into one tap. Building a Cook pairs orders with plates, at most
 * one to one, and Choose then walks down a fixed list of jobs and takes the first that yields a
 * target. A job that does not apply gives an empty Move, which lets the list fall through to the
 * next. Nothing is remembered between calls, so the pairing is made afresh for every view.
 */
#include "player/cook.h"

#include "data/game_data.h"
#include "kitchen/line/dish_codes.h"
#include "player/kitchen_view.h"

#include <algorithm>

namespace zestova {
namespace {

using Plate = KitchenView::Plate;
using Stage = KitchenView::Stage;

/// A customer with less of the bar than this comes before everything else.
constexpr float kAboutToLeave = 0.25f;
constexpr int kToppingCount = 4;

// D and S are served without a plate, from the full glasses and the ready sides.
bool IsDish(std::string_view code) {
  return code != "D" && code != "S";
}

// Whatever does not start with A counts as a main dish, even D and S, so counting dishes needs
// IsDish as well.
int KindOf(std::string_view dishCode) {
  return dishCode.starts_with('A') ? kAppetizer : kMainDish;
}

/// A topping that brings a dish nearer to the wanted one; 0 when none does.
int NextTopping(std::string_view dish, std::string_view wanted) {
  // Tries each topping and follows it to the end before the next. If a dish needs 2 and 3, the
  // branch of 1 leads nowhere and 2 leads on through 3, so 2 is returned.
  for (int topping = 1; topping <= kToppingCount; ++topping) {
    const std::optional<std::string> topped = CodeWithTopping(dish, topping);
    if (topped && (topped == wanted || NextTopping(*topped, wanted))) return topping;
  }
  return 0;
}

Move FirstOf(const std::vector<Object*>& objects) {
  return {objects.empty() ? nullptr : objects.front()};
}

/// One decision: which plate is meant for which order, and what follows from that.
class Cook {
public:
  // Three passes from the best fit to the loosest: finished dishes, then topped ones that can
  // still be completed, then any that can. A plain dish is thus not claimed for an order that a
  // finished one would fill.
  explicit Cook(const KitchenView& view) : view_(view), plateFor_(view.orders.size()) {
    MatchPlates([](const Plate& plate, std::string_view code) { return plate.code == code; });
    MatchPlates(
        [this](const Plate& plate, std::string_view code) { return IsTopped(plate) && CanBecome(plate, code); });
    MatchPlates([this](const Plate& plate, std::string_view code) { return CanBecome(plate, code); });
  }

  Move Choose() const {
    // When burning is forbidden, cooked food leaves the heat even before a customer who is about
    // to go.
    if (const Move move = view_.forbidsBurning ? OnEitherLine(&Cook::DishOut) : Move{}) return move;
    if (const Move move = Serve(kAboutToLeave)) return move;
    if (const Move move = OnEitherLine(&Cook::DishOut)) return move;
    if (const Move move = OnEitherLine(&Cook::CookToOrder)) return move;
    if (view_.sideMachine && Wanted("S") > std::ssize(view_.readySides)) return {view_.sideMachine};
    // Patience is capped at 1 in the view, so this covers every order.
    if (const Move move = Serve(1)) return move;
    if (const Move move = OnEitherLine(&Cook::ClearAway)) return move;
    if (const Move move = OnEitherLine(&Cook::CookAhead)) return move;
    if (view_.sideMachine) return {view_.sideMachine};
    if (const Move move = FirstOf(view_.coinPiles)) return move;
    return OnEitherLine(&Cook::LayBase);
  }

private:
  template <class Fits>
  void MatchPlates(Fits fits) {
    for (std::size_t order = 0; order < view_.orders.size(); ++order) {
      const std::string& code = view_.orders[order].code;
      for (const Plate& plate : view_.lines[KindOf(code)].plates) {
        // Orders come most impatient first, so these get first choice of the plates. OrderFor sees
        // pairs made earlier in the same pass, which keeps a plate from being given twice.
        const bool isFree = plate.stage != Stage::Away && plate.stage != Stage::Burned && !OrderFor(plate);
        if (!plateFor_[order] && isFree && fits(plate, code)) plateFor_[order] = &plate;
      }
    }
  }

  static bool IsTopped(const Plate& plate) { return plate.code.size() > 1; }

  bool CanBecome(const Plate& plate, std::string_view code) const {
    const bool isLasagne = view_.bakesOnTrays && KindOf(code) == kAppetizer;
    return (plate.takesToppingsNow || isLasagne) && NextTopping(plate.code, code);
  }

  const KitchenView::Order* OrderFor(const Plate& plate) const {
    // Plates are told apart by address, so the pointers must lead into the view's own vectors and
    // not to copies.
    const auto found = std::ranges::find(plateFor_, &plate);
    return found == plateFor_.end() ? nullptr : &view_.orders[found - plateFor_.begin()];
  }

  int Wanted(std::string_view code) const {
    return int(std::ranges::count(view_.orders, code, &KitchenView::Order::code));
  }

  int OrdersWithoutPlate(int kind) const {
    int count = 0;
    for (std::size_t order = 0; order < view_.orders.size(); ++order) {
      const std::string& code = view_.orders[order].code;
      count += IsDish(code) && KindOf(code) == kind && !plateFor_[order];
    }
    return count;
  }

  Object* PlateAt(int kind, Stage stage) const {
    const auto& plates = view_.lines[kind].plates;
    const auto found = std::ranges::find(plates, stage, &Plate::stage);
    return found == plates.end() ? nullptr : found->object;
  }

  /// Plates that are free, or will be once their order is served.
  int PlatesComingFree(int kind) const {
    return int(std::ranges::count_if(view_.lines[kind].plates, [this](const Plate& plate) {
      return plate.code.empty() || plate.stage == Stage::Away || OrderFor(plate);
    }));
  }

  int OnWares(int kind) const { return view_.lines[kind].cooking + int(view_.lines[kind].cooked.size()); }

  Move OnEitherLine(Move (Cook::*job)(int) const) const {
    // A tie goes to the main dish. The two kinds are the indices 0 and 1 of the lines, which is
    // why 1 - busier gives the other.
    const int busier = OrdersWithoutPlate(kAppetizer) > OrdersWithoutPlate(kMainDish) ? kAppetizer : kMainDish;
    for (const int kind : {busier, 1 - busier}) {
      if (const Move move = view_.lines[kind].rawSource ? (this->*job)(kind) : Move{}) return move;
    }
    return {};
  }

  Move Serve(float mostPatience) const {
    // Stops at the first order above the limit, which relies on the sorting by patience. With 0.1,
    // 0.2 and 0.6 and a limit of 0.25 only the first two are tried.
    for (std::size_t order = 0; order < view_.orders.size() && view_.orders[order].patience <= mostPatience; ++order) {
      const std::string& code = view_.orders[order].code;
      const Move move = !IsDish(code)      ? FirstOf(code == "D" ? view_.fullGlasses : view_.readySides)
                        : plateFor_[order] ? Finish(*plateFor_[order], code)
                                           : Move{};
      if (move) return move;
    }
    return {};
  }

  Move Finish(const Plate& plate, std::string_view code) const {
    // Toppings come before baking or serving, one for each view. A plate that is neither ready nor
    // able to bake gives an empty Move, so the order waits.
    if (plate.code != code && plate.takesToppingsNow) return Top(KindOf(code), NextTopping(plate.code, code));
    const bool canBake = plate.stage == Stage::Unbaked && view_.lines[KindOf(code)].freeWares > 0;
    return {plate.stage == Stage::Ready || canBake ? plate.object : nullptr};
  }

  /// A topping lands on the first dish that can take it, which must not be spoiled for its own customer.
  Move Top(int kind, int topping) const {
    for (const Plate& plate : view_.lines[kind].plates) {
      const std::optional<std::string> topped = CodeWithTopping(plate.code, topping);
      // Passes over plates that would not take the topping; the first that would decides the
      // answer, even if it is not the one the topping was meant for.
      if (!plate.takesToppingsNow || !topped) continue;
      const KitchenView::Order* order = OrderFor(plate);
      const bool spoils = order && order->code != topped && !NextTopping(*topped, order->code);
      return {spoils ? nullptr : view_.toppings[topping - 1]};
    }
    return {};
  }

  Move DishOut(int kind) const {
    const KitchenView::Line& line = view_.lines[kind];
    if (view_.bakesOnTrays) return {PlateAt(kind, Stage::Baked)};
    if (line.cooked.empty()) return {};
    // A cooked dish needs a plate with a base where the line has one, and an empty plate
    // otherwise. If none is waiting, laying a base is the next step.
    return PlateAt(kind, line.baseSource ? Stage::Base : Stage::Empty) ? FirstOf(line.cooked) : LayBase(kind);
  }

  Move LayBase(int kind) const { return {PlateAt(kind, Stage::Empty) ? view_.lines[kind].baseSource : nullptr}; }

  Move StartDish(int kind) const {
    const KitchenView::Line& line = view_.lines[kind];
    // With trays the raw part goes onto a base, so a free ware matters only later, for baking.
    if (view_.bakesOnTrays) return PlateAt(kind, Stage::Base) ? Move{line.rawSource} : LayBase(kind);
    return {line.freeWares > 0 ? line.rawSource : nullptr};
  }

  Move CookToOrder(int kind) const {
    // With two orders lacking a plate and one dish on the wares another is started, provided that
    // a plate will come free.
    return PlatesComingFree(kind) > 0 && OnWares(kind) < OrdersWithoutPlate(kind) ? StartDish(kind) : Move{};
  }

  Move CookAhead(int kind) const {
    const int places = PlatesComingFree(kind);
    // Allows for plates that are used a second time: 2 places and 1 order without a plate let 3
    // dishes be on the wares. Where burning is forbidden the limit stays at 2, as a dish with no
    // place would have to wait on the heat.
    const int placesUsedTwice = view_.forbidsBurning ? 0 : OrdersWithoutPlate(kind);
    return places > 0 && OnWares(kind) < places + placesUsedTwice ? StartDish(kind) : Move{};
  }

  /// Bins what is burned, and a dish that nobody wants once it is in the way.
  Move ClearAway(int kind) const {
    if (view_.forbidsTrash) return {};
    const KitchenView::Line& line = view_.lines[kind];
    if (!line.burned.empty()) return {line.burned.front(), true};
    if (Object* tray = PlateAt(kind, Stage::Burned)) return {tray, true};
    // A good dish is binned only if an order lacks a plate and no plate is going to come free.
    if (OrdersWithoutPlate(kind) == 0 || PlatesComingFree(kind) > 0) return {};
    if (Object* leftover = PlateAt(kind, Stage::Ready)) return {leftover, true};
    // A tray can only be emptied once it is baked.
    return {line.freeWares > 0 ? PlateAt(kind, Stage::Unbaked) : nullptr};
  }

  const KitchenView& view_;
  std::vector<const Plate*> plateFor_;
};

} // namespace

Move ChooseMove(const KitchenView& view) {
  return Cook(view).Choose();
}

} // namespace zestova
