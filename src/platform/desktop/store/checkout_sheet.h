#pragma once

#include <string>

namespace zestova {

class Button;
class Popup;
class Run;

struct Goods {
  std::string title;
  std::string picture;
  std::string priceText;
};

struct CheckoutSheet {
  Popup& popup;
  Button& buy;
  Button& cancel;
};

/// Asks whether to buy, and says that no money is charged.
CheckoutSheet OpenCheckoutSheet(Run& run, const Goods& goods);

} // namespace zestova
