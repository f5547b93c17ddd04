#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zestova {

class Text;

/// Writes a product's price on a label each time the label is shown.
class SetInappPrices : public Component {
public:
  SetInappPrices(Text& label, int productIndex, std::string_view whenUnknown = "???");

  void OnEnabled() override;

private:
  Handle<Text> label_;
  int inappNum_;
  std::string whenUnknown_;
};

} // namespace zestova
