/*
 * Turns a dish mix into the sequence of product codes for a level and then cuts that sequence into
 * customers. DrawProductCodes uses up a copy of the mix's counts, and LevelMenu chooses the
 * toppings. GroupIntoCustomers keeps the order of the codes, so the first codes go to the first
 * customer.
 */
#include "data/generator/orders.h"

#include "data/generator/level_menu.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

#include <algorithm>
#include <fmt/format.h>

namespace zestova {
namespace {

bool EndsWithTwo(const std::vector<std::string>& codes, const std::string& code) {
  return codes.size() >= 2 && codes.back() == code && codes[codes.size() - 2] == code;
}

} // namespace

std::vector<std::string> DrawProductCodes(const LevelMenu& menu, const DishMix& mix,
                                          std::vector<std::string> firstOrders, Random& random) {
  std::vector<std::string> codes = std::move(firstOrders);
  std::vector<int> kinds = menu.Kinds();
  DishMix::ByKind left = mix.Counts();
  // The first orders count towards the length, which ends at one more than the mix at most. For a
  // mix of 10, one first order leaves room for all 10 dishes, two for only 9.
  while (!kinds.empty() && std::ssize(codes) <= mix.Total()) {
    const int kind = random.Pick(kinds);
    if (left[kind] == 0) {
      std::erase(kinds, kind);
      continue;
    }
    std::string code = menu.DrawCode(kind, random);
    // A refused code leaves the kind's count alone, and the next round draws afresh. With a single
    // kind left the check must be off: drinks always give the same code, so the loop would never
    // end.
    if (kinds.size() >= 2 && EndsWithTwo(codes, code)) {
      Log("not adding the random order because its repeated to many times.");
      continue;
    }
    --left[kind];
    codes.push_back(std::move(code));
  }
  return codes;
}

// Expects fewestCodes to be at least 1, as 0 could give a customer an empty order. The last
// customer gets what is left: 7 codes with draws of 3, 2 and 3 make orders of 3, 2 and 2.
std::vector<std::string> GroupIntoCustomers(const std::vector<std::string>& codes, int fewestCodes, Random& random) {
  std::vector<std::string> orders;
  for (auto next = codes.begin(); next != codes.end();) {
    const auto end = next + std::min<std::ptrdiff_t>(random.Range(fewestCodes, fewestCodes + 2), codes.end() - next);
    orders.push_back(fmt::to_string(fmt::join(next, end, ",")));
    Log("this is the order for this customer: {}", orders.back());
    next = end;
  }
  return orders;
}

} // namespace zestova
