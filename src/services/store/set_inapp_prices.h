#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zestova {

class Text;

/// Writes the price of a product, or a booster's in gems, on a label each time the label is shown.
class SetInappPrices : public Component {
public:
  static constexpr int kFree = -1;

  /// `inappNum` is a product index or kFree; with `isBoosters`, a booster index.
  SetInappPrices(Text& label, int inappNum, std::string_view whenUnknown = "???");

  bool isBoosters = false;

  void OnEnabled() override;

private:
  Handle<Text> label_;
  int inappNum_;
  std::string whenUnknown_;
};

} // namespace zestova
